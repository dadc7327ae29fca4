#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The launcher on a real X server of its own, beside stand-ins for the tools that note each
# start:
#  - bare, with an empty settings store: the bar opens at (0, 0), 288 x 43 pixels; the keyboard
#    moves between the icons and starts the tools (Tab, Right, Return, Space), Escape ends the
#    bar and stores the place 0, 0; a click on the exit icon ends it too;
#  - the mouse and keys as the server delivers them: double-clicks on the bar and on an icon,
#    a drag, a held key;
#  - under openbox: the client area opens at the stored place, and a place off the screen opens
#    on it.
# It ends only what it started, by PID.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
if [ "${1:-}" != --on-display ]; then
    # Again, on an X server of its own with folders of its own.
    on_display 800x600x24 bash "$0" --on-display "$1"
    exit
fi
launcher=$2
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do end_children "$pid" 2>/dev/null || true; done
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
ini="$XDG_CONFIG_HOME/handtools/Launcher.ini"

start_bar() {
    QT_QPA_PLATFORM=xcb "$work/launcher" &
    bar=$!
    pids+=("$bar")
    geometry=$(wait_for_window Launcher launcher) || fail "no bar"
    bar_window=$(awk '{print $1}' <<<"$geometry")
    wait_for_visible Launcher >/dev/null || fail "the bar is not viewable"
}
started_are() { [ "$(cat "$work/started" 2>/dev/null)" = "$(printf '%s\n' "$@")" ]; }
wait_for_starts() { # the tools started so far, in order
    eventually started_are "$@" || fail "started \"$(cat "$work/started" 2>/dev/null)\", not \"$*\""
}
client_place_is() { [ "$(client_area "$1" | cut -d' ' -f1-2)" = "$2" ]; }

# Bare server: place, keyboard, Escape.
start_bar
case "$geometry" in *" 288x43+0+0 "*) ;; *) fail "bar not at 288x43+0+0: $geometry" ;; esac
focus_window Launcher || fail "the bar takes no keyboard focus"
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

# The mouse and keys as the server delivers them. A double-click on the bar turns stay-on-top
# on, and its release ends the press: the pointer moved afterwards leaves the bar where it is,
# so the next double-click, on the Tintwell icon, finds that icon and starts it once, leaving
# stay-on-top alone. A drag moves the bar with the pointer. A held Return starts its tool once
# for all the repeats the server sends.
rm -f "$work/started"
printf '[WindowPos]\nAlwaysOnTop=0\nLeft=0\nTop=0\n' >"$ini"
start_bar
xset r rate 100 50
xdotool mousemove 7 21 click --repeat 2 --delay 100 1
xdotool mousemove 300 200 sleep 0.1 mousemove 68 21 click --repeat 2 --delay 100 1
wait_for_starts tintwell
xdotool mousemove 7 21 mousedown 1 mousemove 57 46 mousemove 107 71 mouseup 1
eventually client_place_is "$bar_window" "100 50" \
    || fail "dragged by 100, 50: the bar is at $(client_area "$bar_window")"
focus_window Launcher || fail "the bar takes no keyboard focus"
# The hold is what is tested: long enough for several of the server's repeats.
xdotool keydown Return sleep 1 keyup Return
xdotool key Right Return
wait_for_starts tintwell tintwell stylarc
xdotool key Escape
wait_for_exit "$bar" || fail "the bar is still there after Escape"
for line in AlwaysOnTop=1 Left=1500 Top=750; do
    grep -qx "$line" "$ini" || fail "not $line after the mouse: $(cat "$ini")"
done
xset r rate 660 25

# Under a window manager: the client area at the stored place, and on the screen.
start_window_manager
pids+=("$wm")
for place in "1500 3000 100 200" "-30000 90000 0 557" "12000 1500 512 100"; do
    read -r left top x y <<<"$place"
    printf '[WindowPos]\nAlwaysOnTop=0\nLeft=%s\nTop=%s\n' "$left" "$top" >"$ini"
    start_bar
    eventually client_place_is "$bar_window" "$x $y" \
        || fail "stored $left, $top: the client area is $(client_area "$bar_window"), not at $x $y"
    end_children "$bar"
    wait "$bar" 2>/dev/null || true
done
echo "launcher on display: keyboard, exit icon and places under openbox"
