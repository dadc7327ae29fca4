#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display with an empty settings store and the shipped colors.txt, the window is
# 306 x 539 pixels (the design and the two strips below it); Copy Color puts "black" on the
# clipboard, and after Copy && Exit has ended the program the text is still there, no option
# was written and the history holds the colour copied.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
tintwell=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
on_display 800x600x24 XDG_CONFIG_HOME=$config bash -c '
    set -e
    source "$2"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    geometry=$(wait_for_window Tintwell tintwell) || { echo "no window" >&2; end_children $pid; exit 1; }
    case "$geometry" in *" 306x539+"*) ;; *) echo "window not 306x539: $geometry" >&2; end_children $pid; exit 1;; esac
    wait_for_visible Tintwell >/dev/null || { echo "window not viewable" >&2; end_children $pid; exit 1; }
    xdotool mousemove 88 194 click 1       # Copy Color
    wait_for_clipboard black || { echo "after Copy Color the clipboard holds \"$(clipboard_text)\"" >&2; end_children $pid; exit 1; }
    xdotool mousemove 209 194 click 1      # Copy && Exit
    wait_for_exit $pid || { echo "still running after Copy && Exit" >&2; end_children $pid; exit 1; }
    wait_for_clipboard black && exit 0
    echo "after the program ended the clipboard holds \"$(clipboard_text)\"" >&2; exit 1
' _ "$tintwell" "$(dirname "$0")/../../common/testing/display.sh"
# The closing steps did not run: none of the options was written. The history, kept at each
# copy, holds the colour copied.
ini="$config/handtools/Tintwell.ini"
if grep -q '^\[Replacement\]' "$ini" 2>/dev/null || ! grep -qx 'Colors=000000' "$ini"; then
    echo "Copy && Exit left these settings:" >&2; cat "$ini" >&2; exit 1
fi
