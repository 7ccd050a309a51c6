# SPDX-License-Identifier: GPL-3.0-or-later
# The sizes the program's icon is rendered at from resources/images/vestar.svg, the one list the program takes
# them from: dist/render-icons.sh renders them, the build and the install take them. The tests write them out
# for themselves.
# The window icon built into the program, for title bars and task bars; the two largest are the 48 and 64
# pixel ones at a device pixel ratio of 2. Loading the SVG engine at start-up would cost more than the window.
set(VESTAR_WINDOW_ICON_SIZES 16 24 32 48 64 96 128)
# The icon theme's sizes, installed under share/icons/hicolor.
set(VESTAR_THEME_ICON_SIZES 16 22 24 32 48 64 128 256)
