#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display the window is 448 x 465 pixels; with "color" ticked, Add style and Copy put
# the rule on the clipboard with CR LF line ends; Exit ends the program at once, and the copied
# rule is still there afterwards. Under a window manager the window opens whole on the screen.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
stylarc=$1
on_display 800x600x24 bash -c '
    set -e
    source "$2"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    geometry=$(wait_for_window Stylarc stylarc) || { echo "no window" >&2; end_children $pid; exit 1; }
    case "$geometry" in *" 448x465+"*) ;; *) echo "window not 448x465: $geometry" >&2; end_children $pid; exit 1;; esac
    wait_for_visible Stylarc >/dev/null || { echo "window not viewable" >&2; end_children $pid; exit 1; }
    expected=$(printf "span\r\n{\r\ncolor: #FFCCCC;\r\n}\r\n\r\n" | od -An -c)
    clip() { timeout 2 xclip -o -selection clipboard 2>/dev/null | od -An -c || true; }
    copied() { [ "$(clip)" = "$expected" ]; }
    xdotool mousemove 14 105 click 1       # Check3, "color"
    xdotool mousemove 48 220 click 1       # Add style
    xdotool mousemove 320 220 click 1      # Copy
    eventually copied || { echo "after Copy the clipboard holds: $(clip)" >&2; end_children $pid; exit 1; }
    xdotool mousemove 404 220 click 1      # Exit
    wait_for_exit $pid || { echo "still running after Exit" >&2; end_children $pid; exit 1; }
    eventually copied && exit 0
    echo "after the program ended the clipboard holds: $(clip)" >&2; exit 1
' _ "$stylarc" "$(dirname "$0")/../../common/testing/display.sh"

# Under a window manager the window opens where it places new windows, whole on the screen, at
# its design size; a screen just big enough leaves the manager no room to spare.
on_display 520x570x24 bash -c '
    source "$2"
    opens_whole_under_window_manager "$1" Stylarc 448x465 520x570
' _ "$stylarc" "$(dirname "$0")/../../common/testing/display.sh"
