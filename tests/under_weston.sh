#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as the client of a headless weston of its own, on Qt's Wayland plug-in.
#   under_weston.sh COMMAND [ARGUMENTS...]
set -eu
command -v weston >/dev/null || { echo "under_weston.sh: weston is not installed" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=vestar-test --use-pixman --width=1024 --height=768 --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null; wait $weston_pid 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [[ -S $runtime/vestar-test ]] && break
    sleep 0.1
done
[[ -S $runtime/vestar-test ]] || { cat "$runtime/weston.log" >&2; exit 1; }
WAYLAND_DISPLAY=vestar-test QT_QPA_PLATFORM=wayland "$@"
