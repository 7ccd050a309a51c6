# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package as `cpack -G DEB` does and checks it: its name and version, the Qt libraries'
# dependencies computed from the program, the added fonts and translations, the recommended mail link
# helper, and that it holds exactly what an install holds.
#   cmake -DCPACK=… -DBUILD_DIR=… -DWORK_DIR=… -DBINDIR=… -DDATADIR=… -DNAME=… -DAPP_ID=… -DVERSION=… -P package_check.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

set(out ${WORK_DIR}/package)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${out}
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    vestar_fail("cpack failed (${rc}):\n${log}")
endif()
file(GLOB packages ${out}/${NAME}_${VERSION}_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    vestar_fail("one ${NAME}_${VERSION}_*.deb wanted, found: ${packages}\n${log}")
endif()

function(field name out)
    execute_process(COMMAND dpkg-deb --field ${packages} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        vestar_fail("dpkg-deb --field ${name} failed")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
field(Depends depends)
field(Recommends recommends)
if(NOT package STREQUAL NAME OR NOT version STREQUAL VERSION)
    vestar_fail("package ${package} ${version}, not ${NAME} ${VERSION}")
endif()
string(REGEX REPLACE " *\\([^)]*\\)" "" depended "${depends}")
string(REPLACE ", " ";" depended "${depended}")
# With versions, as dpkg-shlibdeps writes them: the proof that they were computed, not listed by hand.
foreach(library libqt6core6 libqt6gui6 libqt6widgets6)
    if(NOT depends MATCHES "(^|, )${library} \\(>= [0-9.]+\\)")
        vestar_fail("Depends has no computed ${library}: ${depends}")
    endif()
endforeach()
foreach(wanted fonts-liberation2 qt6-translations-l10n)
    if(NOT wanted IN_LIST depended)
        vestar_fail("Depends has no ${wanted}: ${depends}")
    endif()
endforeach()
if(NOT recommends STREQUAL "xdg-utils")
    vestar_fail("Recommends is '${recommends}', not xdg-utils")
endif()

execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
string(REGEX MATCHALL "\n-[^\n]* \\./usr/[^\n]*" lines "\n${listing}")
set(files)
foreach(line IN LISTS lines)
    string(REGEX REPLACE ".* \\./usr/" "" file "${line}")
    list(APPEND files ${file})
endforeach()
list(SORT files)
vestar_expected_files(expected)
if(NOT files STREQUAL expected)
    vestar_fail("the package holds:\n  ${files}\nan install holds:\n  ${expected}")
endif()

# lintian, Debian's package checker, finds no error and no warning (informational tags are allowed).
find_program(lintian_path lintian)
if(NOT lintian_path)
    vestar_fail("lintian is not installed")
endif()
execute_process(COMMAND ${lintian_path} --fail-on error,warning ${packages}
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    vestar_fail("lintian ${packages} (${rc}):\n${report}")
endif()
