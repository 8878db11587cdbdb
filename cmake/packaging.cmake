# Installation where a Linux desktop expects the program's files (GNUInstallDirs), and the
# Debian package built from it with CPack.
include(GNUInstallDirs)

set(truvex_app_id org.truvex.Truvex)
set(truvex_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)

install(TARGETS truvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The windows, loaded by the program when it is not started in batch mode.
install(TARGETS truvex_windows LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/truvex)
# The program looks for its dictionary in share/truvex beside its bin folder; the help pages
# are compiled into it.
install(FILES ${PROJECT_BINARY_DIR}/Qorvel.mld DESTINATION ${CMAKE_INSTALL_DATADIR}/truvex)
install(FILES ${truvex_desktop}/${truvex_app_id}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${truvex_desktop}/${truvex_app_id}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${truvex_desktop}/${truvex_app_id}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${truvex_app_id}.xml)
install(FILES ${truvex_desktop}/icons/${truvex_app_id}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${truvex_desktop}/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${truvex_app_id}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME truvex)
set(CPACK_PACKAGE_VENDOR "Truvex developers")
set(CPACK_PACKAGE_CONTACT "Truvex developers <developers@truvex.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for teaching and testing propositional logic")
set(CPACK_PACKAGE_DESCRIPTION
  "Truth tables, perfect and minimal normal forms, formula classes, equivalence and\n\
consequence verdicts, Boolean equation systems and Post classes, task files and timed\n\
control tests. The interface speaks Ukrainian and Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from dpkg-shlibdeps; Qt's screen plugins and its own catalogues are
# loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info")
include(CPack)
