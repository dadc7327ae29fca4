#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The helpers every display test stands on keep tests apart:
#  - two servers started at the same moment get two displays, and each turns away a client that
#    holds only the other's cookie (a program of another run still pointed at a reused number);
#  - end_children ends a live child, and leaves alone a process that is not this shell's child
#    (what a PID names once the child it named has ended and another program has it);
#  - a window mapped as soon as start_window_manager returns is shown: a manager still starting
#    lost such windows in one start out of two, so four starts in a row show the fault.
#   display_helpers.sh BARE_WINDOW_PROGRAM
set -euo pipefail
bare_window=$1
source "$(dirname "$0")/../testing/display.sh"
work=$(mktemp -d)
stray=
cleanup() {
    [ -z "$stray" ] || kill "$stray" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "display helpers: $*" >&2; exit 1; }

# Each server in a shell of its own, both at once; each shell reports its display and cookie
# file, and keeps its server up until told to end.
for side in a b; do
    mkdir "$work/$side"
    (
        start_x_server "$work/$side" 320x240x24 || exit 1
        echo "$DISPLAY $XAUTHORITY" >"$work/$side/reported"
        stop_requested() { [ -e "$work/stop" ]; }
        HANDTOOLS_WAIT=60 eventually stop_requested || true
        end_children "$x_server_pid"
    ) &
done
reported() { [ -s "$work/a/reported" ] && [ -s "$work/b/reported" ]; }
eventually reported || fail "the two servers did not both start"
read -r display_a auth_a <"$work/a/reported"
read -r display_b auth_b <"$work/b/reported"
[ "$display_a" != "$display_b" ] || fail "both servers took $display_a"
DISPLAY=$display_a XAUTHORITY=$auth_a xdpyinfo >/dev/null 2>&1 || fail "$display_a turns away its own client"
! DISPLAY=$display_a XAUTHORITY=$auth_b xdpyinfo >/dev/null 2>&1 || fail "$display_a takes a client of $display_b"
! DISPLAY=$display_a XAUTHORITY=/dev/null xdpyinfo >/dev/null 2>&1 || fail "$display_a takes a client without a cookie"
touch "$work/stop"
wait

# A child ends; a process whose parent has ended (it now belongs to another) does not.
sleep 60 &
child=$!
end_children "$child"
wait "$child" 2>/dev/null && fail "end_children left its child running"
stray=$(bash -c 'sleep 60 >/dev/null 2>&1 & echo $!')
end_children "$stray"
# Alive, not a zombie its new parent has yet to reap.
case "$(ps -o stat= -p "$stray")" in
    "" | Z*) fail "end_children ended a process that is not its child" ;;
esac
for round in 1 2 3 4; do
    on_display 1024x768x24 bash -c '
        source "$1"
        start_window_manager || { echo "no window manager" >&2; exit 1; }
        QT_QPA_PLATFORM=xcb "$2" &
        program=$!
        shown() { xdotool search --onlyvisible --class bare_window >/dev/null 2>&1; }
        eventually shown
        status=$?
        end_children "$program" "$wm"
        exit $status
    ' _ "$(dirname "$0")/../testing/display.sh" "$bare_window" \
        || fail "start $round: a window mapped at once under the new window manager is not shown"
done
echo "display helpers: servers apart, only children ended, windows shown under the manager"
