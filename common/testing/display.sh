# SPDX-License-Identifier: MIT
# Shell helpers for tests that run a real program on an X display (sourced inside xvfb-run).
# Each test starts xvfb-run at a random display number: other test runs on the machine may start
# theirs at the same moment, and "-a" alone races for the first free number.

# Prints the window-tree line of the top-level window with this title and class, as
# `xwininfo -root -tree` gives it ("... 288x43+0+0 ..."); fails when none shows within 5 s.
wait_for_window() {
    local title=$1 class=$2 line
    for _ in $(seq 50); do
        line=$(xwininfo -root -tree | grep "\"$title\": (\"$class\"" || true)
        [ -n "$line" ] && { echo "$line"; return 0; }
        sleep 0.1
    done
    return 1
}

# Succeeds once the process has ended, within 5 s.
wait_for_exit() {
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
