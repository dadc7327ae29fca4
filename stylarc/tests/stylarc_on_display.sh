#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display the window is 448 x 304 pixels; with "color" ticked, Add style and Copy put
# the rule on the clipboard with CR LF line ends; Exit ends the program at once, and the copied
# rule is still there afterwards.
set -euo pipefail
stylarc=$1
xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 800x600x24" bash -c '
    set -e
    source "$2"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    geometry=$(wait_for_window Stylarc stylarc) || { echo "no window" >&2; kill $pid; exit 1; }
    case "$geometry" in *" 448x304+"*) ;; *) echo "window not 448x304: $geometry" >&2; kill $pid; exit 1;; esac
    sleep 0.3
    expected=$(printf "span\r\n{\r\ncolor: #FFCCCC;\r\n}\r\n\r\n" | od -An -c)
    clip() { timeout 2 xclip -o -selection clipboard 2>/dev/null | od -An -c || true; }
    xdotool mousemove 14 105 click 1       # Check3, "color"
    xdotool mousemove 48 220 click 1       # Add style
    xdotool mousemove 320 220 click 1      # Copy
    sleep 0.3
    [ "$(clip)" = "$expected" ] || { echo "after Copy the clipboard holds: $(clip)" >&2; kill $pid; exit 1; }
    xdotool mousemove 404 220 click 1      # Exit
    wait_for_exit $pid || { echo "still running after Exit" >&2; kill $pid; exit 1; }
    for i in $(seq 30); do [ "$(clip)" = "$expected" ] && exit 0; sleep 0.1; done
    echo "after the program ended the clipboard holds: $(clip)" >&2; exit 1
' _ "$stylarc" "$(dirname "$0")/../../common/testing/display.sh"
