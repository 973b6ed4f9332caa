# What `cmake --install` puts where, and the Debian package CPack makes of it:
#
#   bin/kabefuda                                           the program
#   share/kabefuda/translations/kabefuda_*.qm              its translations (found from bin/../share)
#   share/kabefuda/puzzles/                                the sample problems and saved game
#   share/applications/org.kabefuda.Kabefuda.desktop       the desktop entry
#   share/icons/hicolor/scalable/apps/org.kabefuda.Kabefuda.svg
#   share/metainfo/org.kabefuda.Kabefuda.metainfo.xml      the AppStream description
set(KABEFUDA_APP_ID org.kabefuda.Kabefuda)

install(TARGETS kabefuda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/translations/kabefuda_en.qm
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kabefuda/translations)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/puzzles/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kabefuda/puzzles
        FILES_MATCHING PATTERN "*.txt")
install(FILES ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kabefuda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kabefuda developers")
set(CPACK_PACKAGE_CONTACT "Kabefuda developers <kabefuda@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compose and play a room-division logic puzzle")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program for composing and playing a logic puzzle on a board split into rectangular rooms.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Qt libraries and everything else the program links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Japanese text on screen needs a Japanese font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
include(CPack)
