#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every window, on a real X display, tabbed through by keyboard and read through the
# accessibility bus (keyboard_round.py): every focusable control is reached by Tab, and each has
# a name. The further windows are opened by their buttons in the main window. The programs run from a copy of the build's folder, so what they write is their own.
#   keyboard_round.sh BIN_DIR
set -euo pipefail
source "$(dirname "$0")/../common/testing/display.sh"
round=$(cd "$(dirname "$0")" && pwd)/keyboard_round.py
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$1"/. "$folder/"
status=0
walked=0
# program, its window's title as a pattern, and for a further window the button that opens it,
# its title and its kind
for entry in "launcher|Launcher" "tintwell|Tintwell" "glyphory|Glyphory" \
    "snipdeck|Snipdeck, [0-9]* snippets loaded." "slimtag-window|Slimtag" "stylarc|Stylarc" \
    "tintwell|Tintwell|Wizard...|Color Wizard|frame" \
    "tintwell|Tintwell|Get color from file or clipboard...|Get color from a picture|frame" \
    "tintwell|Tintwell|Contrast...|Contrast|frame" \
    "snipdeck|Snipdeck, [0-9]* snippets loaded.|Add a snippet...|Add a snippet...|dialog" \
    "snipdeck|Snipdeck, [0-9]* snippets loaded.|Edit...|Edit a snippet...|dialog"; do
    IFS='|' read -r program title further <<<"$entry"
    IFS='|' read -r -a opens <<<"$further"
    [ -x "$folder/$program" ] || continue
    walked=$((walked + 1))
    log=$folder/round-$walked.log
    on_display 1024x768x24 dbus-run-session -- bash -c '
        source "$1"
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$2" & pid=$!
        result=0
        if focus_window "$3"; then
            /usr/bin/python3 "$4" "$(basename "$2")" "${@:5}" || result=$?
        else
            echo "$(basename "$2"): no window titled \"$3\" took the focus" >&2
            result=1
        fi
        end_children $pid
        wait $pid 2>/dev/null
        exit $result
    ' _ "$(dirname "$0")/../common/testing/display.sh" "$folder/$program" "$title" "$round" "${opens[@]}" \
        >"$log" 2>&1 || { status=1; grep -v "dbus-daemon" "$log" >&2; }
    grep -h "each reached by Tab" "$log" || true
done
exit $status
