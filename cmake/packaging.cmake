# The release: from the Windows tree a zip of the program, its help and the
# console kalko; from the native tree a Debian package of the kalko command.
#   cmake --build build-win --target package   -> Kalko2-<version>.zip
#   cmake --build build --target package       -> kalko_<version>_<arch>.deb
# Each package takes only its own component, so the install rules that
# `cmake --install` follows elsewhere stay as they are.
set(CPACK_PACKAGE_VENDOR "Tivra")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tivra <kalko@tivra.invalid>")
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(TARGETS Kalko2 kalko RUNTIME DESTINATION . COMPONENT release)
  install(FILES ${CMAKE_BINARY_DIR}/Kalko2.chm DESTINATION . COMPONENT release)
  install(DIRECTORY "${CMAKE_BINARY_DIR}/Kalko2 Help" DESTINATION . COMPONENT release
          PATTERN "*.hh?" EXCLUDE)
  configure_file(${CMAKE_SOURCE_DIR}/help/release-readme.txt ${CMAKE_BINARY_DIR}/README.txt
                 @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION . COMPONENT release)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_COMPONENTS_ALL release)
  set(CPACK_PACKAGE_FILE_NAME "Kalko2-${PROJECT_VERSION}")
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  add_test(NAME win32:release_zip
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/package_test.sh zip ${CMAKE_BINARY_DIR}
                   ${CMAKE_SOURCE_DIR}/cmake/wine-run)
  # The command, its manual page and the program's resource all carry the
  # project's version.
  add_test(NAME win32:version
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/version_test.sh ${PROJECT_VERSION} ${CMAKE_BINARY_DIR}/kalko.1
                   $<TARGET_FILE:Kalko2> ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:kalko>)
else()
  # Debian keeps manual pages and changelogs compressed, and every package
  # carries its copyright and changelog in its documentation folder.
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/kalko.1.gz
                     COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/kalko.1 > ${CMAKE_BINARY_DIR}/kalko.1.gz
                     DEPENDS ${CMAKE_BINARY_DIR}/kalko.1)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
                     COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
                     DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
  add_custom_target(kalko_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/kalko.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)
  install(TARGETS kalko RUNTIME DESTINATION bin COMPONENT kalko)
  install(FILES ${CMAKE_BINARY_DIR}/kalko.1.gz DESTINATION share/man/man1 COMPONENT kalko)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
          DESTINATION share/doc/kalko COMPONENT kalko)
  set(CPACK_GENERATOR DEB)
  set(CPACK_COMPONENTS_ALL kalko)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_NAME kalko)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries the program links, as the system's own tool reads them,
  # and the line editor, which it loads by name.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS libedit2)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for terminals and scripts on the Kalko 2 engine")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "kalko evaluates expressions as the Kalko 2 work area does: complex numbers
in 80-bit extended precision, literals in any base from 2 to 36, fractions,
106 functions, units and constants with conversion, and seven output
formats. It evaluates its arguments, recalculates a sheet of lines from
standard input, or works interactively with line editing.")
endif()

include(CPack)
if(NOT WIN32)
  add_test(NAME kalko_package COMMAND ${CMAKE_SOURCE_DIR}/cmake/package_test.sh deb ${CMAKE_BINARY_DIR})
endif()
