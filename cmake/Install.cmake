# What `cmake --install` puts where (paths under the prefix, folders from cmake/InstallDirs.cmake),
# and the Debian package CPack makes of it:
#
#   games/kabefuda                                          the program
#   games/kabefuda-composer                                 the composer (tools/composer)
#   share/games/kabefuda/translations/kabefuda_*.qm         its translations
#   share/games/kabefuda/puzzles/                           the sample problems and saved game
#   share/applications/org.kabefuda.Kabefuda.desktop        the desktop entry
#   share/icons/hicolor/scalable/apps/org.kabefuda.Kabefuda.svg
#   share/icons/hicolor/<N>x<N>/apps/org.kabefuda.Kabefuda.png for N in KABEFUDA_ICON_SIZES
#   share/metainfo/org.kabefuda.Kabefuda.metainfo.xml       the AppStream description
#   share/mime/packages/org.kabefuda.Kabefuda.xml           the file type of puzzle files
#   share/man/man6/kabefuda.6.gz, kabefuda-composer.6.gz    the manual pages
#   share/doc/kabefuda/copyright, changelog.gz              the license and the release history
set(KABEFUDA_APP_ID org.kabefuda.Kabefuda)

# The samples by name: a records file or an answer file that playing them leaves in puzzles/
# never reaches an install or the package.
set(KABEFUDA_SAMPLES
  Kabefuda001.txt Kabefuda001_.txt Kabefuda002.txt
  KabefudaG001.txt KabefudaG002.txt
  KabefudaH001.txt KabefudaH002.txt
  KabefudaS001.txt KabefudaS002.txt)
list(TRANSFORM KABEFUDA_SAMPLES PREPEND ${PROJECT_SOURCE_DIR}/puzzles/)

install(TARGETS kabefuda RUNTIME DESTINATION ${KABEFUDA_INSTALL_BINDIR})
# The composer under a name of the program's own: "composer" alone is too common a word for a
# folder of programs.
install(TARGETS kabefuda-composer RUNTIME DESTINATION ${KABEFUDA_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/translations/kabefuda_en.qm DESTINATION ${KABEFUDA_INSTALL_DATADIR}/translations)
install(FILES ${KABEFUDA_SAMPLES} DESTINATION ${KABEFUDA_INSTALL_DATADIR}/puzzles)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The icon as PNGs of the theme's fixed sizes too, rendered from the SVG at build time: the small
# ones from a drawing of their own on whole pixels (data/<id>-small.svg), which stays readable.
set(KABEFUDA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
add_executable(kabefuda_render_icon ${PROJECT_SOURCE_DIR}/packaging/RenderIcon.cpp)
target_link_libraries(kabefuda_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(kabefuda_icon_pngs)
foreach(size IN LISTS KABEFUDA_ICON_SIZES)
  if(size LESS_EQUAL 32)
    set(drawing ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}-small.svg)
  else()
    set(drawing ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}.svg)
  endif()
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${KABEFUDA_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND kabefuda_render_icon ${drawing} ${size} ${png}
    DEPENDS kabefuda_render_icon ${drawing} VERBATIM)
  list(APPEND kabefuda_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(kabefuda_icons ALL DEPENDS ${kabefuda_icon_pngs})
install(FILES ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KABEFUDA_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${KABEFUDA_APP_ID}.xml)

# The manual page and the changelog go compressed, as Debian installs them (gzip -9n: no name
# or time stamp inside, so the same sources give the same bytes).
function(kabefuda_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
kabefuda_gzip(${PROJECT_SOURCE_DIR}/packaging/kabefuda.6 ${PROJECT_BINARY_DIR}/packaging/kabefuda.6.gz)
kabefuda_gzip(${PROJECT_SOURCE_DIR}/packaging/kabefuda-composer.6 ${PROJECT_BINARY_DIR}/packaging/kabefuda-composer.6.gz)
kabefuda_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
add_custom_target(kabefuda_packaging ALL
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/kabefuda.6.gz ${PROJECT_BINARY_DIR}/packaging/kabefuda-composer.6.gz
          ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_dependencies(kabefuda kabefuda_packaging)
install(FILES ${PROJECT_BINARY_DIR}/packaging/kabefuda.6.gz ${PROJECT_BINARY_DIR}/packaging/kabefuda-composer.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kabefuda)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kabefuda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kabefuda developers")
set(CPACK_PACKAGE_CONTACT "Kabefuda developers <maintainers@kabefuda.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose and play a room-division logic puzzle")
# Lines of at most 80 characters; CPack indents them as the control file wants.
set(CPACK_PACKAGE_DESCRIPTION "A board of square cells is split by thick walls into rectangular rooms,
and some rooms carry a number. The player colours every cell green or yellow
so that each number counts the green cells of its room, no two green cells
share a side, all yellow cells stay connected, and no straight run of yellow
cells spans three rooms.

Kabefuda draws new problems with the mouse and saves them as text, plays them
against the clock, refusing at once a move that breaks a rule, keeps the best
time of every puzzle, checks that a problem has exactly one solution, gives
hints and makes new problems. The window speaks Japanese and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries and everything else the program links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Japanese text on screen needs a Japanese font; Qt's own dialogs speak Japanese with Qt's
# translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
# Control files and folders with the modes dpkg and lintian expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
