#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up holds with every core busy: each window, started many times under a window manager
# while a busy loop runs on every core, answers its first click and its close request, and no
# start says that it cannot open the display that is there.
#   start_under_load.sh BIN_DIR [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/../common/testing/display.sh"
bin=$(cd "$1" && pwd)
rounds=${2:-4}
on_display 800x600x24 HANDTOOLS_WAIT=30 bash -s "$bin" "$rounds" "$(dirname "$0")/../common/testing/display.sh" <<'INNER'
set -u
bin=$1 rounds=$2
source "$3"
busy=()
fail() { echo "$*" >&2; end_children "${busy[@]}" "$wm"; exit 1; }
start_window_manager || { echo "no window manager" >&2; exit 1; }
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy+=($!)
done
err=$(mktemp)
trap 'rm -f "$err"' EXIT
# program, window title, a click on its client area and the first line the click puts on the
# clipboard (-: nothing, the click only has to come before the close); a title is a pattern.
# Every other start comes as from a menu entry, with a startup id, which Qt takes out of the
# environment while the font library's thread may be reading it.
first_line() { clipboard_text | head -n 1 | tr -d '\r'; }
copied_first() { [ "$(first_line)" = "$1" ]; }
while read -r program title x y copied; do
    [ -x "$bin/$program" ] || continue
    for round in $(seq "$rounds"); do
        printf '' | xclip -selection clipboard -i
        startup=()
        [ $((round % 2)) -eq 1 ] && startup=(DESKTOP_STARTUP_ID="handtools-test_TIME$round")
        env "${startup[@]}" QT_QPA_PLATFORM=xcb "$bin/$program" 2>"$err" &
        pid=$!
        id=$(wait_for_visible "$title") || { end_children "$pid"; fail "$program round $round: no window: $(cat "$err")"; }
        # A click that comes before the window manager has focused the new window may be
        # taken by the manager itself (click to focus), whatever the program does.
        if [ "$copied" != - ]; then
            eventually has_focus "$id" || { end_children "$pid"; fail "$program round $round: never focused"; }
        fi
        read -r left top _ _ < <(client_area "$id")
        xdotool mousemove $((left + x)) $((top + y)) click 1
        if [ "$copied" != - ]; then
            eventually copied_first "$copied" || { end_children "$pid"; fail "$program round $round: the first click was not answered"; }
        fi
        wmctrl -i -c "$id"
        wait_for_exit "$pid" || { end_children "$pid"; fail "$program round $round: the close request was not answered"; }
        wait "$pid" 2>/dev/null || true
        ! grep -q "cannot open a display" "$err" || fail "$program round $round: $(cat "$err")"
    done
done <<'TABLE'
tintwell Tintwell 88 194 black
glyphory Glyphory 271 216 &lt;
snipdeck Snipdeck.* 364 42 <!DOCTYPE html>
stylarc Stylarc 10 10 -
slimtag-window Slimtag 10 10 -
launcher Launcher 150 30 -
TABLE
end_children "${busy[@]}" "$wm"
INNER
