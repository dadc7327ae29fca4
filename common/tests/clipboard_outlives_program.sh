#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A text copied by a program that has ended is still on the clipboard, with no clipboard manager.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
probe=$1
text='black & "white" — ÿ'
out=$(on_display 1024x768x24 bash -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" || exit 1
    for i in $(seq 50); do
        got=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$got" ] && { printf "%s" "$got"; exit 0; }
        sleep 0.1
    done' _ "$probe" "$text")
if [ "$out" != "$text" ]; then
    echo "clipboard holds '$out', expected '$text'" >&2
    exit 1
fi
