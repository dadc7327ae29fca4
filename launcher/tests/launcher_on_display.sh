#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a real X display with an empty settings store, the bar opens at (0, 0), 288 x 43 pixels;
# a click on its exit icon ends the program and stores the position 0, 0.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
launcher=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
on_display 800x600x24 XDG_CONFIG_HOME=$config bash -c '
    set -e
    source "$2"
    QT_QPA_PLATFORM=xcb "$1" & pid=$!
    geometry=$(wait_for_window Launcher launcher) || { echo "no bar" >&2; kill $pid; exit 1; }
    echo "$geometry"
    case "$geometry" in *" 288x43+0+0 "*) ;; *) echo "bar not at 288x43+0+0" >&2; kill $pid; exit 1;; esac
    wait_for_visible Launcher >/dev/null || { echo "bar not viewable" >&2; kill $pid; exit 1; }
    xdotool mousemove 254 21 click 1
    wait_for_exit $pid && exit 0
    echo "launcher still running after the exit icon" >&2; kill $pid; exit 1
' _ "$launcher" "$(dirname "$0")/../../common/testing/display.sh"
ini=$config/handtools/Launcher.ini
grep -qx 'Left=0' "$ini" && grep -qx 'Top=0' "$ini" || { echo "unexpected $ini:" >&2; cat "$ini" >&2; exit 1; }
