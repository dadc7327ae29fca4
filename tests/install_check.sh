#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the suite into a temporary prefix and checks the layout, the desktop entries, that
# each installed program started through its link in bin/ finds its folder and its data, that a
# second install keeps the user's snippets, and that the installed launcher starts the tools.
#   install_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../common/testing/display.sh"
build=$1
source_dir=$2
prefix=$(mktemp -d)
config=$(mktemp -d)
manifest="$build/install_manifest.txt"
saved_manifest=$(mktemp)
# The check installs from the user's build folder: it must not replace the manifest of the
# user's own install, which make uninstall reads.
[ -f "$manifest" ] && cp "$manifest" "$saved_manifest" || rm -f "$saved_manifest"
cleanup() {
    rm -rf "$prefix" "$config"
    if [ -f "$saved_manifest" ]; then mv "$saved_manifest" "$manifest"; else rm -f "$manifest"; fi
}
trap cleanup EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
app="$prefix/lib/handtools"
programs=()
for p in launcher tintwell stylarc snipdeck slimtag glyphory; do
    [ -x "$build/bin/$p" ] && programs+=("$p")
done
[ -x "$app/handtools-clipboard" ] || fail "no clipboard keeper in $app"
for p in "${programs[@]}"; do
    [ -x "$app/$p" ] || fail "$p is not in $app"
    [ "$(readlink -f "$prefix/bin/$p")" = "$(readlink -f "$app/$p")" ] || fail "bin/$p does not lead to $app/$p"
    entry="$prefix/share/applications/handtools-$p.desktop"
    [ -f "$entry" ] || fail "no desktop entry for $p"
    desktop-file-validate "$entry" || fail "$entry is not valid"
    if grep -qE '^MimeType=|%[fFuU]' "$entry"; then fail "$entry takes files"; fi
    [ -f "$prefix/share/icons/hicolor/scalable/apps/handtools-$p.svg" ] || fail "no SVG icon for $p"
    [ -f "$prefix/share/icons/hicolor/48x48/apps/handtools-$p.png" ] || fail "no 48 px icon for $p"
done

# Each program through its link, asked what its window shows once it is up.
report() {
    (cd / && env -u DISPLAY XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen \
        HANDTOOLS_REPORT_AND_QUIT=1 "$prefix/bin/$1" 2>/dev/null)
}
expect() { # program, line the report must hold
    local out
    out=$(report "$1")
    grep -qxF -- "$2" <<<"$out" || fail "$1 reports \"$out\", not \"$2\""
}
for p in "${programs[@]}"; do
    case $p in
        launcher) expect launcher "window Form1: Launcher" ;;
        # "black" is the colour table's name for #000000.
        tintwell) expect tintwell "  text Text1: black" ;;
        stylarc) expect stylarc "window Form1: Stylarc" ;;
        slimtag) expect slimtag "window frmMain: Slimtag" ;;
        glyphory)
            entries=$(grep -c '' "$app/chars.txt")
            expect glyphory "  list List1: $entries" ;;
        snipdeck)
            # Every record but the first starts at a line that is exactly "%".
            records=$(($(grep -c $'^%\r$' "$app/codes.txt") + 1))
            expect snipdeck "window Form1: Snipdeck, $records snippets loaded." ;;
    esac
done

# A second install keeps the snippets the user added.
if [[ " ${programs[*]} " == *" snipdeck "* ]]; then
    printf '%%\r\nmine\r\n\r\n\r\n<b>x</b>\r\n' >>"$app/codes.txt"
    cp "$app/codes.txt" "$config/codes.before"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    cmp -s "$app/codes.txt" "$config/codes.before" || fail "a second install replaced codes.txt"
fi

# Under a real display, the installed launcher's icons start the installed tools.
on_display 800x600x24 XDG_CONFIG_HOME="$config" bash -s "$prefix" "$source_dir" \
    "${programs[@]}" <<'INNER' || fail "the installed launcher did not start the tools"
set -e
prefix=$1; source "$2/common/testing/display.sh"; shift 2
QT_QPA_PLATFORM=xcb "$prefix/bin/launcher" & bar=$!
wait_for_window Launcher launcher >/dev/null || { echo "no bar" >&2; exit 1; }
# Icon centres on the bar at (0, 0), pixels.
declare -A x=([tintwell]=68 [stylarc]=105 [snipdeck]=142 [slimtag]=180 [glyphory]=217)
declare -A title=([tintwell]=Tintwell [stylarc]=Stylarc [snipdeck]="Snipdeck, " [slimtag]=Slimtag [glyphory]=Glyphory)
status=0
for p in "$@"; do
    [ -n "${x[$p]:-}" ] || continue
    xdotool mousemove "${x[$p]}" 21 click 1
    started() {
        local id
        for id in $(xdotool search --onlyvisible --name "^${title[$p]}" 2>/dev/null); do
            xprop -id "$id" WM_CLASS | grep -q "\"$p\"" && { echo "$id"; return 0; }
        done
        return 1
    }
    if window=$(eventually started); then
        # The tool was started detached: end it by the PID its window names, on this display
        # only, so a program of the same name that the user runs goes on.
        tool=$(xdotool getwindowpid "$window")
        kill "$tool"
        wait_for_exit "$tool" || { echo "the $p started from the bar did not end" >&2; status=1; }
    else
        echo "the $p icon started no $p window" >&2; status=1
    fi
done
kill $bar
exit $status
INNER

# Uninstall removes everything but the snippet file the user added to.
bash "$source_dir/scripts/uninstall" "$build" >/dev/null
left=$(cd "$prefix" && find . -type f -o -type l | sort)
if [[ " ${programs[*]} " == *" snipdeck "* ]]; then
    [ "$left" = "./lib/handtools/codes.txt" ] || fail "uninstall left: $left"
else
    [ -z "$left" ] || fail "uninstall left: $left"
fi
echo "install check: ${#programs[@]} programs installed, started and removed"
