# Man pages and other texts as Debian wants them installed: compressed with gzip -9 and
# without a time stamp in the gzip header, so that the same sources give the same package.
# Included before the programs that use it, on POSIX only.
include(GNUInstallDirs)
find_program(GEBURTSTAG_GZIP gzip REQUIRED)

# geburtstag_gzip(QUELLE ZIEL): ZIEL is QUELLE compressed; a target must depend on ZIEL.
function(geburtstag_gzip quelle ziel)
  add_custom_command(
    OUTPUT "${ziel}"
    COMMAND sh -c "\"$0\" -9nc <\"$1\" >\"$2\"" "${GEBURTSTAG_GZIP}" "${quelle}" "${ziel}"
    DEPENDS "${quelle}"
    COMMENT "Compressing ${ziel}"
    VERBATIM)
endfunction()

# geburtstag_handbuch(NAME): the man pages doc/NAME.1.in (English) and doc/NAME.de.1.in
# (German), filled in, compressed by the target NAME_handbuch, and installed.
function(geburtstag_handbuch name)
  set(komprimiert)
  foreach(sprache en de)
    set(quelle "${PROJECT_SOURCE_DIR}/doc/${name}.1.in")
    set(ordner "${CMAKE_INSTALL_MANDIR}/man1")
    if(sprache STREQUAL de)
      set(quelle "${PROJECT_SOURCE_DIR}/doc/${name}.de.1.in")
      set(ordner "${CMAKE_INSTALL_MANDIR}/de/man1")
    endif()
    set(seite "${PROJECT_BINARY_DIR}/handbuch/${sprache}/${name}.1")
    configure_file("${quelle}" "${seite}" @ONLY)
    geburtstag_gzip("${seite}" "${seite}.gz")
    list(APPEND komprimiert "${seite}.gz")
    install(FILES "${seite}.gz" DESTINATION "${ordner}")
  endforeach()
  add_custom_target(${name}_handbuch ALL DEPENDS ${komprimiert})
endfunction()
