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
# program, window title, a click on its client area and what the click puts on the clipboard
# (-: nothing, the click only has to come before the close); a title is a pattern.
while read -r program title x y copied; do
    [ -x "$bin/$program" ] || continue
    for round in $(seq "$rounds"); do
        printf '' | xclip -selection clipboard -i
        QT_QPA_PLATFORM=xcb DESKTOP_STARTUP_ID="handtools-test_TIME$round" "$bin/$program" 2>"$err" &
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
            wait_for_clipboard "$copied" || { end_children "$pid"; fail "$program round $round: the first click was not answered"; }
        fi
        wmctrl -i -c "$id"
        wait_for_exit "$pid" || { end_children "$pid"; fail "$program round $round: the close request was not answered"; }
        wait "$pid" 2>/dev/null || true
        ! grep -q "cannot open a display" "$err" || fail "$program round $round: $(cat "$err")"
    done
done <<'TABLE'
tintwell Tintwell 88 194 black
glyphory Glyphory 10 10 -
snipdeck Snipdeck.* 10 10 -
stylarc Stylarc 10 10 -
launcher Launcher 150 30 -
TABLE
end_children "${busy[@]}" "$wm"
INNER
