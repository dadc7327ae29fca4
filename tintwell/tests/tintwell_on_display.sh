#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display with an empty settings store and the shipped colors.txt, the window is
# 306 x 342 pixels (the design and the strip below it); Copy Color puts "black" on the clipboard, and after Copy && Exit has ended
# the program the text is still there, and no settings were written.
set -euo pipefail
tintwell=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 800x600x24" bash -c '
    set -e
    source "$2"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    geometry=$(wait_for_window Tintwell tintwell) || { echo "no window" >&2; kill $pid; exit 1; }
    case "$geometry" in *" 306x342+"*) ;; *) echo "window not 306x342: $geometry" >&2; kill $pid; exit 1;; esac
    sleep 0.3
    clip() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
    xdotool mousemove 88 194 click 1       # Copy Color
    sleep 0.3
    [ "$(clip)" = black ] || { echo "after Copy Color the clipboard holds \"$(clip)\"" >&2; kill $pid; exit 1; }
    xdotool mousemove 209 194 click 1      # Copy && Exit
    wait_for_exit $pid || { echo "still running after Copy && Exit" >&2; kill $pid; exit 1; }
    for i in $(seq 30); do [ "$(clip)" = black ] && exit 0; sleep 0.1; done
    echo "after the program ended the clipboard holds \"$(clip)\"" >&2; exit 1
' _ "$tintwell" "$(dirname "$0")/../../common/testing/display.sh"
if [ -e "$config/handtools/Tintwell.ini" ]; then
    echo "Copy && Exit wrote settings:" >&2; cat "$config/handtools/Tintwell.ini" >&2; exit 1
fi
