#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and then starts Vestar (run) or checks the formatting and runs every
# test headless (test).
#   bash vestar.sh run | test
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-translations-l10n fonts-liberation2 clang-format
    appstream desktop-file-utils dpkg-dev file man-db lintian) # the last six check the install and the Debian package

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

build() { # build-dir, target, extra cmake options...
    local dir=$1 target=$2; shift 2
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" --target "$target"
}

run_tests() { # build-dir, ctest options...
    local dir=$1; shift
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure --timeout 300 "$@"
}

# The figures a passing run prints into its log.
show_figures() { # build-dir, pattern
    grep -hE "$2" "$1/Testing/Temporary/LastTest.log" || true
}

case "${1:-}" in
run)
    install_missing
    build build vestar
    exec ./build/vestar
    ;;
test)
    packages+=(clang libclang-rt-dev) # the fuzz target
    install_missing
    werror=OFF
    [[ -n ${CI:-} ]] && werror=ON
    build build all -DVESTAR_WERROR=$werror
    cmake --build build --target format-check
    run_tests build
    show_figures build 'resident memory'
    echo "Once more with the address and undefined-behaviour sanitizers:"
    build build-asan all -DVESTAR_WERROR=$werror -DVESTAR_SANITIZE=ON
    run_tests build-asan
    echo "The name analysis under the fuzzer for a minute:"
    CC=clang CXX=clang++ build build-fuzz fuzz_names -DVESTAR_WERROR=$werror -DVESTAR_FUZZ=ON
    run_tests build-fuzz -L fuzz
    show_figures build-fuzz 'stat::(number_of_executed_units|new_units_added)'
    ;;
*)
    echo "usage: bash vestar.sh run | test" >&2
    exit 2
    ;;
esac
