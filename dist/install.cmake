# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: the program and, on a free desktop, its menu entry, AppStream metadata, theme icons,
# manual pages, copyright and changelog; cpack -G DEB from the build folder makes a Debian package of the
# same files.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
vestar_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(CPACK_PACKAGE_CONTACT "Vestar developers <${VESTAR_CONTACT_EMAIL}>")

install(TARGETS vestar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/vestar.desktop.in ${PROJECT_BINARY_DIR}/dist/${VESTAR_APP_ID}.desktop @ONLY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/vestar.metainfo.xml.in
                   ${PROJECT_BINARY_DIR}/dist/${VESTAR_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/dist/${VESTAR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_BINARY_DIR}/dist/${VESTAR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(vestar_icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/images/vestar.svg DESTINATION ${vestar_icon_dir}/scalable/apps
            RENAME ${VESTAR_APP_ID}.svg)
    foreach(size IN LISTS VESTAR_THEME_ICON_SIZES)
        install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/vestar-${size}.png DESTINATION ${vestar_icon_dir}/${size}x${size}/apps
                RENAME ${VESTAR_APP_ID}.png)
    endforeach()

    # Manual pages and the changelog go compressed, as Debian wants them; gzip -n keeps them reproducible.
    set(vestar_dist ${PROJECT_BINARY_DIR}/dist)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/man/vestar.1.in ${vestar_dist}/man/vestar.1 @ONLY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/man/vestar.ru.1.in ${vestar_dist}/man/ru/vestar.1 @ONLY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${vestar_dist}/copyright @ONLY)
    vestar_write_debian_changelog(${vestar_dist}/changelog "${CPACK_PACKAGE_CONTACT}")
    set(vestar_compressed)
    foreach(file man/vestar.1 man/ru/vestar.1 changelog)
        add_custom_command(OUTPUT ${vestar_dist}/${file}.gz COMMAND gzip -9nkf ${vestar_dist}/${file}
                           DEPENDS ${vestar_dist}/${file} VERBATIM)
        list(APPEND vestar_compressed ${vestar_dist}/${file}.gz)
    endforeach()
    add_custom_target(vestar_dist_files ALL DEPENDS ${vestar_compressed})
    install(FILES ${vestar_dist}/man/vestar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${vestar_dist}/man/ru/vestar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
    install(FILES ${vestar_dist}/copyright ${vestar_dist}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Vestar developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numerology numbers of a name and a date of birth, with their readings")
set(CPACK_PACKAGE_DESCRIPTION "Vestar computes the Fate Number from a date of birth and the Heart's Desire,
Individuality and Expression Numbers from the letters of a Russian name, and
shows how each was summed and what it means. Its interface and texts are in
Russian.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VESTAR_HOMEPAGE})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without them the windows show another font's widths and Qt's own texts in English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# The about window's mail link goes through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
