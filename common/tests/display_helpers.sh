#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The helpers every display test stands on keep tests apart:
#  - two servers started at the same moment get two displays, and each turns away a client that
#    holds only the other's cookie (a program of another run still pointed at a reused number);
#  - end_children ends a live child, and leaves alone a process that is not this shell's child
#    (what a PID names once the child it named has ended and another program has it).
set -euo pipefail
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
echo "display helpers: servers apart, and only children ended"
