#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots of the main, result and reading windows, framed by a window manager on a
# virtual screen. Run after changing how a window looks.
#   bash docs/screenshots.sh [PROGRAM=build/vestar]       (needs xvfb xauth openbox xdotool imagemagick)
set -euo pipefail
cd "$(dirname "$0")/.."
export SHOT_PROGRAM=${1:-build/vestar}
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    openbox >/dev/null 2>&1 &
    sleep 1
    "$SHOT_PROGRAM" >/dev/null 2>&1 &
    program=$!
    trap "kill $program" EXIT
    # The active window once its title has scrolled in and its text faded in; the shot includes the frame.
    shoot() { # file
        sleep 3
        local window
        window=$(xdotool getactivewindow)
        import -frame -window "$window" "docs/$1"
        echo "$window"
    }
    main=$(xdotool search --sync --onlyvisible --name "^Вестарь\$" | head -1)
    xdotool mousemove --window "$main" 35 182 click 1   # "Число Выражения"
    sleep 0.3
    xdotool mousemove --window "$main" 190 62 click 1   # the name field
    # The first Cyrillic key may come before the program knows its keymap: a sacrificial letter, then erased.
    xdotool type --delay 40 "Ж" && sleep 0.3 && xdotool key BackSpace
    xdotool type --delay 40 "Анна Павлова"
    shoot main.png >/dev/null
    xdotool mousemove --window "$main" 284 152 click 1  # "Вычислить!"
    result=$(shoot result.png)
    xdotool mousemove --window "$result" 332 200 click 1 # "Прочитать"
    shoot reading.png >/dev/null
'
echo "docs/main.png docs/result.png docs/reading.png"
