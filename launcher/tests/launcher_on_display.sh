#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The launcher on a real X server of its own, beside stand-ins for the tools that note each
# start:
#  - bare, with an empty settings store: the bar opens at (0, 0), 288 x 43 pixels; the keyboard
#    moves between the icons and starts the tools (Tab, Right, Return, Space), Escape ends the
#    bar and stores the place 0, 0; a click on the exit icon ends it too;
#  - under openbox: the client area opens at the stored place, and a place off the screen opens
#    on it.
# It ends only what it started, by PID.
set -euo pipefail
launcher=$1
source "$(dirname "$0")/../../common/testing/display.sh"
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "launcher on display: $*" >&2; exit 1; }

# The bar and its stand-ins in a folder of their own; pagequill is missing.
cp "$launcher" "$work/launcher"
for tool in tintwell stylarc snipdeck slimtag glyphory; do
    printf '#!/bin/sh\necho %s >>"%s/started"\n' "$tool" "$work" >"$work/$tool"
    chmod +x "$work/$tool"
done
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
ini="$XDG_CONFIG_HOME/handtools/Launcher.ini"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "no X server"
export DISPLAY=":$(cat "$work/display")"

start_bar() {
    QT_QPA_PLATFORM=xcb "$work/launcher" &
    bar=$!
    pids+=("$bar")
    geometry=$(wait_for_window Launcher launcher) || fail "no bar"
    bar_window=$(awk '{print $1}' <<<"$geometry")
}
wait_for_starts() { # the tools started so far, in order
    local want
    want=$(printf '%s\n' "$@")
    for _ in $(seq 50); do
        [ "$(cat "$work/started" 2>/dev/null)" = "$want" ] && return 0
        sleep 0.1
    done
    fail "started \"$(cat "$work/started" 2>/dev/null)\", not \"$*\""
}
client_place() { # the window's client area, as "X Y" on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        END {print x, y}'
}

# Bare server: place, keyboard, Escape.
start_bar
case "$geometry" in *" 288x43+0+0 "*) ;; *) fail "bar not at 288x43+0+0: $geometry" ;; esac
xdotool windowfocus --sync "$bar_window"
# The focus starts on the first tool there is (tintwell: pagequill is missing).
xdotool key Return
wait_for_starts tintwell
xdotool key Tab Right space
wait_for_starts tintwell snipdeck
xdotool key Left Left Return
wait_for_starts tintwell snipdeck tintwell
xdotool key Escape
wait_for_exit "$bar" || fail "the bar is still there after Escape"
grep -qx 'Left=0' "$ini" && grep -qx 'Top=0' "$ini" || fail "Escape stored: $(cat "$ini")"

# The exit icon.
start_bar
xdotool mousemove 254 21 click 1
wait_for_exit "$bar" || fail "the bar is still there after its exit icon"

# Under a window manager: the client area at the stored place, and on the screen.
openbox --config-file /dev/null >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
done
for place in "1500 3000 100 200" "-30000 90000 0 557" "12000 1500 512 100"; do
    read -r left top x y <<<"$place"
    printf '[WindowPos]\nAlwaysOnTop=0\nLeft=%s\nTop=%s\n' "$left" "$top" >"$ini"
    start_bar
    at=""
    for _ in $(seq 30); do
        at=$(client_place "$bar_window")
        [ "$at" = "$x $y" ] && break
        sleep 0.1
    done
    [ "$at" = "$x $y" ] || fail "stored $left, $top: the client area is at $at, not $x $y"
    kill "$bar"
    wait "$bar" 2>/dev/null || true
done
echo "launcher on display: keyboard, exit icon and places under openbox"
