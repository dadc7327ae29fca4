#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a real display, started with the path of a file (spaces in it, "To another
# file" stored): the file is compacted in place with the stored options before anything shows,
# the window stays hidden and the success question comes. Return takes its default, No, which
# ends the program with the settings written; "y" opens the window for interactive use. Without
# a file, under a window manager, the window opens whole on the screen.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
slimtag=${1:-${HANDTOOLS_BIN:?}/slimtag}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/config/handtools" "$work/my pages"
# InsertSpace as "0" comes back as "False" only when the window's close has written it.
printf '[Settings]\r\nInsertSpace=0\r\nReplaceSource=False\r\nRemove2Spaces=1\r\nRemoveSpacesBeetweenTags=0\r\nRemoveLineBreaks=1\r\n' \
    >"$work/config/handtools/Slimtag.ini"
# Names Qt would take for its own option, or could not hold in a QString.
printf 'x  \r\n y' >"$work/my pages/-reverse"
printf 'x  \r\n y' >"$work/my pages/caf"$'\xe9'".html"
for name in a b; do
    printf '<b>%s</b> \r\n <i>%s</i>' $name $name >"$work/my pages/page $name.html"
    # No line break in place of CR LF, runs of spaces as one, the space between tags kept.
    printf '<b>%s</b> <i>%s</i>\r\n' $name $name >"$work/expected $name"
done

on_display 1024x768x24 XDG_CONFIG_HOME=$work/config bash -c '
    set -eu
    slimtag=$1 work=$2
    source "$3"
    # The visible top-level windows titled "Slimtag", as "id widthxheight" lines.
    slimtag_windows() {
        for id in $(xdotool search --onlyvisible --name "^Slimtag\$" 2>/dev/null); do
            echo "$id $(xwininfo -id "$id" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}")"
        done
    }
    wait_for() { # a window of the given size, or any other size with "!size"
        for i in $(seq 100); do
            found=$(slimtag_windows | awk -v want="$1" "(want ~ /^!/ && \$2 != substr(want, 2)) || \$2 == want {print \$1; exit}")
            [ -n "$found" ] && { echo "$found"; return 0; }
            sleep 0.1
        done
        return 1
    }
    fail() { echo "$1" >&2; slimtag_windows >&2; end_children "$pid" 2>/dev/null; exit 1; }

    # No: Return answers with the default button.
    QT_QPA_PLATFORM=xcb "$slimtag" "$work/my pages/page a.html" & pid=$!
    box=$(wait_for "!181x279") || fail "no success question"
    cmp "$work/my pages/page a.html" "$work/expected a" || fail "not compacted in place before the question"
    [ "$(slimtag_windows | grep -c " 181x279$")" = 0 ] || fail "the window showed in a command-line run"
    xdotool windowfocus --sync "$box" key Return
    wait_for_exit $pid || fail "still running after No"
    wait $pid || fail "exit status $? after No"

    # The user'"'"'s own text, not Qt'"'"'s: each of these names is compacted, and the question
    # comes, which a mirrored window with nothing compacted would not give.
    for name in -reverse caf$'"'"'\xe9'"'"'.html; do
        (cd "$work/my pages" && QT_QPA_PLATFORM=xcb exec "$slimtag" "$name") & pid=$!
        box=$(wait_for "!181x279") || fail "no success question for $name"
        [ "$(cat "$work/my pages/$name")" = "x y"$'"'"'\r'"'"' ] || fail "$name not compacted"
        xdotool windowfocus --sync "$box" key Return
        wait_for_exit $pid || fail "still running after No"
    done

    # Yes: the window opens and the program goes on.
    QT_QPA_PLATFORM=xcb "$slimtag" "$work/my pages/page b.html" & pid=$!
    box=$(wait_for "!181x279") || fail "no success question"
    cmp "$work/my pages/page b.html" "$work/expected b" || fail "not compacted in place before the question"
    xdotool windowfocus --sync "$box" key y
    wait_for "181x279" >/dev/null || fail "no window after Yes"
    # A run that wrongly ends after Yes ends at once: no condition shows that it goes on, so
    # the test gives it half a second to end.
    sleep 0.5
    kill -0 $pid 2>/dev/null || fail "ended after Yes"
    end_children $pid
' _ "$slimtag" "$work" "$(dirname "$0")/../../common/testing/display.sh"

grep -qx 'InsertSpace=False' "$work/config/handtools/Slimtag.ini" \
    || { echo "settings not written at the close:" >&2; cat "$work/config/handtools/Slimtag.ini" >&2; exit 1; }

# Started without a file under a window manager, the window opens where the manager places new
# windows, whole on the screen and at its design size.
on_display 400x320x24 XDG_CONFIG_HOME=$work/config bash -c '
    source "$2"
    opens_whole_under_window_manager "$1" Slimtag 181x279 400x320
' _ "$slimtag" "$(dirname "$0")/../../common/testing/display.sh"
