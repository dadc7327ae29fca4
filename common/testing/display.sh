# SPDX-License-Identifier: MIT
# Shell helpers for tests that run a real program on an X display. A test script sources this
# file and runs its steps through `on_display`; the steps source it again for the waits below.
# Every wait polls a condition up to a deadline (HANDTOOLS_WAIT seconds, 10 by default), so a
# loaded machine makes a test slower, not red.

# This folder: the window manager's configuration lies beside this file.
handtools_testing_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

handtools_wait_rounds() { echo $(( ${HANDTOOLS_WAIT:-10} * 20 )); }

# Runs a command until it succeeds, polling every 50 ms up to the deadline; the last try's
# status is the result.
eventually() {
    local round
    for round in $(seq "$(handtools_wait_rounds)"); do
        "$@" && return 0
        sleep 0.05
    done
    "$@"
}

# start_x_server DIR SCREEN
# Starts an X server on a screen of SCREEN ("800x600x24") and exports DISPLAY and XAUTHORITY
# for it; its PID is left in x_server_pid, its log in DIR/xvfb.log. Xvfb chooses a free display
# number itself and reports it (-displayfd), so servers started at the same moment never race
# for one. The server takes only clients that hold its cookie (DIR/Xauthority): a program of
# another run, still pointed at a display number this server has since taken, is turned away
# instead of reaching into this test. Says why and fails when the server does not come up.
start_x_server() {
    local dir=$1 screen=$2 cookie
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    # The server reads every cookie of its file whatever display it names; clients look theirs
    # up by the number, which is added once the server has told it.
    (umask 077 && : >"$dir/Xauthority" && xauth -q -f "$dir/Xauthority" add :0 . "$cookie")
    Xvfb -displayfd 3 -auth "$dir/Xauthority" -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    x_server_pid=$!
    # The number arrives with a line end once the server takes connections. The file is made
    # by the server's own shell, which a loaded machine may run later than this one.
    x_server_ready() { [ "$(wc -l 2>/dev/null <"$dir/display")" -ge 1 ] 2>/dev/null; }
    x_server_up_or_gone() { x_server_ready || ! kill -0 "$x_server_pid" 2>/dev/null; }
    eventually x_server_up_or_gone
    if ! x_server_ready; then
        echo "start_x_server: Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$dir/display")" XAUTHORITY="$dir/Xauthority"
    xauth -q add "$DISPLAY" . "$cookie"
}

# on_display SCREEN [NAME=VALUE...] COMMAND...
# Runs the command on an X server of its own (start_x_server). The command gets a HOME, XDG
# folders and a runtime folder of its own, so it never sees the user's settings, clipboard
# keeper or session bus; NAME=VALUE words set more. The server ends, by its PID, when the
# command does.
on_display() {
    local screen=$1
    shift
    (
        set -u
        dir=$(mktemp -d "${TMPDIR:-/tmp}/handtools-display.XXXXXX")
        x_server_pid=
        cleanup() {
            if [ -n "$x_server_pid" ]; then
                end_children "$x_server_pid" 2>/dev/null
                wait "$x_server_pid" 2>/dev/null
            fi
            rm -rf "$dir"
        }
        trap cleanup EXIT
        trap 'exit 129' HUP INT TERM
        mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache" "$dir/state"
        mkdir -m 700 "$dir/runtime"
        start_x_server "$dir" "$screen" || exit 1
        export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
        export XDG_CACHE_HOME="$dir/cache" XDG_STATE_HOME="$dir/state" XDG_RUNTIME_DIR="$dir/runtime"
        unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
        env "$@"
    )
}

# Prints the window-tree line of the top-level window with this title and class, as
# `xwininfo -root -tree` gives it ("... 288x43+0+0 ..."); fails when none shows in time.
window_line() { xwininfo -root -tree | grep "\"$1\": (\"$2\""; }
wait_for_window() { eventually window_line "$1" "$2"; }

# Waits until a window titled exactly so is viewable, and prints its id.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .; }
wait_for_visible() { eventually visible_window "$1"; }

# The client area of the window with this id on the screen: "x y width height".
client_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Under a window manager, the program's window titled TITLE opens with a client area of SIZE
# ("181x279"), whole on the screen of SCREEN ("400x320"); says why and fails otherwise. The
# program and the manager are ended, by their PIDs, either way.
opens_whole_under_window_manager() { # program title size screen
    local wm pid id x y w h screen_w=${4%x*} screen_h=${4#*x}
    start_window_manager
    QT_QPA_PLATFORM=xcb "$1" &
    pid=$!
    if ! id=$(wait_for_visible "$2"); then
        echo "no window under the window manager" >&2
        end_children "$pid" "$wm"
        return 1
    fi
    read -r x y w h < <(client_area "$id")
    end_children "$pid" "$wm"
    [ "$w"x"$h" = "$3" ] || { echo "client area ${w}x$h under the window manager" >&2; return 1; }
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] \
        || { echo "client area at $x,$y, not whole on the $4 screen" >&2; return 1; }
}

# Succeeds once no window with this title and class is left.
no_window() { ! window_line "$1" "$2" >/dev/null; }
wait_for_no_window() { eventually no_window "$1" "$2"; }

# Ends those of these processes that are still children of this shell, by their PIDs. Once a
# child has ended, its PID is free, and on a busy machine another program (perhaps the user's)
# soon has it: that one is never signalled.
end_children() {
    local pid
    for pid in "$@"; do
        [ "$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$BASHPID" ] && kill "$pid" 2>/dev/null
    done
    return 0
}

# Succeeds once the process has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }
wait_for_exit() { eventually ended "$1"; }

# The clipboard's text, or nothing.
clipboard_text() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_holds() { [ "$(clipboard_text)" = "$1" ]; }
# Succeeds once the clipboard holds exactly this text.
wait_for_clipboard() { eventually clipboard_holds "$1"; }

# Succeeds once the window with this id has the keyboard focus.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Gives the first window titled exactly so the focus and waits until it has it.
focus_window() {
    local id
    id=$(wait_for_visible "$1")
    [ -n "$id" ] || return 1
    xdotool windowfocus "$id" 2>/dev/null || true
    eventually has_focus "$id"
}

# Starts a window manager, a child of this shell with its PID in wm, and waits until it has
# taken the screen: until it shows a window mapped once it has named itself. openbox names
# itself as soon as it takes the requests to map windows, but a window mapped while it is still
# starting may never be shown (a program's window was lost so in one start out of two); a
# probe window lost so is made again.
start_window_manager() {
    openbox --config-file "$handtools_testing_dir/openbox-rc.xml" >/dev/null 2>&1 &
    wm=$!
    wm_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
    eventually wm_named || return 1
    local probe attempt shown
    wm_shows_probe() {
        xprop -name handtools-wm-probe WM_STATE 2>/dev/null | grep -q "window state: Normal" \
            && visible_window handtools-wm-probe >/dev/null
    }
    for attempt in $(seq 5); do
        xev -name handtools-wm-probe -geometry 8x8+0+0 >/dev/null 2>&1 &
        probe=$!
        shown=0
        HANDTOOLS_WAIT=2 eventually wm_shows_probe || shown=$?
        end_children "$probe"
        wait "$probe" 2>/dev/null || true
        [ "$shown" -eq 0 ] && return 0
    done
    return 1
}
