# Wexlorn for a host built with the same toolchain:
#
#   find_package(Wexlorn 0.1 REQUIRED)
#   target_link_libraries(MyApplication PRIVATE Wexlorn::Wexlorn Wexlorn::Manifest)
#
#   wexlorn_copy_runtime(MyApplication)
#
# Configure with `--toolchain <package>/lib/cmake/Wexlorn/Toolchain.cmake`, the compilers that built the DLLs, and with
# the package's folder (the one that holds bin/, include/ and lib/) in CMAKE_PREFIX_PATH.
#
# Wexlorn::Wexlorn is Wexlorn.dll, and brings Wexlorn::Platform, WexlornPlatform.dll, along. Wexlorn::Manifest gives a
# program the manifest that loads version 6 of the common controls, which the library expects; its project needs the
# RC language. bin/ holds the DLLs, the runtime DLLs that they load and the resources that they find beside them: a
# program runs with that folder on its PATH, or with all of it beside the program, where wexlorn_copy_runtime puts it
# after each build. The JSON functions of wexlorn/introspection/Enumerations.h take nlohmann::json, which a host that
# calls them brings.
include(${CMAKE_CURRENT_LIST_DIR}/WexlornTargets.cmake)

if(NOT TARGET Wexlorn::Manifest)
  add_library(Wexlorn::Manifest INTERFACE IMPORTED)
  set_target_properties(
    Wexlorn::Manifest PROPERTIES INTERFACE_SOURCES "${CMAKE_CURRENT_LIST_DIR}/Manifest.rc"
                                 INTERFACE_INCLUDE_DIRECTORIES "$<$<COMPILE_LANGUAGE:RC>:${CMAKE_CURRENT_LIST_DIR}>")
endif()

# Copies what the program `target` needs beside it after each of its builds: both DLLs, the runtime DLLs that they
# load, and the resources folder. Files that are already there and the same are left alone.
function(wexlorn_copy_runtime target)
  cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH libraries)
  cmake_path(GET libraries PARENT_PATH package)
  cmake_path(GET package PARENT_PATH package)
  file(GLOB dlls ${package}/bin/*.dll)
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} $<TARGET_FILE_DIR:${target}>
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${package}/bin/resources $<TARGET_FILE_DIR:${target}>/resources
    VERBATIM)
endfunction()
