# What ships: both DLLs with the runtime DLLs that they load, their import libraries, the public headers, the
# resources, the toolchain file that a host compiles with, the documents, and a CMake package that finds them
# relative to itself.
# `./dev package` zips it from the release build.
include(CMakePackageConfigHelpers)

# The names under which a host links, here as in the package.
add_library(Wexlorn::Wexlorn ALIAS Wexlorn)
add_library(Wexlorn::Platform ALIAS WexlornPlatform)
add_library(Wexlorn::Manifest ALIAS Manifest)
set_target_properties(WexlornPlatform PROPERTIES EXPORT_NAME Platform)

set(_package_files lib/cmake/Wexlorn)
install(TARGETS WexlornPlatform Wexlorn EXPORT WexlornTargets
        RUNTIME DESTINATION bin ARCHIVE DESTINATION lib INCLUDES DESTINATION include)
install(FILES ${WEXLORN_RUNTIME_DLLS} DESTINATION bin)
install(DIRECTORY Dialog/resources DESTINATION bin)
install(FILES README.md DESTINATION doc)
install(DIRECTORY docs/ DESTINATION doc/docs)
install(DIRECTORY Dialog/include/ DESTINATION include)
install(DIRECTORY platform DESTINATION include FILES_MATCHING PATTERN *.h PATTERN Precompiled.h EXCLUDE)
install(EXPORT WexlornTargets NAMESPACE Wexlorn:: DESTINATION ${_package_files})
write_basic_package_version_file(WexlornConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/WexlornConfig.cmake ${PROJECT_BINARY_DIR}/WexlornConfigVersion.cmake cmake/Manifest.rc
              cmake/Application.manifest cmake/Toolchain.cmake DESTINATION ${_package_files})

# Installing builds only what it installs, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)

# Each shipped header compiles alone, as the first line of a host's source file.
file(GLOB_RECURSE _headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/Dialog/include Dialog/include/*.h)
file(GLOB_RECURSE _platform_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} platform/*.h)
add_library(ShippedHeaders OBJECT)
foreach(_header ${_headers} ${_platform_headers})
  set(_source ${PROJECT_BINARY_DIR}/headers/${_header}.cpp)
  file(CONFIGURE OUTPUT ${_source} CONTENT "#include \"${_header}\"\n")
  target_sources(ShippedHeaders PRIVATE ${_source})
endforeach()
wexlorn_own_target(ShippedHeaders)
# They see only the folders that ship, as a host does, and the JSON library that the introspection headers name.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shipped)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/platform ${PROJECT_BINARY_DIR}/shipped/platform SYMBOLIC)
target_include_directories(ShippedHeaders PRIVATE Dialog/include ${PROJECT_BINARY_DIR}/shipped)
target_link_libraries(ShippedHeaders PRIVATE Json)
