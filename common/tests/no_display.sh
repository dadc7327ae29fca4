#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each window program started without a reachable display prints its one line and exits 1,
# with DISPLAY unset and with DISPLAY naming a server that is not there.
#   no_display.sh PROGRAM_PATH...
set -uo pipefail
[ $# -gt 0 ] || { echo "no programs given" >&2; exit 1; }
failed=0
for program in "$@"; do
    name=$(basename "$program")
    for display in unset :987; do
        out=$(mktemp)
        if [ "$display" = unset ]; then
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>&1 </dev/null
        else
            env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$display "$program" >"$out" 2>&1 </dev/null
        fi
        status=$?
        lines=$(wc -l <"$out")
        first=$(head -n 1 "$out")
        case "$first" in
            "$name: cannot open a display (set DISPLAY, or "*")") ;;
            *) echo "$name, DISPLAY $display: printed \"$first\"" >&2; failed=1 ;;
        esac
        if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ]; then
            echo "$name, DISPLAY $display: status $status, $lines lines:" >&2; cat "$out" >&2; failed=1
        fi
        rm -f "$out"
    done
done
exit $failed
