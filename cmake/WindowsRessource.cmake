# The version resource and the application manifest of geburtstag.exe, compiled with windres.
# Explorer shows the version under Properties, Details.

enable_language(RC)

# 1.01 is 1,1,0,0 for the numeric fields and 1.1.0.0 for the manifest.
math(EXPR haupt "${PROJECT_VERSION_MAJOR}")
math(EXPR neben "${PROJECT_VERSION_MINOR}")
set(VERSION_KOMMA "${haupt},${neben},0,0")
set(VERSION_PUNKT "${haupt}.${neben}.0.0")

set(GEBURTSTAG_MANIFEST "${PROJECT_BINARY_DIR}/windows/geburtstag.manifest")
configure_file("${PROJECT_SOURCE_DIR}/windows/geburtstag.manifest.in" "${GEBURTSTAG_MANIFEST}"
               @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/windows/geburtstag.rc.in"
               "${PROJECT_BINARY_DIR}/windows/geburtstag.rc" @ONLY)
set_source_files_properties("${PROJECT_BINARY_DIR}/windows/geburtstag.rc" TARGET_DIRECTORY geburtstag PROPERTIES
                            OBJECT_DEPENDS "${GEBURTSTAG_MANIFEST}")
target_sources(geburtstag PRIVATE "${PROJECT_BINARY_DIR}/windows/geburtstag.rc")
