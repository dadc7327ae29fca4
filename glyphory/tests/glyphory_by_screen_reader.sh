#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With the shipped chars.txt on a real X display, searches put into the Search box through the
# accessibility bus show their entries, and the code box, the selected entry, the code point,
# the Unicode name and what the search says read back as a screen reader reads them.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
reader=$(dirname "$0")/read_by_screen_reader.py
# A copy beside the shipped list, so that its preview file is its own while the other display
# tests run the build's program at the same time.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$(dirname "$1")/chars.txt" "$folder/"
glyphory=$folder/$(basename "$1")
on_display 800x600x24 dbus-run-session -- bash -c '
    set -e
    source "$2"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" & pid=$!
    wait_for_visible Glyphory >/dev/null || { end_children $pid; echo "no window" >&2; exit 1; }
    status=0
    /usr/bin/python3 "$3" || status=$?
    end_children $pid
    exit $status
' _ "$glyphory" "$(dirname "$0")/../../common/testing/display.sh" "$reader"
