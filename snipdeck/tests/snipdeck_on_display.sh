#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display with a window manager, a copy of the program beside the shipped
# codes.txt: the caption counts the shipped snippets and the client area is 422 x 376 pixels;
# Find by Enter, then Copy, puts the found code on the clipboard with CR LF; a snippet added
# in the dialog is listed once Esc has closed the dialog, and the user's own library (made
# from the shipped one, which stays as it was) ends with it; the dialog's client area is at its
# design place; a resize leaves the client area as it was; the copied code outlives the program.
set -euo pipefail
snipdeck=$1
bin=$(dirname "$snipdeck")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$snipdeck" "$bin/codes.txt" "$bin/handtools-clipboard" "$work/"
shipped=$(( $(grep -c $'^%\r$' "$work/codes.txt") + 1 ))
XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work/data xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 800x600x24" bash -c '
    set -e
    source "$3"
    work=$1 shipped=$2
    fail() { echo "$1" >&2; kill $pid $wm 2>/dev/null; exit 1; }
    clip() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
    # Clicks at a place in the client area of the window with this title.
    click() {
        local id x y
        id=$(xdotool search --name "^$1\$" | head -1)
        read -r x y < <(xwininfo -id "$id" | awk "/Absolute upper-left X/ {x = \$4}
            /Absolute upper-left Y/ {y = \$4} END {print x, y}")
        xdotool mousemove $((x + $2)) $((y + $3)) click 1
        sleep 0.3
    }
    openbox --config-file /dev/null >/dev/null 2>&1 & wm=$!
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

    QT_QPA_PLATFORM=xcb "$work/snipdeck" & pid=$!
    caption="Snipdeck, $shipped snippets loaded."
    geometry=$(wait_for_window "$caption" snipdeck) || fail "no window captioned \"$caption\""
    case "$geometry" in *" 422x376+"*) ;; *) fail "client area not 422x376: $geometry" ;; esac
    xdotool windowactivate --sync "$(xdotool search --name "^$caption\$" | head -1)"
    sleep 0.3
    click "$caption" 200 334                 # txtFind
    xdotool type "SPANNING"
    xdotool key Return
    sleep 0.3
    click "$caption" 363 42                  # Copy to clipboard
    printf "<td colspan=\"2\"></td>\r\n" >"$work/expected"
    cmp -s <(clip) "$work/expected" || fail "after Find and Copy the clipboard holds \"$(clip)\""

    click "$caption" 363 334                 # Add a snippet...
    dialog=$(wait_for_window "Add a snippet..." snipdeck) || fail "no add-snippet dialog"
    sleep 0.3
    id=$(xdotool search --name "^Add a snippet...\$" | head -1)
    place=$(xwininfo -id "$id" | awk "/Absolute upper-left X/ {x = \$4} /Absolute upper-left Y/ {y = \$4} END {print x \",\" y}")
    [ "$place" = 196,183 ] || fail "the dialog'"'"'s client area is at $place, not 196,183"
    xdotool type "Added on display"
    xdotool key Tab; xdotool type "<p>"; xdotool key Tab; xdotool type "A note."
    xdotool key Tab; xdotool type "<em>x</em>"
    xdotool key alt+a
    wait_for_window Snipdeck snipdeck >/dev/null || fail "no message after Add"
    sleep 0.3
    xdotool key Return                       # OK
    sleep 0.3
    xdotool key Escape
    caption="Snipdeck, $((shipped + 1)) snippets loaded."
    wait_for_window "$caption" snipdeck >/dev/null || fail "after Esc the caption is not \"$caption\""
    printf "%%\r\nAdded on display\r\n<p>\r\nA note.\r\n<em>x</em>\r\n\r\n" >"$work/expected"
    user="$work/data/handtools/codes.txt"
    cmp -s <(head -c "$(stat -c %s "$work/codes.txt")" "$user") "$work/codes.txt" \
        || fail "the user'"'"'s library does not begin with the shipped one"
    tail -c "$(stat -c %s "$work/expected")" "$user" | cmp -s - "$work/expected" \
        || fail "the user'"'"'s library does not end with the added record: $(tail -c 60 "$user" | od -c)"
    [ "$(grep -c $'"'"'^%\r$'"'"' "$work/codes.txt")" = $((shipped - 1)) ] || fail "the shipped library changed"

    id=$(xdotool search --name "^$caption\$" | head -1)
    xdotool windowsize "$id" 600 500
    sleep 0.8
    read -r width height < <(xwininfo -id "$id" | awk "/Width:/ {w = \$2} /Height:/ {h = \$2} END {print w, h}")
    [ ${width}x$height = 422x376 ] || fail "after a resize the client area is ${width}x$height"

    xdotool windowactivate --sync "$id" key alt+F4
    wait_for_exit $pid || fail "still running after its window closed"
    for _ in $(seq 30); do cmp -s <(clip) <(printf "<td colspan=\"2\"></td>\r\n") && { kill $wm; exit 0; }; sleep 0.1; done
    fail "after the program ended the clipboard holds \"$(clip)\""
' _ "$work" "$shipped" "$(dirname "$0")/../../common/testing/display.sh"
