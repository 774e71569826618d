# Cross-compiles for 64-bit Windows with Clang, LLD and MinGW-w64's posix libstdc++.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_triple x86_64-w64-mingw32)
file(GLOB _gcc_folders /usr/lib/gcc/${_triple}/*-posix)
if(NOT _gcc_folders)
  message(FATAL_ERROR "MinGW-w64 (posix threads) is not installed; ./dev installs it.")
endif()
list(GET _gcc_folders -1 _gcc)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET ${_triple})
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_C_COMPILER_TARGET ${_triple})
set(CMAKE_RC_COMPILER ${_triple}-windres)

# This libstdc++ is built with emulated thread-local storage; std::call_once does not link without it.
set(CMAKE_CXX_FLAGS_INIT
    "-nostdinc++ -isystem ${_gcc}/include/c++ -isystem ${_gcc}/include/c++/${_triple} -femulated-tls -pthread")
foreach(_kind EXE SHARED MODULE)
  set(CMAKE_${_kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -L${_gcc}")
endforeach()

set(WEXLORN_RUNTIME_DLLS ${_gcc}/libstdc++-6.dll ${_gcc}/libgcc_s_seh-1.dll /usr/${_triple}/lib/libwinpthread-1.dll)

set(CMAKE_FIND_ROOT_PATH /usr/${_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
