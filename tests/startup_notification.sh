#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A desktop entry says StartupNotify=true only for a program that ends the launch feedback: given
# a DESKTOP_STARTUP_ID, each program (slimtag through the window program it starts) sends the
# startup notification's message to the root window once its window shows, and the entry says
# StartupNotify=true. Without the message a desktop would show a busy pointer until it gives up.
#   startup_notification.sh BIN_DIR DESKTOP_DIR
set -euo pipefail
source "$(dirname "$0")/../common/testing/display.sh"
bin=$1 desktop=$2
status=0
# program, desktop id, and its window's title as a pattern
for entry in "launcher:Launcher:Launcher" "tintwell:Tintwell:Tintwell" \
    "glyphory:Glyphory:Glyphory" "snipdeck:Snipdeck:Snipdeck, [0-9]* snippets loaded." \
    "slimtag:Slimtag:Slimtag" "stylarc:Stylarc:Stylarc"; do
    IFS=: read -r program id title <<<"$entry"
    [ -x "$bin/$program" ] || continue
    grep -qx 'StartupNotify=true' "$desktop/example.handtools.$id.desktop.in" \
        || { echo "$program: its desktop entry does not say StartupNotify=true" >&2; status=1; }
    on_display 800x600x24 bash -c '
        source "$1"
        # The messages go to the root window to those that listen for its property changes.
        xev -root -event property >"$HOME/events" 2>&1 & listener=$!
        # Listening once a property change of its own comes through.
        heard() {
            xprop -root -f _HANDTOOLS_LISTENING 8s -set _HANDTOOLS_LISTENING 1
            grep -aq _HANDTOOLS_LISTENING "$HOME/events"
        }
        eventually heard || { echo "xev does not listen" >&2; exit 1; }
        DESKTOP_STARTUP_ID="handtools-check-$$_TIME0" QT_QPA_PLATFORM=xcb "$2" >/dev/null 2>&1 &
        pid=$!
        result=0
        if ! wait_for_visible "$3" >/dev/null; then
            echo "$(basename "$2"): no window titled \"$3\"" >&2
            result=1
        elif ! eventually grep -aq "(_NET_STARTUP_INFO_BEGIN)" "$HOME/events"; then
            echo "$(basename "$2"): no startup notification message once its window shows" >&2
            result=1
        fi
        end_children "$pid" "$listener"
        wait 2>/dev/null
        exit $result
    ' _ "$(dirname "$0")/../common/testing/display.sh" "$bin/$program" "$title" || status=1
done
[ "$status" = 0 ] && echo "startup notification: every program ends the launch feedback"
exit $status
