# What `cmake --install` puts in place, and how CPack packs it: a .deb on Linux, a ZIP for
# Windows. The texts themselves live in doc/; the example list in beispiele/.

set(GEBURTSTAG_DOC "${PROJECT_SOURCE_DIR}/doc")
set(GEBURTSTAG_BEISPIEL "${PROJECT_SOURCE_DIR}/beispiele/geburtstage.txt")

set(CPACK_PACKAGE_NAME geburtstag)
set(CPACK_PACKAGE_VENDOR "Das geburtstag-Projekt")
set(CPACK_PACKAGE_CONTACT "Das geburtstag-Projekt <geburtstag@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/geburtstag/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Geburtstagserinnerung für die Konsole (birthday reminder)")
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)  # the description holds quotes

if(WIN32)
  include("${CMAKE_CURRENT_LIST_DIR}/WindowsRessource.cmake")

  # Texts for Windows get CR LF; those that people open in Notepad also a UTF-8 byte-order
  # mark, so that every Notepad shows the umlauts. (cmd would take a mark for a command.)
  string(ASCII 239 187 191 utf8_marke)
  function(geburtstag_windows_text quelle ziel marke)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${quelle}")
    file(READ "${quelle}" inhalt)
    file(CONFIGURE OUTPUT "${ziel}" CONTENT "${marke}${inhalt}" @ONLY NEWLINE_STYLE CRLF)
  endfunction()
  set(GEBURTSTAG_STARTDATEI "${PROJECT_BINARY_DIR}/Geburtstage anzeigen.cmd")
  geburtstag_windows_text("${GEBURTSTAG_DOC}/LIESMICH.txt" "${PROJECT_BINARY_DIR}/LIESMICH.txt"
                          "${utf8_marke}")
  geburtstag_windows_text("${GEBURTSTAG_BEISPIEL}" "${PROJECT_BINARY_DIR}/geburtstage.txt"
                          "${utf8_marke}")
  geburtstag_windows_text("${PROJECT_SOURCE_DIR}/windows/Geburtstage anzeigen.cmd"
                          "${GEBURTSTAG_STARTDATEI}" "")

  # The starters that put geburtstag-erinnern.exe into the Startup folder and take it out.
  foreach(starter "Erinnerung einrichten.cmd" "Erinnerung entfernen.cmd")
    geburtstag_windows_text("${PROJECT_SOURCE_DIR}/windows/${starter}"
                            "${PROJECT_BINARY_DIR}/${starter}" "")
    install(FILES "${PROJECT_BINARY_DIR}/${starter}" DESTINATION .)
  endforeach()

  # One folder to unpack anywhere: the program, the example list beside it, the starter for
  # Explorer, and a short text. Other programs of the project add themselves to it.
  install(TARGETS geburtstag RUNTIME DESTINATION .)
  install(FILES "${PROJECT_BINARY_DIR}/geburtstage.txt" "${PROJECT_BINARY_DIR}/LIESMICH.txt"
                "${GEBURTSTAG_STARTDATEI}" DESTINATION .)

  set(CPACK_GENERATOR ZIP)
else()
  geburtstag_handbuch(geburtstag)
  geburtstag_gzip("${GEBURTSTAG_DOC}/changelog" "${PROJECT_BINARY_DIR}/changelog.gz")
  add_custom_target(geburtstag_changelog ALL DEPENDS "${PROJECT_BINARY_DIR}/changelog.gz")

  # The changelog's newest entry is the version the package claims to be.
  file(STRINGS "${GEBURTSTAG_DOC}/changelog" neuester LIMIT_COUNT 1)
  if(NOT neuester MATCHES "^geburtstag \\(${PROJECT_VERSION}\\) ")
    message(WARNING "doc/changelog has no entry for version ${PROJECT_VERSION} at the top")
  endif()

  install(TARGETS geburtstag RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  install(FILES "${GEBURTSTAG_DOC}/copyright" "${PROJECT_BINARY_DIR}/changelog.gz"
          DESTINATION "${CMAKE_INSTALL_DOCDIR}")
  # The list, and a systemd user timer with its service for a daily reminder.
  install(FILES "${GEBURTSTAG_BEISPIEL}" "${GEBURTSTAG_DOC}/beispiele/geburtstag.service"
                "${GEBURTSTAG_DOC}/beispiele/geburtstag.timer" "${GEBURTSTAG_DOC}/beispiele/LIESMICH"
          DESTINATION "${CMAKE_INSTALL_DOCDIR}/beispiele")
  # bash-completion loads a command's completion on first use from a file named after it.
  install(FILES "${GEBURTSTAG_DOC}/geburtstag.bash-completion"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME geburtstag)

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The completion file is loaded by bash-completion only.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
  file(READ "${GEBURTSTAG_DOC}/paketbeschreibung.txt" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
  # The package goes where the man pages say the example list is: configure with
  # -DCMAKE_INSTALL_PREFIX=/usr, as Debian wants. And dh_strip drops the compiler's .comment and
  # .note sections too, which CPack's own strip keeps.
  set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/DebianPaket.cmake" @ONLY CONTENT [[
if(NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "A Debian package installs into /usr, not ${CPACK_PACKAGING_INSTALL_PREFIX}: "
                      "configure with -DCMAKE_INSTALL_PREFIX=/usr")
endif()
file(GLOB programme "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/@CMAKE_INSTALL_BINDIR@/*")
foreach(programm IN LISTS programme)
  execute_process(
    COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note --strip-unneeded
            "${programm}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
]])
  set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_BINARY_DIR}/DebianPaket.cmake")
  # Whatever the umask of the machine that builds the package.
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

include(CPack)
