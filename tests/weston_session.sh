#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every tool natively on weston, which offers no data-control protocol: each starts and shows
# its window, and Copy, pressed from the keyboard, reaches wl-paste, also once the tool has ended
# (weston keeps a copied text itself). weston runs with its X11 back end on an X server of its
# own, the one way it takes keys from outside; the tools see only its Wayland socket.
#   weston_session.sh BIN_DIR
set -euo pipefail
source "$(dirname "$0")/../common/testing/display.sh"
bin=$(cd "$1" && pwd)
on_display 1024x768x24 bash -s "$bin" "$(dirname "$0")/../common/testing/display.sh" <<'INNER'
set -u
bin=$1
source "$2"
fail() { echo "$*" >&2; end_children "$weston"; exit 1; }
# No fades: the empty desktop is compared below, and under load a fade can stall long enough to
# look settled half-way.
printf '[shell]\nstartup-animation=none\nanimation=none\nclose-animation=none\nfocus-animation=none\n' \
    >"$HOME/weston.ini"
weston --backend=x11-backend.so --use-pixman --width=1000 --height=740 --socket=handtools-weston \
    --config="$HOME/weston.ini" >"$HOME/weston.log" 2>&1 &
weston=$!
eventually test -S "$XDG_RUNTIME_DIR/handtools-weston" || { cat "$HOME/weston.log" >&2; fail "weston did not start"; }
# Keys go to the X window under the pointer: weston's output, on its panel, where the pointer
# changes nothing that is compared below.
xdotool mousemove 990 10
export WAYLAND_DISPLAY=handtools-weston
pasted() { timeout 2 wl-paste --no-newline 2>/dev/null | head -n 1 | tr -d '\r' || true; }
pastes_line() { [ "$(pasted)" = "$1" ]; }
# What weston's output shows below its panel (whose clock moves), once its desktop has faded in
# and stays as it is.
output() { import -window root -crop 1000x700+0+40 +repage rgb:- 2>/dev/null | md5sum; }
shown=
settled() {
    local now
    now=$(output)
    [ "$now" = "$shown" ] && return 0
    shown=$now
    return 1
}
eventually settled || fail "weston's desktop never settles"
empty=$shown
output_changed() { [ "$(output)" != "$empty" ]; }
window_gone() { [ "$(output)" = "$empty" ]; }
# A window is up once it shows and has stopped changing (weston gives it the keyboard as it
# maps it).
window_up() { eventually output_changed && eventually settled; }

for program in launcher tintwell glyphory snipdeck slimtag stylarc; do
    [ -x "$bin/$program" ] || continue
    env -u DISPLAY QT_QPA_PLATFORM=wayland "$bin/$program" 2>"$HOME/$program.err" &
    pid=$!
    window_up || { end_children "$pid"; cat "$HOME/$program.err" >&2; fail "$program: no window shown natively"; }
    kill -0 "$pid" 2>/dev/null || fail "$program: ended: $(cat "$HOME/$program.err")"
    end_children "$pid"
    wait "$pid" 2>/dev/null || true
    eventually window_gone || fail "$program: its window stayed after it ended"
done

# Copy by the keyboard: the Tab count is the way from the focus the window opens with to its
# Copy button. The tool is then ended, and weston still gives the text.
copy_then_end() { # program tabs first-line
    local program=$1 tabs=$2 text=$3 pid
    env -u DISPLAY QT_QPA_PLATFORM=wayland "$bin/$program" 2>"$HOME/$program.err" &
    pid=$!
    window_up || { end_children "$pid"; fail "$program: no window shown"; }
    for _ in $(seq "$tabs"); do xdotool key Tab; sleep 0.05; done
    xdotool key space
    eventually pastes_line "$text" || { end_children "$pid"; fail "$program: after Copy wl-paste gives \"$(pasted)\""; }
    end_children "$pid"
    wait "$pid" 2>/dev/null || true
    pastes_line "$text" || fail "$program: after the tool ended wl-paste gives \"$(pasted)\""
}
copy_then_end glyphory 2 '&lt;'
copy_then_end snipdeck 2 '<!DOCTYPE html>'
end_children "$weston"
INNER
