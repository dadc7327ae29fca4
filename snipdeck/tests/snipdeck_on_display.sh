#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display with a window manager, a copy of the program beside the shipped
# codes.txt: the caption counts the shipped snippets and the client area is 422 x 376 pixels;
# Find by Enter, then Copy, puts the found code on the clipboard with CR LF; the dialog's client
# area is at its design place; a snippet added in the dialog is listed once Esc has closed the
# dialog (Ctrl+Tab typed a tab into its code), and the user's own library (made from the shipped one, which stays as it was) ends
# with it; a resize leaves the client area as it was; the copied code outlives the program.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
snipdeck=$1
bin=$(dirname "$snipdeck")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$snipdeck" "$bin/codes.txt" "$bin/handtools-clipboard" "$work/"
shipped=$(( $(grep -c $'^%\r$' "$work/codes.txt") + 1 ))
on_display 800x600x24 XDG_CONFIG_HOME=$work bash -c '
    set -e
    source "$3"
    work=$1 shipped=$2
    fail() { echo "$1" >&2; end_children $pid $wm 2>/dev/null; exit 1; }
    clip() { clipboard_text; }
    # Clicks at a place in the client area of the window with this title.
    click() {
        local id x y
        id=$(xdotool search --name "^$1\$" | head -1)
        read -r x y < <(xwininfo -id "$id" | awk "/Absolute upper-left X/ {x = \$4}
            /Absolute upper-left Y/ {y = \$4} END {print x, y}")
        xdotool mousemove $((x + $2)) $((y + $3)) click 1
    }
    start_window_manager

    QT_QPA_PLATFORM=xcb "$work/snipdeck" & pid=$!
    caption="Snipdeck, $shipped snippets loaded."
    geometry=$(wait_for_window "$caption" snipdeck) || fail "no window captioned \"$caption\""
    case "$geometry" in *" 422x376+"*) ;; *) fail "client area not 422x376: $geometry" ;; esac
    xdotool windowactivate --sync "$(xdotool search --name "^$caption\$" | head -1)"
    focus_window "$caption" || fail "the window did not take the focus"
    click "$caption" 200 334                 # txtFind
    xdotool type "SPANNING"
    xdotool key Return
    # Return in the Find box selects the match and shows its code in the code box.
    click "$caption" 363 42                  # Copy to clipboard
    printf "<td colspan=\"2\"></td>\r\n" >"$work/expected-copy"
    copied() { cmp -s <(clip) "$work/expected-copy"; }
    eventually copied || fail "after Find and Copy the clipboard holds \"$(clip)\""

    click "$caption" 363 334                 # Add a snippet...
    wait_for_visible "Add a snippet..." >/dev/null || fail "no add-snippet dialog"
    focus_window "Add a snippet..." || fail "the add-snippet dialog did not take the focus"
    place=$(xwininfo -id "$(visible_window "Add a snippet...")" | awk "/Absolute upper-left X/ {x = \$4}
        /Absolute upper-left Y/ {y = \$4} END {print x \",\" y}")
    [ "$place" = 196,183 ] || fail "the dialog'"'"'s client area is at $place, not 196,183"
    xdotool type "Added on display"
    xdotool key Tab; xdotool type "<p>"; xdotool key Tab; xdotool type "A note."
    # Ctrl+Tab types a tab into the code and leaves the focus there.
    xdotool key Tab; xdotool type "<em>x</em>"; xdotool key ctrl+Tab; xdotool type "y"
    xdotool key alt+a
    wait_for_visible Snipdeck >/dev/null || fail "no message after Add"
    focus_window Snipdeck || fail "the message did not take the focus"
    xdotool key Return                       # OK
    wait_for_no_window Snipdeck snipdeck || fail "the message stayed after OK"
    focus_window "Add a snippet..." || fail "the add-snippet dialog did not get the focus back"
    xdotool key Escape
    caption="Snipdeck, $((shipped + 1)) snippets loaded."
    wait_for_window "$caption" snipdeck >/dev/null || fail "after Esc the caption is not \"$caption\""
    printf "%%\r\nAdded on display\r\n<p>\r\nA note.\r\n<em>x</em>\ty\r\n\r\n" >"$work/expected"
    user="$XDG_DATA_HOME/handtools/codes.txt"
    cmp -s <(head -c "$(stat -c %s "$work/codes.txt")" "$user") "$work/codes.txt" \
        || fail "the user'"'"'s library does not begin with the shipped one"
    tail -c "$(stat -c %s "$work/expected")" "$user" | cmp -s - "$work/expected" \
        || fail "the user'"'"'s library does not end with the added record: $(tail -c 60 "$user" | od -c)"
    [ "$(grep -c $'"'"'^%\r$'"'"' "$work/codes.txt")" = $((shipped - 1)) ] || fail "the shipped library changed"

    id=$(xdotool search --name "^$caption\$" | head -1)
    xdotool windowsize "$id" 600 500
    # The window keeps its fixed client size; give a window manager that ignores the fixed
    # size the time to resize it, and the window the time to undo that.
    client_size() { xwininfo -id "$id" | awk "/Width:/ {w = \$2} /Height:/ {h = \$2} END {print w \"x\" h}"; }
    fixed_size() { [ "$(client_size)" = 422x376 ]; }
    sleep 0.5
    eventually fixed_size || fail "after a resize the client area is $(client_size)"

    xdotool windowactivate --sync "$id" key alt+F4
    wait_for_exit $pid || fail "still running after its window closed"
    eventually copied && { end_children $wm; exit 0; }
    fail "after the program ended the clipboard holds \"$(clip)\""
' _ "$work" "$shipped" "$(dirname "$0")/../../common/testing/display.sh"
