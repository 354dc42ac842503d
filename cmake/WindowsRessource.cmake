# The version resource and the application manifest of every program of the Windows folder,
# compiled with windres: geburtstag.exe and each companion that geburtstag_begleiter_programm
# made (begleiter/CMakeLists.txt lists them in the global property GEBURTSTAG_BEGLEITER).
# Explorer shows the version under Properties, Details.

enable_language(RC)

# 1.01 is 1,1,0,0 for the numeric fields and 1.1.0.0 for the manifest.
math(EXPR haupt "${PROJECT_VERSION_MAJOR}")
math(EXPR neben "${PROJECT_VERSION_MINOR}")
set(VERSION_KOMMA "${haupt},${neben},0,0")
set(VERSION_PUNKT "${haupt}.${neben}.0.0")

# What Explorer shows as each program's description.
set(beschreibung_geburtstag "${PROJECT_DESCRIPTION}")
set(beschreibung_geburtstag-import "Übernimmt Geburtstage aus Adressbüchern in eine Liste")
set(beschreibung_geburtstag-ics "Schreibt eine Geburtstagsliste als Kalender (iCalendar)")
set(beschreibung_geburtstag-erinnern "Erinnert an die Geburtstage von heute und den nächsten Tagen")

get_property(begleiter GLOBAL PROPERTY GEBURTSTAG_BEGLEITER)
set(programme geburtstag ${begleiter})
foreach(programm IN LISTS programme)
  if(NOT DEFINED beschreibung_${programm})
    message(FATAL_ERROR "cmake/WindowsRessource.cmake has no description for ${programm}")
  endif()
  set(PROGRAMM_NAME ${programm})
  set(PROGRAMM_BESCHREIBUNG "${beschreibung_${programm}}")
  set(GEBURTSTAG_MANIFEST "${PROJECT_BINARY_DIR}/windows/${programm}.manifest")
  set(ressource "${PROJECT_BINARY_DIR}/windows/${programm}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/windows/geburtstag.manifest.in" "${GEBURTSTAG_MANIFEST}"
                 @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/windows/geburtstag.rc.in" "${ressource}" @ONLY)
  set_source_files_properties("${ressource}" TARGET_DIRECTORY ${programm} PROPERTIES
                              OBJECT_DEPENDS "${GEBURTSTAG_MANIFEST}")
  target_sources(${programm} PRIVATE "${ressource}")
endforeach()

# The resource test reads back those of every program.
if(TARGET geburtstag_windows_tests)
  list(TRANSFORM programme APPEND ".exe" OUTPUT_VARIABLE dateien)
  list(JOIN dateien "|" dateien)
  target_compile_definitions(geburtstag_windows_tests PRIVATE
                             "GEBURTSTAG_PROGRAMME=L\"${dateien}\"")
endif()
