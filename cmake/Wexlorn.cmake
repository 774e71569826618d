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

# Our own code compiles without a warning, and exports only what it marks.
function(wexlorn_own_target target)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>")
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_options(${target} PRIVATE LINKER:--exclude-all-symbols)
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

add_library(Manifest OBJECT ${CMAKE_CURRENT_LIST_DIR}/Manifest.rc)
target_include_directories(Manifest PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Manifest.rc
                            PROPERTIES OBJECT_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Application.manifest)

# Adds one of the DLLs that we ship.
function(wexlorn_library target)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Version.rc.in Version.rc @ONLY)
  add_library(${target} SHARED ${CMAKE_CURRENT_BINARY_DIR}/Version.rc)
  wexlorn_own_target(${target})
  # In angle brackets the header's name is the same in every checkout, which lets them share ccache's results.
  target_precompile_headers(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:<platform/Precompiled.h$<ANGLE-R>>)
endfunction()
