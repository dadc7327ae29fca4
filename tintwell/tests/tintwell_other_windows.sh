#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display, the main window's buttons open the other two windows. In the wizard,
# Ctrl+C copies the page skeleton while the title box has the focus, and Ctrl+F4 brings the
# main window back. In the picture window a BMP file chosen in the open dialog is shown; the
# pointer over an orange pixel puts "#FF8000" in the title bar, and a click hands that code to
# the main window, whose Copy Color then copies it.
set -euo pipefail
tintwell=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 300x200 xc:'#FF8000' "BMP3:$work/orange.bmp"
XDG_CONFIG_HOME=$work/config xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 800x600x24" bash -c '
    set -e
    source "$2"
    picture=$3
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    fail() { echo "$1" >&2; kill $pid; exit 1; }
    gone() { for _ in $(seq 50); do xwininfo -root -tree | grep -q "\"$1\": (\"tintwell\"" || return 0; sleep 0.1; done; return 1; }
    clip() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
    wait_for_window Tintwell tintwell >/dev/null || fail "no main window"
    sleep 0.3

    xdotool mousemove 209 130 click 1          # Wizard...
    wait_for_window "Color Wizard" tintwell >/dev/null || fail "Wizard... opened no wizard"
    xdotool search --name "^Color Wizard$" windowfocus --sync
    sleep 0.3
    xdotool type --delay 20 "My page"
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    expected=$(printf "<html>\r\n<head>\r\n<title>My page</title>\r\n</head>\r\n<body bgcolor=#000000 text=#FFFF00 link=#80FF80 vlink=#00C000>\r\n</body>\r\n</html>")
    [ "$(clip)" = "$expected" ] || fail "Ctrl+C in the title box copied \"$(clip)\""
    xdotool key ctrl+F4
    gone "Color Wizard" || fail "Ctrl+F4 left the wizard open"

    xdotool mousemove 149 162 click 1          # Get color from file or clipboard...
    wait_for_window "Get color from a picture" tintwell >/dev/null || fail "no picture window"
    sleep 0.3
    xdotool mousemove 30 10 click 1            # Open a file...
    wait_for_window Open tintwell >/dev/null || fail "no open dialog"
    sleep 0.5
    xdotool type --delay 10 "$picture"
    xdotool key Return
    gone Open || fail "the open dialog stayed"
    sleep 0.3
    xdotool mousemove 100 120 sleep 0.2 mousemove 101 120
    wait_for_window "#FF8000" tintwell >/dev/null || fail "hovering the picture did not show #FF8000"
    xdotool click 1
    gone "#FF8000" || fail "a click on the picture left the window open"
    sleep 0.3
    xdotool mousemove 88 194 click 1           # Copy Color
    sleep 0.3
    [ "$(clip)" = "#FF8000" ] || fail "the main window copied \"$(clip)\" after the pick"
    kill $pid
' _ "$tintwell" "$(dirname "$0")/../../common/testing/display.sh" "$work/orange.bmp"
