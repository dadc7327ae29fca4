#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display with the shipped chars.txt, the window is 519 x 424 pixels (the design
# and the strip beside it) at its design place and the preview is blank; a click on the third
# entry writes its code and CR LF to the preview file beside the program and draws the glyph in
# the preview, and Copy puts the code on the clipboard. Ctrl+F and a name typed into Search
# show its entry as a click does. Under a window manager the client area, not the frame, is at
# the design place.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
glyphory=$1
preview=$(dirname "$glyphory")/glyphory.tmp.html
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"; rm -f "$preview"' EXIT
rm -f "$preview"
on_display 800x600x24 XDG_RUNTIME_DIR=$runtime bash -c '
    set -e
    source "$2"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    fail() { echo "$*" >&2; end_children $pid 2>/dev/null; exit 1; }
    geometry=$(wait_for_window Glyphory glyphory) || fail "no window"
    case "$geometry" in *" 519x424+168+107 "*) ;; *) fail "window not 519x424 at 168,107: $geometry";; esac
    wait_for_visible Glyphory >/dev/null || fail "window not viewable"
    # The dark pixels inside the preview.
    preview_ink() {
        import -window root -crop 70x48+405+341 png:- \
            | convert - -colorspace Gray -threshold 50% -negate -format "%[fx:round(mean*w*h)]" info:
    }
    # The blank preview is drawn once the window has painted: wait for a stable picture.
    painted() { local a; a=$(import -window root png:- | md5sum); sleep 0.1; [ "$a" = "$(import -window root png:- | md5sum)" ]; }
    eventually painted || fail "the window never settled"
    blank=$(preview_ink)
    [ ! -e "$3" ] || fail "a preview file before any selection"
    xdotool mousemove 250 148 click 1      # the third entry, "ampersand"
    preview=$3
    preview_written() { [ "$(cat "$preview" 2>/dev/null)" = "$(printf "&amp;\r")" ]; }
    eventually preview_written || fail "preview file holds \"$(cat "$3")\""
    inked() { [ "$(preview_ink)" -ge 10 ]; }
    eventually inked || true
    shown=$(preview_ink)
    [ "$blank" -eq 0 ] || fail "$blank dark pixels in the blank preview"
    [ "$shown" -ge 10 ] || fail "no glyph drawn in the preview ($shown dark pixels)"
    xdotool mousemove 440 323 click 1      # Copy
    wait_for_clipboard "&amp;" || fail "after Copy the clipboard holds \"$(clipboard_text)\""
    focus_window Glyphory || fail "no focus"
    xdotool key ctrl+f
    xdotool type --delay 20 "heartsuit"
    hearts() { [ "$(cat "$preview" 2>/dev/null)" = "$(printf "&heartsuit;\r")" ]; }
    eventually hearts || fail "after a search the preview file holds \"$(cat "$3")\""
    end_children $pid
    wait $pid || true

    start_window_manager || fail "no window manager"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    id=$(wait_for_visible Glyphory) || fail "no window under the window manager"
    client() { xwininfo -id "$id" | grep -q "Absolute upper-left X:  168" \
        && xwininfo -id "$id" | grep -q "Absolute upper-left Y:  107"; }
    eventually client || fail "client area not at 168,107: $(xwininfo -id "$id" | grep Absolute | tr -s " " | tr "\n" " ")"
    end_children $pid $wm
' _ "$glyphory" "$(dirname "$0")/../../common/testing/display.sh" "$preview"
