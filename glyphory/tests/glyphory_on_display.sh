#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display with the shipped chars.txt, the window is 519 x 317 pixels (the design and a strip beside it) at its design
# place and the preview is blank; a click on the third entry writes its code and CR LF to the
# preview file beside the program and draws the glyph in the preview, and Copy puts the code on
# the clipboard.
set -euo pipefail
glyphory=$1
preview=$(dirname "$glyphory")/glyphory.tmp.html
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"; rm -f "$preview"' EXIT
rm -f "$preview"
XDG_RUNTIME_DIR=$runtime xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 800x600x24" bash -c '
    set -e
    source "$2"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    fail() { echo "$*" >&2; kill $pid 2>/dev/null; exit 1; }
    geometry=$(wait_for_window Glyphory glyphory) || fail "no window"
    case "$geometry" in *" 519x317+168+107 "*) ;; *) fail "window not 519x317 at 168,107: $geometry";; esac
    sleep 0.5
    # The dark pixels inside the preview.
    preview_ink() {
        import -window root -crop 70x48+405+341 png:- \
            | convert - -colorspace Gray -threshold 50% -negate -format "%[fx:round(mean*w*h)]" info:
    }
    blank=$(preview_ink)
    [ ! -e "$3" ] || fail "a preview file before any selection"
    xdotool mousemove 250 148 click 1      # the third entry, "ampersand"
    sleep 0.5
    [ "$(cat "$3")" = "$(printf "&amp;\r")" ] || fail "preview file holds \"$(cat "$3")\""
    shown=$(preview_ink)
    [ "$blank" -eq 0 ] || fail "$blank dark pixels in the blank preview"
    [ "$shown" -ge 10 ] || fail "no glyph drawn in the preview ($shown dark pixels)"
    xdotool mousemove 440 323 click 1      # Copy
    sleep 0.3
    clip=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$clip" = "&amp;" ] || fail "after Copy the clipboard holds \"$clip\""
    kill $pid
' _ "$glyphory" "$(dirname "$0")/../../common/testing/display.sh" "$preview"
