#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every tool on a Wayland compositor of its own (sway, headless), natively: each starts and
# shows its window; Copy, pressed from the keyboard, reaches wl-paste, and after the tool has
# closed the keeper still serves the text, until another client copies. A keeper that comes
# after another client's copy leaves it alone; one that finds the selection empty takes it.
#   wayland_session.sh BIN_DIR
set -euo pipefail
source "$(dirname "$0")/../common/testing/display.sh"
bin=$(cd "$1" && pwd)
fail() { echo "$*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/handtools-wayland.XXXXXX")
sway_pid=
cleanup() {
    [ -n "$sway_pid" ] && end_children "$sway_pid" && wait "$sway_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The compositor has a runtime folder of its own; the tools name its socket by its path, so
# their runtime folder, and the keepers they leave, are this test's alone.
mkdir -p "$work/home" "$work/config" "$work/cache"
mkdir -m 700 "$work/compositor" "$work/runtime"
: >"$work/sway.conf"
# sway refuses to run as root: there it runs as nobody, in a folder nobody owns.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$work/compositor"
    chmod 755 "$work"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_user[@]}" env -i PATH="$PATH" HOME="$work/compositor" XDG_RUNTIME_DIR="$work/compositor" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
socket_up() { [ -S "$work/compositor/wayland-1" ] && ls "$work"/compositor/sway-ipc.*.sock >/dev/null 2>&1; }
eventually socket_up || { cat "$work/sway.log" >&2; fail "sway did not start"; }
ipc=$(ls "$work"/compositor/sway-ipc.*.sock)

export WAYLAND_DISPLAY="$work/compositor/wayland-1" XDG_RUNTIME_DIR="$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=wayland
unset DISPLAY DBUS_SESSION_BUS_ADDRESS

# "visible focused" of the window with this desktop identity, from the compositor's tree.
window_state() {
    swaymsg -s "$ipc" -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == sys.argv[1]:
        print(node.get("visible"), node.get("focused"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}
shown() { [ "$(window_state "$1")" = "True True" ]; }
close_window() { swaymsg -s "$ipc" "[app_id=\"$1\"] kill" >/dev/null; }
pasted() { timeout 2 wl-paste --no-newline 2>/dev/null || true; }
pastes() { [ "$(pasted)" = "$1" ]; }
# The first line of a text of several.
pastes_line() { [ "$(pasted | head -n 1 | tr -d '\r')" = "$1" ]; }
keepers() {
    local pid
    for pid in $(pgrep -x handtools-clipb || true); do
        [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ] && continue
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" \
            && echo "$pid"
    done
    return 0
}
no_keeper() { [ -z "$(keepers)" ]; }

for program in launcher tintwell glyphory snipdeck slimtag stylarc; do
    [ -x "$bin/$program" ] || continue
    name=${program^}
    [ "$program" = launcher ] && name=Launcher
    id=example.handtools.$name
    "$bin/$program" 2>"$work/$program.err" &
    pid=$!
    eventually shown "$id" || { end_children "$pid"; cat "$work/$program.err" >&2; fail "$program: no window shown natively"; }
    close_window "$id"
    wait_for_exit "$pid" || { end_children "$pid"; fail "$program: still running after its window closed"; }
done

# Copy by the keyboard (the compositor has no pointer here), then close the tool. The Tab count
# is the way from the focus the window opens with to its Copy button.
copy_then_close() { # program tabs first-line
    local program=$1 tabs=$2 text=$3 id pid keys=(-s 300)
    id=example.handtools.${program^}
    "$bin/$program" 2>"$work/$program.err" &
    pid=$!
    eventually shown "$id" || { end_children "$pid"; fail "$program: no window shown"; }
    for _ in $(seq "$tabs"); do keys+=(-k Tab -s 50); done
    wtype "${keys[@]}" -k space -s 100
    eventually pastes_line "$text" || { end_children "$pid"; fail "$program: after Copy wl-paste gives \"$(pasted)\""; }
    close_window "$id"
    wait_for_exit "$pid" || { end_children "$pid"; fail "$program: still running after its window closed"; }
    eventually pastes_line "$text" || fail "$program: after the tool ended wl-paste gives \"$(pasted)\""
}
copy_then_close glyphory 2 '&lt;'
copy_then_close snipdeck 2 '<!DOCTYPE html>' 
# One keeper serves the last text; another client's copy ends it and is left as it is.
[ "$(keepers | wc -l)" -eq 1 ] || fail "keepers left: $(keepers | wc -l), not 1"
wl-copy "from another client"
eventually no_keeper || fail "the keeper outlived another client's copy"
pastes "from another client" || fail "another client's copy was replaced: \"$(pasted)\""

# A keeper that comes after someone else's copy leaves that copy alone, and ends.
printf 'handed over' >"$work/hand-over"
wl-copy "copied since"
eventually pastes "copied since" || fail "wl-copy's text did not arrive"
"$bin/handtools-clipboard" --wayland "$work/hand-over" &
late=$!
wait_for_exit "$late" || { end_children "$late"; fail "a keeper stayed over another client's copy"; }
pastes "copied since" || fail "a late keeper replaced another client's copy: \"$(pasted)\""
[ ! -e "$work/hand-over" ] || fail "the keeper left its hand-over file"
# With the selection empty it takes it, and ends once the selection is cleared.
wl-copy --clear
eventually pastes "" || fail "the selection was not cleared"
printf 'handed over' >"$work/hand-over"
"$bin/handtools-clipboard" --wayland "$work/hand-over" &
keeper=$!
eventually pastes "handed over" || { end_children "$keeper"; fail "with an empty selection the keeper gives \"$(pasted)\""; }
wl-copy --clear
wait_for_exit "$keeper" || { end_children "$keeper"; fail "the keeper outlived a cleared selection"; }
