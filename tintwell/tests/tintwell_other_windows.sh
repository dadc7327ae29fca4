#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display, the main window's buttons open the other two windows. In the wizard,
# Ctrl+C copies the page skeleton while the title box has the focus, and Ctrl+F4 brings the
# main window back. In the picture window a BMP file chosen in the open dialog is shown; the
# pointer over an orange pixel puts "#FF8000" in the title bar, and a click hands that code to
# the main window, whose Copy Color then copies it. The same by keyboard: Ctrl+O, an arrow key
# and Enter.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
tintwell=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 300x200 xc:'#FF8000' "BMP3:$work/orange.bmp"
on_display 800x600x24 XDG_CONFIG_HOME=$work/config bash -c '
    set -e
    source "$2"
    picture=$3
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    fail() { echo "$1" >&2; end_children $pid; exit 1; }
    gone() { wait_for_no_window "$1" tintwell; }
    clip() { clipboard_text; }
    wait_for_visible Tintwell >/dev/null || fail "no main window"
    # Return takes the name typed in the open dialog. The dialog lists the completions of the
    # name as it reads the folder, and on a loaded machine that list can take a Return for
    # itself: a dialog that is still open, and still has the keyboard, is given another one.
    take_typed_name() {
        local id try
        id=$(visible_window Open) || return 1
        for try in 1 2 3; do
            has_focus "$id" || return 1
            xdotool key Return
            HANDTOOLS_WAIT=3 gone Open && return 0
        done
        return 1
    }

    xdotool mousemove 209 130 click 1          # Wizard...
    wait_for_window "Color Wizard" tintwell >/dev/null || fail "Wizard... opened no wizard"
    wait_for_visible "Color Wizard" >/dev/null || fail "the wizard is not viewable"
    focus_window "Color Wizard" || fail "the wizard did not take the focus"
    xdotool type --delay 20 "My page"
    xdotool key ctrl+a ctrl+c
    expected=$(printf "<html>\r\n<head>\r\n<title>My page</title>\r\n</head>\r\n<body bgcolor=#000000 text=#FFFF00 link=#80FF80 vlink=#00C000>\r\n</body>\r\n</html>")
    wait_for_clipboard "$expected" || fail "Ctrl+C in the title box copied \"$(clip)\""
    xdotool key ctrl+F4
    gone "Color Wizard" || fail "Ctrl+F4 left the wizard open"

    xdotool mousemove 149 162 click 1          # Get color from file or clipboard...
    wait_for_visible "Get color from a picture" >/dev/null || fail "no picture window"
    xdotool mousemove 30 10 click 1            # Open a file...
    wait_for_visible Open >/dev/null || fail "no open dialog"
    focus_window Open || fail "the open dialog did not take the focus"
    xdotool type --delay 10 "$picture"
    take_typed_name || fail "the open dialog stayed"
    # The title follows the pointer once the picture is shown: move it until the title does.
    hover() { xdotool mousemove 100 120 mousemove 101 120; window_line "#FF8000" tintwell >/dev/null; }
    eventually hover || fail "hovering the picture did not show #FF8000"
    xdotool click 1
    gone "#FF8000" || fail "a click on the picture left the window open"
    wait_for_visible Tintwell >/dev/null || fail "no main window after the pick"
    xdotool mousemove 88 194 click 1           # Copy Color
    wait_for_clipboard "#FF8000" || fail "the main window copied \"$(clip)\" after the pick"

    # By keyboard: Ctrl+O opens, an arrow shows the pick point, Enter takes its pixel.
    xdotool mousemove 149 162 click 1          # Get color from file or clipboard...
    focus_window "Get color from a picture" || fail "the picture window did not take the focus"
    xdotool key ctrl+o
    focus_window Open || fail "Ctrl+O opened no dialog"
    xdotool type --delay 10 "$picture"
    take_typed_name || fail "the open dialog stayed"
    focus_window "Get color from a picture" || fail "the picture window lost the focus"
    xdotool mousemove 700 500 key Right
    wait_for_window "#FF8000" tintwell >/dev/null || fail "the arrow key showed no colour in the title"
    xdotool key Return
    gone "#FF8000" || fail "Enter left the picture window open"
    wait_for_visible Tintwell >/dev/null || fail "no main window after Enter"
    end_children $pid
' _ "$tintwell" "$(dirname "$0")/../../common/testing/display.sh" "$work/orange.bmp"
