#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display under a window manager, with the desktop painted #336699: each of the
# three windows opens on the screen, and Escape closes the wizard and the picture window, which
# brings the main window back. "Pick from screen" covers the screen with the grabbed desktop, a
# click on the painted desktop hands #336699 to the code field (Copy Color copies it), and Escape
# ends a second pick without changing it.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
tintwell=$1
on_display 800x600x24 bash -c '
    set -e
    source "$2"
    start_window_manager
    xsetroot -solid "#336699"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    fail() { echo "$1" >&2; end_children $pid $wm 2>/dev/null; exit 1; }
    on_screen() {
        local X Y WIDTH HEIGHT WINDOW SCREEN
        eval "$(xdotool getwindowgeometry --shell "$1")"
        [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 800 ] && [ $((Y + HEIGHT)) -le 600 ] \
            || fail "\"$2\" is not on the screen: ${WIDTH}x${HEIGHT}+$X+$Y"
    }
    id=$(wait_for_visible Tintwell) || fail "no main window"
    on_screen "$id" Tintwell
    click() { xdotool mousemove --window "$id" "$1" "$2" click 1; }
    hidden() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

    for window in "209 130 Color Wizard" "149 162 Get color from a picture"; do
        set -- $window
        x=$1 y=$2; shift 2
        click "$x" "$y"
        other=$(wait_for_visible "$*") || fail "no window \"$*\""
        on_screen "$other" "$*"
        focus_window "$*" || fail "\"$*\" did not take the focus"
        xdotool key Escape
        eventually hidden "$*" || fail "Escape left \"$*\" open"
        wait_for_visible Tintwell >/dev/null || fail "the main window did not come back after \"$*\""
    done

    click 68 324                               # Pick from screen
    overlay=$(wait_for_visible "Pick from screen") || fail "no pick overlay"
    xdotool mousemove 700 550 sleep 0.2 mousemove 701 551 click 1
    gone() { ! xdotool search --onlyvisible --name "^Pick from screen\$" >/dev/null 2>&1; }
    eventually gone || fail "the click left the overlay open"
    click 88 194                               # Copy Color
    wait_for_clipboard "#336699" || fail "after the pick Copy Color copied \"$(clipboard_text)\""

    click 68 324
    wait_for_visible "Pick from screen" >/dev/null || fail "no second pick overlay"
    xdotool mousemove 10 590 sleep 0.2 key Escape
    eventually gone || fail "Escape left the overlay open"
    xsetroot -solid "#000000"
    click 88 194
    wait_for_clipboard "#336699" || fail "after Escape Copy Color copied \"$(clipboard_text)\""
    end_children $pid $wm
' _ "$tintwell" "$(dirname "$0")/../../common/testing/display.sh"
