#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmark: Vestar against a bare Qt window, on a virtual X screen.   bash bench/run.sh [bench.py options]
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
for p in cmake make g++ qt6-base-dev libqt6svg6 qt6-translations-l10n fonts-liberation2 xvfb xauth python3-xlib; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || need+=("$p")
done
if ((${#need[@]})); then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
fi
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --parallel "$(nproc)" --target vestar >/dev/null
cmake -S bench/bare -B build-release/bare -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release/bare --parallel "$(nproc)" >/dev/null
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), Qt $(dpkg-query -W -f='${Version}' libqt6core6)"
xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 bench/bench.py \
    --vestar build-release/vestar --bare build-release/bare/bare "$@"
