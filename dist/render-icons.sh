#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon theme's PNG sizes from the program's icon; run after changing resources/images/vestar.svg.
#   bash dist/render-icons.sh        (needs rsvg-convert: apt-get install librsvg2-bin)
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" resources/images/vestar.svg -o "dist/icons/vestar-$size.png"
done
