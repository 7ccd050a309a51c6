# SPDX-License-Identifier: GPL-3.0-or-later
# What an install holds, relative to its prefix, sorted: the program, its menu entry, its AppStream
# metadata, its icon scalable and at the theme's sizes from 16 to 256 pixels, its manual pages in English and
# Russian, its copyright and its changelog, and where the build has it, its title bar for Wayland.
#   BINDIR, DATADIR, MANDIR, DOCDIR, NAME, APP_ID, PLUGINDIR: as the build set them.
# Written out here, not read from resources/icon-sizes.cmake, so that a size dropped there fails the test.
set(VESTAR_EXPECTED_ICON_SIZES 16 22 24 32 48 64 128 256)

function(vestar_expected_files out)
    set(files ${BINDIR}/${NAME} ${DATADIR}/applications/${APP_ID}.desktop
              ${DATADIR}/metainfo/${APP_ID}.metainfo.xml ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
              ${MANDIR}/man1/${NAME}.1.gz ${MANDIR}/ru/man1/${NAME}.1.gz ${DOCDIR}/copyright ${DOCDIR}/changelog.gz)
    if(DEFINED PLUGINDIR)
        list(APPEND files ${PLUGINDIR}/wayland-decoration-client/libvestar-decoration.so)
    endif()
    foreach(size IN LISTS VESTAR_EXPECTED_ICON_SIZES)
        list(APPEND files ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(vestar_fail)
    string(JOIN "" message ${ARGN})
    message(FATAL_ERROR "${message}")
endfunction()
