#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Windows on a real X display, driven by keys and the pointer while the accessibility bus is
# read as a screen reader reads it (screen_reader_hears.py): status changes are told (tintwell's
# picture tells the colour under its pick point), a list is heard by what it is for, frames are
# named groups. The programs run from a copy of the build's folder, so what they write is their
# own.
#   screen_reader_hears.sh BIN_DIR
set -euo pipefail
source "$(dirname "$0")/../common/testing/display.sh"
check=$(cd "$(dirname "$0")" && pwd)/screen_reader_hears.py
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$1"/. "$folder/"
status=0
# program, and its window's title as a pattern
for entry in "glyphory:Glyphory" "stylarc:Stylarc" "slimtag-window:Slimtag" "tintwell:Tintwell"; do
    program=${entry%%:*} title=${entry#*:}
    log=$folder/$program.log
    on_display 1024x768x24 dbus-run-session -- bash -c '
        source "$1"
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$2" & pid=$!
        result=0
        if focus_window "$3"; then
            /usr/bin/python3 "$4" "$(basename "$2")" || result=$?
        else
            echo "$(basename "$2"): no window titled \"$3\" took the focus" >&2
            result=1
        fi
        end_children $pid
        wait $pid 2>/dev/null
        exit $result
    ' _ "$(dirname "$0")/../common/testing/display.sh" "$folder/$program" "$title" "$check" \
        >"$log" 2>&1 || { status=1; grep -v "dbus-daemon" "$log" >&2; }
    grep -h "heard as a screen reader" "$log" || true
done
exit $status
