#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each window program started without a reachable display prints its one line and exits 1,
# with DISPLAY unset and with DISPLAY naming a server that is not there; in the user's language
# too, its hint included, though Qt is not up to translate it.
#   no_display.sh PROGRAM_PATH...
set -uo pipefail
[ $# -gt 0 ] || { echo "no programs given" >&2; exit 1; }
failed=0
for program in "$@"; do
    name=$(basename "$program")
    for display in unset :987 de; do
        out=$(mktemp)
        if [ "$display" = unset ]; then
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>&1 </dev/null
        elif [ "$display" = de ]; then
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=de "$program" >"$out" 2>&1 </dev/null
        else
            env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$display "$program" >"$out" 2>&1 </dev/null
        fi
        status=$?
        lines=$(wc -l <"$out")
        first=$(head -n 1 "$out")
        said=wrong
        case "$display:$first" in
            "de:"*"desktop session"* | "de:"*"batch command line"*) ;; # an English hint
            "de:$name: kann keine Anzeige öffnen (DISPLAY setzen oder "*")") said=right ;;
            "de:"*) ;;
            *":$name: cannot open a display (set DISPLAY, or "*")") said=right ;;
        esac
        [ $said = right ] || { echo "$name, DISPLAY $display: printed \"$first\"" >&2; failed=1; }
        if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ]; then
            echo "$name, DISPLAY $display: status $status, $lines lines:" >&2; cat "$out" >&2; failed=1
        fi
        rm -f "$out"
    done
done
exit $failed
