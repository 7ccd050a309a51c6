# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: the program and, on a free desktop, its menu entry, AppStream metadata and theme icons;
# cpack -G DEB from the build folder makes a Debian package of the same files.
include(GNUInstallDirs)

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
    # The sizes dist/render-icons.sh renders.
    set(VESTAR_ICON_SIZES 16 22 24 32 48 64 128 256)
    foreach(size IN LISTS VESTAR_ICON_SIZES)
        install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/vestar-${size}.png DESTINATION ${vestar_icon_dir}/${size}x${size}/apps
                RENAME ${VESTAR_APP_ID}.png)
    endforeach()
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Vestar developers")
set(CPACK_PACKAGE_CONTACT "Vestar developers <${VESTAR_CONTACT_EMAIL}>")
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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without them the windows show another font's widths and Qt's own texts in English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# The about window's mail link goes through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
