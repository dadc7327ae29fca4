#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The install, checked from outside:
#  1. staged under a DESTDIR root for the prefix /usr: the layout, links, programs without a
#     RUNPATH, data, desktop entries, AppStream files, man pages and icons; a manifest that names
#     no staging path; an uninstall that removes it all;
#     every icon a PNG of its size;
#  1b. installed twice into the same root: one manifest naming each path once and the folders the
#     first install made; a dry run that removes nothing; wrong options refused; a link the user
#     changed kept;
#  2. the uninstall keeps a file the user changed and refuses a manifest path outside the prefix
#     (also through a link, and in a folder beside it whose name starts with its own);
#  3. installed into a temporary prefix: each program, started through its command in bin/, finds
#     its folder and its data, also once the whole tree has moved;
#  4. on an X server of its own, the installed launcher starts the installed tools;
#  5. there, a user who may not write the install adds a snippet to a library of the user's own.
# It ends only processes it started: the X server by its PID, and the programs run from its own
# temporary folder, found by the path of their executable.
#   install_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
work=$(mktemp -d)
manifest="$build/install_manifest.txt"
saved_manifest="$work/install_manifest.saved"
# cmake --install rewrites the build folder's own manifest: the user's copy is put back.
[ -f "$manifest" ] && cp "$manifest" "$saved_manifest"
xvfb=""

# Every process whose executable lies under the check's folder: those the check started, and
# those they started in turn.
started_here() {
    find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$work/*" 2>/dev/null | cut -d/ -f3
}
cleanup() {
    local pid
    for pid in $(started_here); do kill "$pid" 2>/dev/null || true; done
    [ -z "$xvfb" ] || end_children "$xvfb" 2>/dev/null || true
    if [ -f "$saved_manifest" ]; then cp "$saved_manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install check: $*" >&2; exit 1; }

programs=()
for p in launcher tintwell stylarc snipdeck slimtag glyphory; do
    [ -x "$build/bin/$p" ] && programs+=("$p")
done
# The command on PATH, the desktop id's last part and the data file of each program.
declare -A command=([launcher]=handtools [tintwell]=tintwell [stylarc]=stylarc
    [snipdeck]=snipdeck [slimtag]=slimtag [glyphory]=glyphory)
declare -A id=([launcher]=Launcher [tintwell]=Tintwell [stylarc]=Stylarc [snipdeck]=Snipdeck
    [slimtag]=Slimtag [glyphory]=Glyphory)
# snipdeck's starter has a folder of its own: share/handtools/codes.txt is the user's library
# when PREFIX=~/.local.
declare -A data=([tintwell]=colors.txt [snipdeck]=starter/codes.txt [glyphory]=chars.txt)
has() { [[ " ${programs[*]} " == *" $1 "* ]]; }

# 1. A staged install for /usr.
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"
app="$root/libexec/handtools"
[ -x "$app/handtools-clipboard" ] || fail "no clipboard keeper in $app"
expected_bin=()
for p in "${programs[@]}"; do
    c=${command[$p]}
    expected_bin+=("$c")
    [ -x "$app/$p" ] || fail "$p is not in $app"
    link=$(readlink "$root/bin/$c") || fail "bin/$c is no link"
    [[ $link != /* ]] || fail "bin/$c points to an absolute path, $link"
    [ "$(realpath "$root/bin/$c")" = "$(realpath "$app/$p")" ] || fail "bin/$c does not lead to $app/$p"
    if [ -n "${data[$p]:-}" ]; then
        [ -f "$root/share/handtools/${data[$p]}" ] || fail "no ${data[$p]} in share/handtools"
        [ ! -e "$app/$(basename "${data[$p]}")" ] || fail "${data[$p]} also lies beside the programs"
    fi
    app_id="example.handtools.${id[$p]}"
    entry="$root/share/applications/$app_id.desktop"
    [ -f "$entry" ] || fail "no desktop entry $app_id.desktop"
    desktop-file-validate "$entry" || fail "$entry is not valid"
    grep -qxF "Exec=\"/usr/bin/$c\"" "$entry" || fail "$entry does not start /usr/bin/$c"
    for key in Name GenericName Comment Keywords Categories Icon; do
        grep -q "^$key=." "$entry" || fail "$entry has no $key"
    done
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] \
        || fail "$entry names the icon $icon, which is not installed"
    for language in de fr es ru; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$entry" || fail "$entry has no $key[$language]"
        done
    done
    if grep -qE '^MimeType=|%[fFuU]' "$entry"; then fail "$entry takes files"; fi
    metainfo="$root/share/metainfo/$app_id.metainfo.xml"
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
        || { cat "$work/appstream.log" >&2; fail "$metainfo is not valid"; }
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "$metainfo does not launch $app_id.desktop"
    grep -qF "<binary>$c</binary>" "$metainfo" || fail "$metainfo does not provide $c"
    for language in de fr es ru; do
        grep -qF "<summary xml:lang=\"$language\">" "$metainfo" \
            || fail "$metainfo has no $language summary"
        # Each paragraph of the description in each language.
        [ "$(grep -cF "<p xml:lang=\"$language\">" "$metainfo")" = "$(grep -c "<p>" "$metainfo")" ] \
            || fail "$metainfo has not every paragraph in $language"
    done
    [ -f "$root/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no SVG icon for $p"
    [ -f "$root/share/icons/hicolor/48x48/apps/$app_id.png" ] || fail "no 48 px icon for $p"
    page="$root/share/man/man1/$c.1.gz"
    if [ "$p" != slimtag ] || [ -f "$source_dir/slimtag/slimtag.1" ]; then
        [ -f "$page" ] || fail "no man page $c.1.gz"
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page: $warnings"
    fi
done
has slimtag && { [ -x "$app/slimtag-window" ] || fail "no slimtag-window in $app"; }
[ ! -e "$root/share/handtools/codes.txt" ] || fail "the install lays share/handtools/codes.txt, a user's library"
bash "$source_dir/tests/no_runpath.sh" "$app" >/dev/null || fail "an installed program carries a RUNPATH"
found_bin=$(cd "$root/bin" && ls | sort | tr '\n' ' ')
want_bin=$(printf '%s\n' "${expected_bin[@]}" | sort | tr '\n' ' ')
[ "$found_bin" = "$want_bin" ] || fail "bin/ holds \"$found_bin\", not \"$want_bin\""

staged_manifest="$root/share/handtools/install-manifest.txt"
[ -f "$staged_manifest" ] || fail "no uninstall manifest"
if grep -qF "$stage" "$staged_manifest"; then fail "the manifest names the staging root"; fi
if grep -qP '^[^#].*\t/' "$staged_manifest"; then fail "the manifest holds an absolute path"; fi
bash "$source_dir/scripts/uninstall" --destdir "$stage" --prefix /usr >/dev/null \
    || fail "the uninstall of the staged install failed"
left=$(cd "$root" && find . -mindepth 1 | sort)
[ -z "$left" ] || fail "the uninstall left: $left"

# 1b. Installed twice into the same root: one manifest that names each path once and still
# the folders the first install made. A dry run removes nothing and names each file it would
# remove; a link the user pointed elsewhere stays, with its folder; wrong options change nothing.
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
tab=$'\t'
twice=$(grep -v '^#' "$staged_manifest" | cut -f3 | sort | uniq -d)
[ -z "$twice" ] || fail "the manifest of two installs names twice: $twice"
for folder in bin libexec/handtools share/handtools share/man/man1; do
    grep -qxF "dir$tab-$tab$folder" "$staged_manifest" \
        || fail "after a second install the manifest forgot the folder $folder"
done
for size in 16 22 24 32 48 64 128 256; do
    for p in "${programs[@]}"; do
        icon="$root/share/icons/hicolor/${size}x$size/apps/example.handtools.${id[$p]}.png"
        [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x$size" ] \
            || fail "$icon is no PNG of $size by $size pixels"
    done
done
uninstall() { bash "$source_dir/scripts/uninstall" "$@"; }
before=$(cd "$root" && find . | sort)
uninstall --destdir "$stage" --prefix /usr --dry-run >"$work/dry-run.log" \
    || fail "the dry run failed"
[ "$(cd "$root" && find . | sort)" = "$before" ] || fail "the dry run removed something"
files=$(grep -cE "^(file|link)$tab" "$staged_manifest")
[ "$(grep -cE '^uninstall: removed .*[^/]$' "$work/dry-run.log")" = "$files" ] \
    || fail "the dry run does not name the $files files it would remove"
# A relative prefix is refused though DESTDIR/PREFIX would name the install.
for wrong in "--destdir $stage/ --prefix usr" "--destdir $stage --prefix /nowhere" \
    "--destdir $stage --prefix /usr --force"; do
    # shellcheck disable=SC2086 # the options are words
    if uninstall $wrong >"$work/wrong.log" 2>&1; then
        fail "the uninstall took $wrong"
    fi
    [ "$(cd "$root" && find . | sort)" = "$before" ] || fail "the uninstall with $wrong removed something"
done
mine="$root/bin/${command[${programs[0]}]}"
ln -sfn elsewhere "$mine"
# A file of the user's that ls hides keeps its folder too.
echo mine >"$root/share/man/.notes"
uninstall --destdir "$stage" --prefix /usr >/dev/null || fail "the uninstall after two installs failed"
left=$(cd "$root" && find . -mindepth 1 | sort)
[ "$left" = "$(printf '%s\n' ./bin "./bin/${command[${programs[0]}]}" ./share ./share/man \
    ./share/man/.notes | sort)" ] || fail "the uninstall after two installs left: $left"
rm -rf "${root:?}"/*

# 2. The uninstall keeps what the user changed and touches nothing outside the prefix. A folder
# the user made files in stays with them. A path that has become a FIFO is kept and never read
# (a read would wait for a writer for ever), and the uninstall names what it left.
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
echo "# mine" >>"$root/share/handtools/install-manifest.txt.keep" # a file of the user's
changed="$root/share/metainfo/example.handtools.${id[${programs[0]}]}.metainfo.xml"
echo "<!-- edited -->" >>"$changed"
fifo="$root/share/man/man1/${command[${programs[0]}]}.1.gz"
rm "$fifo" && mkfifo "$fifo"
echo precious >"$stage/outside"
mkdir "$stage/elsewhere" && echo precious >"$stage/elsewhere/victim"
ln -s ../../elsewhere "$root/share/escape"
# A folder beside the prefix whose name starts with the prefix's own.
mkdir "$stage/usr-other" && echo precious >"$stage/usr-other/victim"
ln -s ../../usr-other "$root/share/sibling"
sum=$(sha256sum <"$stage/outside" | cut -d' ' -f1)
printf 'file\t%s\t%s\n' "$sum" ../outside "$sum" share/escape/victim "$sum" /outside \
    "$sum" share/sibling/victim >>"$staged_manifest"
uninstall_status=0
timeout 60 bash "$source_dir/scripts/uninstall" --destdir "$stage" --prefix /usr \
    >"$work/uninstall.log" 2>&1 || uninstall_status=$?
[ "$uninstall_status" != 124 ] || fail "the uninstall hangs on a FIFO"
[ "$uninstall_status" != 0 ] || fail "the uninstall took paths outside the prefix without a word"
[ "$(grep -c refusing "$work/uninstall.log")" = 4 ] || fail "the uninstall did not refuse four paths"
[ -f "$stage/outside" ] && [ -f "$stage/elsewhere/victim" ] && [ -f "$stage/usr-other/victim" ] \
    || fail "the uninstall removed a file outside the prefix"
[ -f "$changed" ] || fail "the uninstall removed a file the user changed"
[ -p "$fifo" ] || fail "the uninstall removed the FIFO"
grep -qxF "uninstall: keeping $fifo: it is no longer a regular file but a fifo" "$work/uninstall.log" \
    || fail "the uninstall does not say why it kept the FIFO: $(cat "$work/uninstall.log")"
grep -qxF "  $changed" "$work/uninstall.log" || fail "the uninstall does not list what it left"
left=$(cd "$root" && find . -type f -o -type p | sort)
[ "$left" = "$(printf '%s\n' ./share/handtools/install-manifest.txt.keep "./${changed#"$root/"}" \
    "./${fifo#"$root/"}" | sort)" ] || fail "the uninstall left: $left"

# 3. A real install into a temporary prefix, each program asked what its window shows once it is
# up, through its command in bin/ and once the tree has moved.
prefix="$work/prefix"
config="$work/config"
mkdir -p "$config" "$work/data"
cmake --install "$build" --prefix "$prefix" >/dev/null
report() { # prefix, command[, language[, locale]]
    (cd / && env -u DISPLAY XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$work/data" \
        LANGUAGE="${3:-en}" LC_ALL="${4:-C.UTF-8}" \
        QT_QPA_PLATFORM=offscreen HANDTOOLS_REPORT_AND_QUIT=1 "$1/bin/$2" 2>/dev/null)
}
expect() { # prefix, program, line the report must hold[, language[, locale]]
    local out
    out=$(report "$1" "${command[$2]}" "${4:-}" "${5:-}")
    grep -qxF -- "$3" <<<"$out" || fail "$2 in $1 (${4:-en}) reports \"$out\", not \"$3\""
}
check_programs() { # prefix
    for p in "${programs[@]}"; do
        case $p in
            # The installed translations, found from the program's folder.
            launcher)
                expect "$1" launcher "window Form1: Launcher"
                expect "$1" launcher "window Form1: Startleiste" de
                # LC_ALL=C asks for the source texts, whatever the session's LANGUAGE.
                expect "$1" launcher "window Form1: Launcher" de C
                expect "$1" launcher "window Form1: Панель запуска" ru
                for language in de fr es ru; do
                    [ -f "$1/share/handtools/translations/handtools_$language.qm" ] \
                        || fail "no $language translation in $1"
                done ;;
            # "black" is the colour table's name for #000000.
            tintwell) expect "$1" tintwell "  text Text1: black" ;;
            stylarc) expect "$1" stylarc "window Form1: Stylarc" ;;
            slimtag) expect "$1" slimtag "window frmMain: Slimtag" ;;
            glyphory)
                entries=$(grep -c '' "$1/share/handtools/chars.txt")
                expect "$1" glyphory "  list List1: $entries" ;;
            snipdeck)
                # Every record but the first starts at a line that is exactly "%".
                records=$(($(grep -c $'^%\r$' "$1/share/handtools/starter/codes.txt") + 1))
                expect "$1" snipdeck "window Form1: Snipdeck, $records snippets loaded."
                expect "$1" snipdeck "window Form1: Snipdeck, $records extraits chargés." fr ;;
        esac
    done
}
check_programs "$prefix"
mv "$prefix" "$work/moved"
check_programs "$work/moved"
mv "$work/moved" "$prefix"

# 4. Under a real display, the installed launcher's icons start the installed tools.
source "$source_dir/common/testing/display.sh"
start_x_server "$work" 800x600x24 || fail "no X server"
xvfb=$x_server_pid
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
mkdir -m 700 "$work/runtime"
mkdir "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=xcb "$prefix/bin/handtools" &
bar=$!
# The window class is the command's name.
if ! wait_for_window Launcher handtools >/dev/null; then
    if kill -0 "$xvfb" 2>/dev/null; then
        xdpyinfo >/dev/null && echo "install check: the X server on $DISPLAY takes connections" >&2
        ss -xlp | grep "X11-unix/X${DISPLAY#:} " >&2
    else
        echo "install check: the X server on $DISPLAY has ended" >&2
    fi
    cat "$work/xvfb.log" >&2
    fail "the installed launcher shows no bar"
fi
wait_for_visible Launcher >/dev/null || fail "the installed bar is not viewable"
# Icon centres on the bar at (0, 0), pixels.
declare -A x=([tintwell]=68 [stylarc]=105 [snipdeck]=142 [slimtag]=180 [glyphory]=217)
declare -A title=([tintwell]=Tintwell [stylarc]=Stylarc [snipdeck]="Snipdeck, " [slimtag]=Slimtag
    [glyphory]=Glyphory)
for p in "${programs[@]}"; do
    [ -n "${x[$p]:-}" ] || continue
    xdotool mousemove "${x[$p]}" 21 click 1
    found=""
    for _ in $(seq 100); do
        if xwininfo -root -tree | grep -q "\"${title[$p]}[^\"]*\": (\"$p\""; then found=yes; break; fi
        sleep 0.1
    done
    if [ -z "$found" ]; then
        for pid in $(started_here); do echo "running: $pid $(readlink /proc/$pid/exe)" >&2; done
        xwininfo -root -tree | grep '"' >&2
        fail "the $p icon started no $p window"
    fi
    # The tool and what it started, but not the bar; gone before the next click, so that no
    # window of theirs is left over the bar to take it.
    for pid in $(started_here); do
        [ "$pid" = "$bar" ] && continue
        kill "$pid" 2>/dev/null || true
        wait_for_exit "$pid" || fail "$(readlink "/proc/$pid/exe") did not end"
    done
    for _ in $(seq 50); do
        xwininfo -root -tree | grep -q "(\"$p\"" || break
        sleep 0.1
    done
done
end_children "$bar"
wait "$bar" 2>/dev/null || true

# 5. A user who may not write the install adds a snippet: it goes into a library of the user's
# own, made from the starter, and the installed starter stays as it was. Only root can start a
# program as another user; the check says so when it cannot.
if has snipdeck && [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
    user="$work/user"
    mkdir -p "$user/config" "$user/data" "$user/runtime"
    chmod 700 "$user/runtime"
    # The X server's cookie, as the user's own: the server turns away a client without it.
    cp "$XAUTHORITY" "$user/Xauthority"
    chown -R nobody "$user"
    chmod 755 "$work"
    starter="$prefix/share/handtools/starter/codes.txt"
    starter_sum=$(sha256sum <"$starter")
    records=$(($(grep -c $'^%\r$' "$starter") + 1))
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
        env HOME="$user" XAUTHORITY="$user/Xauthority" XDG_CONFIG_HOME="$user/config" \
        XDG_DATA_HOME="$user/data" XDG_RUNTIME_DIR="$user/runtime" QT_QPA_PLATFORM=xcb \
        "$prefix/bin/snipdeck" 2>/dev/null &
    caption="Snipdeck, $records snippets loaded."
    wait_for_visible "$caption" >/dev/null || fail "snipdeck as nobody shows no \"$caption\""
    focus_window "$caption" || fail "snipdeck as nobody takes no focus"
    read -r x y _ < <(client_area "$(visible_window "$caption")")
    xdotool mousemove $((x + 363)) $((y + 334)) click 1 # Add a snippet...
    focus_window "Add a snippet..." || fail "no add-snippet dialog for nobody"
    xdotool type "Added by nobody"
    xdotool key Tab; xdotool type "<p>"; xdotool key Tab; xdotool type "A note."
    xdotool key Tab; xdotool type "<b>mine</b>"
    xdotool key alt+a
    focus_window Snipdeck || fail "no message after nobody's Add"
    xdotool key Return
    own="$user/data/handtools/codes.txt"
    added() { [ -f "$own" ] && grep -q "^<b>mine</b>" "$own"; }
    eventually added || fail "nobody's snippet is not in $own"
    [ "$(stat -c %U "$own")" = nobody ] || fail "$own is not nobody's"
    [ "$(sha256sum <"$starter")" = "$starter_sum" ] || fail "nobody's Add changed the starter"
    for pid in $(started_here); do kill "$pid" 2>/dev/null || true; done
else
    echo "install check: skipped: the Add of a user who may not write the install (only root starts a program as another user)"
fi

# 6. The user's own library and settings through an install, a second install (an upgrade) and
# an uninstall, byte for byte, in the two layouts a user has: PREFIX=~/.local with the default
# XDG folders, where the install's data folder is the user's own, and the system prefix (staged).
# The upgrade and the uninstall each meet a manifest of an earlier layout that listed the
# user's library as the starter.
home="$work/home-of-a-user"
library="$home/.local/share/handtools/codes.txt"
settings="$home/.config/handtools/Launcher.ini"
mkdir -p "$(dirname "$library")" "$(dirname "$settings")"
printf 'Mine\r\n<p>\r\nA note.\r\n<b>mine</b>\r\n%%\r\nAlso mine\r\n\r\n\r\n<i>too</i>\r\n' >"$library"
printf '[WindowPos]\r\nLeft=7440\r\n' >"$settings"
sums() { sha256sum "$library" "$settings" 2>&1; }
want=$(sums)
as_user() { env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$@"; }
earlier_layout() { # manifest: the line an earlier install wrote for its starter
    printf 'file\t%s\tshare/handtools/codes.txt\n' "$(sha256sum <"$library" | cut -d' ' -f1)" >>"$1"
}
for layout in "$home/.local:" "/usr:$work/system"; do
    prefix=${layout%%:*} destdir=${layout#*:}
    tree="$destdir$prefix"
    for round in install upgrade; do
        [ "$round" = upgrade ] && earlier_layout "$tree/share/handtools/install-manifest.txt"
        as_user DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >/dev/null
        [ "$(sums)" = "$want" ] || fail "$round into $prefix changed the user's files: $(sums)"
        if grep -q $'\tshare/handtools/codes.txt$' "$tree/share/handtools/install-manifest.txt"; then
            fail "the manifest of the $round into $prefix lists share/handtools/codes.txt"
        fi
    done
    if has snipdeck; then
        out=$(cd / && as_user QT_QPA_PLATFORM=offscreen HANDTOOLS_REPORT_AND_QUIT=1 \
            "$tree/bin/snipdeck" 2>/dev/null)
        grep -qxF "window Form1: Snipdeck, 2 snippets loaded." <<<"$out" \
            || fail "snipdeck in $prefix does not read the user's library: $out"
    fi
    earlier_layout "$tree/share/handtools/install-manifest.txt"
    as_user bash "$source_dir/scripts/uninstall" --prefix "$prefix" ${destdir:+--destdir "$destdir"} \
        >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "the uninstall from $prefix failed"; }
    [ "$(sums)" = "$want" ] || fail "the uninstall from $prefix changed the user's files: $(sums)"
    [ ! -e "$tree/bin/handtools" ] || fail "the uninstall from $prefix left the commands"
done

echo "install check: ${#programs[@]} programs staged, installed, moved, started and removed"
