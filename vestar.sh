#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and then starts Vestar (run) or checks the formatting and runs every
# test headless (test).
#   bash vestar.sh run | test
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-translations-l10n fonts-liberation2 clang-format-14
    appstream desktop-file-utils dpkg-dev file man-db lintian # these six check the install and the Debian package
    adwaita-qt6 weston qt6-wayland qt6-wayland-dev xvfb) # the desktops' style, Wayland and X11 the windows are tested on

install_missing() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
}

# The build variants are CMakePresets.json's: default (build/), sanitizers (build-asan/), fuzz (build-fuzz/).
configure() { # preset, extra cmake options...
    local preset=$1; shift
    cmake --preset "$preset" "$@" >/dev/null
}

build() { # preset, cmake --build options...
    local preset=$1; shift
    cmake --build --preset "$preset" --parallel "$(nproc)" "$@"
}

# The figures a passing run prints into its log.
show_figures() { # build-dir, pattern
    grep -hE "$2" "$1/Testing/Temporary/LastTest.log" || true
}

case "${1:-}" in
run)
    install_missing
    configure default
    build default --target vestar
    exec ./build/vestar
    ;;
test)
    packages+=(clang libclang-rt-dev) # the fuzz target
    install_missing
    werror=OFF
    [[ -n ${CI:-} ]] && werror=ON
    configure default -DVESTAR_WERROR=$werror
    cmake --build --preset default --target format-check # before anything is compiled
    build default
    ctest --preset default
    show_figures build 'resident memory'
    echo "Once more with the address and undefined-behaviour sanitizers:"
    configure sanitizers -DVESTAR_WERROR=$werror
    build sanitizers
    ctest --preset sanitizers
    echo "The name analysis under the fuzzer for a minute:"
    configure fuzz -DVESTAR_WERROR=$werror
    build fuzz
    ctest --preset fuzz
    show_figures build-fuzz 'stat::(number_of_executed_units|new_units_added)'
    ;;
*)
    echo "usage: bash vestar.sh run | test" >&2
    exit 2
    ;;
esac
