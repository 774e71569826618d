# Wexlorn for a host built with the same toolchain:
#
#   find_package(Wexlorn 0.1 REQUIRED)
#   target_link_libraries(MyApplication PRIVATE Wexlorn::Wexlorn Wexlorn::Manifest)
#
# Wexlorn::Wexlorn is Wexlorn.dll, and brings Wexlorn::Platform, WexlornPlatform.dll, along. Wexlorn::Manifest gives a
# program the manifest that loads version 6 of the common controls, which the library expects; its project needs the
# RC language. bin/ holds the DLLs, the runtime DLLs that they load and the resources that they find beside them: a
# program runs with that folder on its PATH, or with all of it copied beside the program. The JSON functions of
# wexlorn/introspection/Enumerations.h take nlohmann::json, which a host that calls them brings.
include(${CMAKE_CURRENT_LIST_DIR}/WexlornTargets.cmake)

if(NOT TARGET Wexlorn::Manifest)
  add_library(Wexlorn::Manifest INTERFACE IMPORTED)
  set_target_properties(
    Wexlorn::Manifest PROPERTIES INTERFACE_SOURCES "${CMAKE_CURRENT_LIST_DIR}/Manifest.rc"
                                 INTERFACE_INCLUDE_DIRECTORIES "$<$<COMPILE_LANGUAGE:RC>:${CMAKE_CURRENT_LIST_DIR}>")
endif()
