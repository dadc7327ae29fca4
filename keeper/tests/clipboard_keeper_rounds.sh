#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The clipboard keeper never outlives its text. Ten rounds of "copy, then end the program" with
# every core busy leave exactly one keeper, serving the last text in every form it offers;
# a program that ends without having copied leaves it alone; once another client copies, no
# keeper is left, and a keeper that comes after that copy leaves it alone. A text of over 1 MB comes back whole. The keeper holds no terminal and no
# inherited file, and it ends when its display closes.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
probe=$1
requestor=$2

# Keepers started from this test, told apart from other tests' by their runtime folder.
keepers() {
    local pid
    for pid in $(pgrep -x handtools-clipb || true); do
        [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ] && continue
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" \
            && echo "$pid"
    done
    return 0
}
# Runs a check again for up to 5 s until it holds.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
fail() { echo "$*" >&2; exit 1; }

if [ "${3:-}" != --on-display ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    on_display 640x480x24 XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        bash "$0" "$probe" "$requestor" --on-display "$work"
    no_keeper() { [ -z "$(keepers)" ]; }
    eventually no_keeper || fail "keeper $(keepers) still runs after its display closed"
    exit 0
fi

work=$4
clip() { timeout 5 xclip -o -selection clipboard "$@" 2>/dev/null || true; }
holds() { [ "$(clip)" = "$1" ]; }
one_keeper() { [ "$(keepers | wc -l)" -eq 1 ]; }
no_keeper() { [ -z "$(keepers)" ]; }
copy() { QT_QPA_PLATFORM=xcb timeout 20 "$probe" "$@" || fail "the probe failed: $*"; }

spinners=()
stop_load() {
    for pid in "${spinners[@]}"; do end_children "$pid" 2>/dev/null || true; done
    spinners=()
}
trap stop_load EXIT
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    spinners+=($!)
done

for round in $(seq 10); do
    text="round $round — ÿ"
    copy "$text"
    eventually holds "$text" || fail "after round $round the clipboard holds \"$(clip)\""
done
stop_load

eventually one_keeper || fail "after ten rounds the keepers are: $(keepers | xargs)"
keeper=$(keepers)
[ "$(clip -t UTF8_STRING)" = "round 10 — ÿ" ] || fail "UTF8_STRING gives \"$(clip -t UTF8_STRING)\""
[ "$(clip -t STRING)" = "$(printf 'round 10 ? \xff')" ] || fail "STRING gives \"$(clip -t STRING)\""
[ "$(clip -t TEXT)" = "round 10 — ÿ" ] || fail "TEXT gives \"$(clip -t TEXT)\""
targets=$(clip -t TARGETS | sort | xargs)
[ "$targets" = "MULTIPLE STRING TARGETS TEXT TIMESTAMP UTF8_STRING text/plain;charset=utf-8" ] \
    || fail "TARGETS gives: $targets"
timeout 10 "$requestor" "round 10 — ÿ" "$(printf 'round 10 ? \xff')" || fail "the keeper answers a request wrongly"

# Detached: its own session, no terminal, standard files on /dev/null, nothing else inherited.
[ "$(ps -o sid= -p "$keeper" | tr -d ' ')" = "$keeper" ] || fail "the keeper is in session $(ps -o sid= -p "$keeper")"
for fd in /proc/"$keeper"/fd/*; do
    target=$(readlink "$fd")
    case "${fd##*/}:$target" in
    [012]:/dev/null | 3:socket:*) ;;
    *) fail "the keeper holds file ${fd##*/}: $target" ;;
    esac
done
[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "hand-over files left: $(ls -A "$XDG_RUNTIME_DIR")"

# A program that ends without owning the clipboard starts no keeper and leaves the text.
copy
holds "round 10 — ÿ" || fail "a program that copied nothing changed the clipboard to \"$(clip)\""
[ "$(keepers)" = "$keeper" ] || fail "a program that copied nothing changed the keepers to: $(keepers | xargs)"

echo other | xclip -selection clipboard >/dev/null 2>&1
eventually no_keeper || fail "keeper $(keepers) still runs after xclip copied"
holds other || fail "after xclip copied the clipboard holds \"$(clip)\""

# A keeper that comes late, after another program has copied, leaves that copy alone and ends.
printf 'stale text' >"$XDG_RUNTIME_DIR/late"
"$(dirname "$probe")/handtools-clipboard" "$XDG_RUNTIME_DIR/late" 0x1234567 &
late=$!
ended() { ! kill -0 "$late" 2>/dev/null; }
eventually ended || { end_children "$late"; fail "a late keeper still runs"; }
holds other || fail "a late keeper replaced the newer copy with \"$(clip)\""
[ ! -e "$XDG_RUNTIME_DIR/late" ] || fail "a late keeper left its hand-over file"

# Over 1 MB of UTF-8, more than one request can carry: it comes in pieces, and whole.
printf 'line of the long text: <p>&amp; ÿ — €</p>\r\n%.0s' $(seq 25000) >"$work/long.txt"
[ "$(stat -c %s "$work/long.txt")" -gt 1000000 ] || fail "the long text is too short"
copy - <"$work/long.txt"
eventually one_keeper || fail "after the long copy the keepers are: $(keepers | xargs)"
timeout 10 xclip -o -selection clipboard >"$work/back.txt" || fail "xclip -o failed on the long text"
cmp "$work/long.txt" "$work/back.txt" || fail "the long text came back changed"
# The keeper is left running: the display's end must end it.
