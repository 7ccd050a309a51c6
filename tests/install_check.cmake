# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks what lands there: the files, the icons' sizes, the menu
# entry and the AppStream metadata against the keys a software centre reads, each other and their validators,
# the manual pages as man renders them, the licence, and the installed program's --version.
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -DBINDIR=… -DDATADIR=… -DMANDIR=… -DDOCDIR=… -DNAME=… -DAPP_ID=… -DVERSION=…
#         -DSOURCE_DIR=… -P install_check.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    vestar_fail("cmake --install failed: ${rc}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
vestar_expected_files(expected)
if(NOT installed STREQUAL expected)
    vestar_fail("installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# A PNG starts with its 8-byte signature and the IHDR chunk, whose width and height are 32-bit big-endian
# numbers at bytes 16 and 20.
foreach(size IN LISTS VESTAR_EXPECTED_ICON_SIZES)
    set(icon ${prefix}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    file(READ ${icon} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        vestar_fail("${icon}: a ${width} × ${height} image (signature ${signature}), not ${size} × ${size}")
    endif()
endforeach()
file(READ ${prefix}/${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg svg)
if(NOT svg MATCHES "<svg ")
    vestar_fail("the scalable icon is no SVG")
endif()

set(desktop ${prefix}/${DATADIR}/applications/${APP_ID}.desktop)
set(metainfo ${prefix}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
foreach(check "desktop-file-validate;${desktop}" "appstreamcli;validate;--no-net;${metainfo}")
    list(GET check 0 tool)
    find_program(${tool}_path ${tool})
    if(NOT ${tool}_path)
        vestar_fail("${tool} is not installed")
    endif()
    list(SUBLIST check 1 -1 arguments)
    execute_process(COMMAND ${${tool}_path} ${arguments} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        vestar_fail("${tool} ${arguments} failed (${rc}):\n${output}")
    endif()
endforeach()

# The installed program answers without a display; the window system takes its window class from the same
# application name.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        ${prefix}/${BINDIR}/${NAME} --version
                OUTPUT_VARIABLE answer ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT answer MATCHES "^${NAME} ${VERSION}\n[^\n]* GPL-3.0-or-later[^\n]*\n$")
    vestar_fail("${NAME} --version gave ${rc}, '${answer}' ${errors}")
endif()
string(REGEX REPLACE " .*" "" application_name "${answer}")

# The entry's keys that the menus read.
file(READ ${desktop} entry)
foreach(line "Name=Вестарь" "Name\\[ru\\]=Вестарь" "Comment=[^\n]+" "Comment\\[ru\\]=[^\n]+" "Categories=([^\n]*;)?Education;"
        "Exec=${NAME}" "Icon=${APP_ID}" "StartupWMClass=${application_name}")
    if(NOT entry MATCHES "\n${line}\n")
        vestar_fail("${desktop} has no line ${line}")
    endif()
endforeach()

file(READ ${metainfo} meta)
foreach(pattern "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
        "<binary>${NAME}</binary>" "<release version=\"${VERSION}\""
        "<project_license>GPL-3.0-or-later</project_license>" "<metadata_license>CC0-1.0</metadata_license>" "<summary>[^<]+</summary>"
        "<summary xml:lang=\"ru\">[^<]+</summary>" "<p>[^<]+</p>" "<p xml:lang=\"ru\">[^<]+</p>")
    if(NOT meta MATCHES "${pattern}")
        vestar_fail("${metainfo} has nothing like ${pattern}")
    endif()
endforeach()
# The screenshots are the README's, published below the home page.
foreach(window main result reading)
    if(NOT meta MATCHES "<image>https://[^<]+/docs/${window}\\.png</image>" OR NOT EXISTS ${SOURCE_DIR}/docs/${window}.png)
        vestar_fail("${metainfo} shows no screenshot docs/${window}.png of the README")
    endif()
endforeach()

# Both manual pages render without a warning, each with the headings of its language.
find_program(man_path man)
if(NOT man_path)
    vestar_fail("man is not installed")
endif()
foreach(page "man1;NAME;SYNOPSIS;EXIT STATUS;C.UTF-8" "ru/man1;ИМЯ;ОБЗОР;КОД ВОЗВРАТА;C.UTF-8")
    list(GET page 0 folder)
    list(SUBLIST page 1 3 headings)
    list(GET page 4 locale)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${locale} LC_ALL=${locale} MANWIDTH=80
                            ${man_path} --warnings -l ${prefix}/${MANDIR}/${folder}/${NAME}.1.gz
                    OUTPUT_VARIABLE shown ERROR_VARIABLE warnings RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
        vestar_fail("man -l ${folder}/${NAME}.1.gz: ${rc}\n${warnings}")
    endif()
    foreach(heading IN LISTS headings)
        if(NOT shown MATCHES "\n${heading}\n")
            vestar_fail("${folder}/${NAME}.1.gz has no section ${heading}:\n${shown}")
        endif()
    endforeach()
    if(NOT shown MATCHES "--version" OR NOT shown MATCHES "${NAME} ${VERSION}")
        vestar_fail("${folder}/${NAME}.1.gz names neither --version nor ${NAME} ${VERSION}")
    endif()
endforeach()

# The copyright file in Debian's machine-readable form, naming the licence the LICENSE file holds.
file(READ ${prefix}/${DOCDIR}/copyright copyright)
file(READ ${SOURCE_DIR}/LICENSE licence LIMIT 200)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
   OR NOT copyright MATCHES "\nLicense: GPL-3\\+\n" OR NOT licence MATCHES "GNU GENERAL PUBLIC LICENSE\n +Version 3")
    vestar_fail("copyright or LICENSE do not name the GPL version 3 or later")
endif()
