# Settings and functions that every folder of the build shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
file(COPY ${WEXLORN_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

option(WEXLORN_CHECKED "Check the standard library's preconditions, and trap undefined behaviour" OFF)
set(WEXLORN_DEBUG_INFO -gline-tables-only
    CACHE STRING "Line tables are enough for backtraces and link fast; a debugger wants -g")

find_program(WEXLORN_CCACHE ccache)
if(WEXLORN_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/tools/compile ${PROJECT_SOURCE_DIR})
endif()
# So that checkouts can share objects, their own paths stay out of them. CMake would also name the precompiled header's
# source, needlessly and in a form that ccache cannot make relative.
string(APPEND CMAKE_CXX_FLAGS " -fdebug-compilation-dir=. \"-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=\"")
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

set(CMAKE_CXX_FLAGS_DEBUG "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
string(APPEND CMAKE_CXX_FLAGS " ${WEXLORN_DEBUG_INFO}")
if(WEXLORN_CHECKED)
  string(APPEND CMAKE_CXX_FLAGS " -D_GLIBCXX_ASSERTIONS -fsanitize=undefined -fsanitize-trap=undefined")
endif()

# The cross-compiler must not see the host's other headers, so it gets a folder that holds only this library.
find_path(WEXLORN_JSON_FOLDER json.hpp PATHS /usr/include/nlohmann NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/json)
file(CREATE_LINK ${WEXLORN_JSON_FOLDER} ${PROJECT_BINARY_DIR}/json/nlohmann SYMBOLIC)
add_library(Json INTERFACE)
target_include_directories(Json SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/json)

# Our own code compiles without a warning, and exports only what it marks.
function(wexlorn_own_target target)
  # Clang 19 blames us for a deprecated call inside this libstdc++'s std::stable_sort.
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-deprecated-declarations>")
  target_link_options(${target} PRIVATE LINKER:--exclude-all-symbols)
endfunction()

# The package's function, for the examples that call it. Here every program is built into bin/, beside the DLLs, the
# runtime DLLs and the resources, so there is nothing to copy.
function(wexlorn_copy_runtime target)
endfunction()

# Adds every source file of the calling folder to `target`.
function(wexlorn_folder_sources target)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Adds every folder below `root` that has a CMakeLists.txt.
function(wexlorn_add_areas root)
  file(GLOB lists CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Adds a program that is linked against the DLLs, and whose manifest asks for version 6 of the common controls.
function(wexlorn_executable target)
  add_executable(${target} ${ARGN} $<TARGET_OBJECTS:Manifest>)
  wexlorn_own_target(${target})
  target_link_libraries(${target} PRIVATE Wexlorn)
endfunction()

# Adds an example or a benchmark. The target `programs` builds them all, and so the DLLs, without the tests.
function(wexlorn_program target)
  wexlorn_executable(${target} ${ARGN})
  add_dependencies(programs ${target})
endfunction()

add_custom_target(programs)

add_library(Manifest OBJECT ${CMAKE_CURRENT_LIST_DIR}/Manifest.rc)
target_include_directories(Manifest PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Manifest.rc
                            PROPERTIES OBJECT_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Application.manifest)

# Adds one of the DLLs that we ship.
function(wexlorn_library target)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Version.rc.in Version.rc @ONLY)
  add_library(${target} SHARED ${CMAKE_CURRENT_BINARY_DIR}/Version.rc)
  wexlorn_own_target(${target})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  # Its headers need C++20 of the host too.
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_link_libraries(${target} PRIVATE Json)
  # In angle brackets the header's name is the same in every checkout, which lets them share ccache's results.
  target_precompile_headers(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:<platform/Precompiled.h$<ANGLE-R>>)
endfunction()
