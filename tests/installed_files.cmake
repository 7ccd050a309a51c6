# SPDX-License-Identifier: GPL-3.0-or-later
# What an install holds, relative to its prefix, sorted: the program, its menu entry, its AppStream
# metadata, its icon scalable and at the theme's sizes from 16 to 256 pixels, its manual pages in English and
# Russian, its copyright and its changelog.
#   BINDIR, DATADIR, MANDIR, DOCDIR, NAME, APP_ID: as the build set them.
include(${CMAKE_CURRENT_LIST_DIR}/../resources/icon-sizes.cmake)

function(vestar_expected_files out)
    set(files ${BINDIR}/${NAME} ${DATADIR}/applications/${APP_ID}.desktop
              ${DATADIR}/metainfo/${APP_ID}.metainfo.xml ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
              ${MANDIR}/man1/${NAME}.1.gz ${MANDIR}/ru/man1/${NAME}.1.gz ${DOCDIR}/copyright ${DOCDIR}/changelog.gz)
    foreach(size IN LISTS VESTAR_THEME_ICON_SIZES)
        list(APPEND files ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(vestar_fail)
    string(JOIN "" message ${ARGN})
    message(FATAL_ERROR "${message}")
endfunction()
