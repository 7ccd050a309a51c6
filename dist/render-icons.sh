#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon at the sizes resources/icon-sizes.cmake lists: the icon theme's into dist/icons, the
# window icon's into resources/images. Run after changing resources/images/vestar.svg or the sizes.
#   bash dist/render-icons.sh        (needs rsvg-convert: apt-get install librsvg2-bin)
set -euo pipefail
cd "$(dirname "$0")/.."

sizes() { # list name
    sed -n "s/^set($1 \(.*\))$/\1/p" resources/icon-sizes.cmake
}

render() { # size, output
    rsvg-convert -w "$1" -h "$1" resources/images/vestar.svg -o "$2"
}

for size in $(sizes VESTAR_THEME_ICON_SIZES); do
    render "$size" "dist/icons/vestar-$size.png"
done
for size in $(sizes VESTAR_WINDOW_ICON_SIZES); do
    render "$size" "resources/images/vestar-$size.png"
done
