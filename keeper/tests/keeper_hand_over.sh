#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The keeper's hand-over file, without a display to serve on: it is deleted once read, so the
# text never lies about, and a symbolic link in its place is neither followed nor deleted. Then,
# on an X server of its own, a tool that ended before its keeper looked: the clipboard its window
# owned is nobody's, and the keeper takes it.
#   keeper_hand_over.sh KEEPER
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
keeper=$1
if [ "${2:-}" = --on-display ]; then
    fail() { echo "keeper hand-over: $*" >&2; exit 1; }
    text="$XDG_RUNTIME_DIR/text"
    printf 'left by a tool' >"$text"
    # A window id that owns nothing: the tool's window, gone.
    "$keeper" "$text" 0x3a00005 &
    keeper_pid=$!
    trap 'end_children "$keeper_pid" 2>/dev/null || true' EXIT
    wait_for_clipboard 'left by a tool' \
        || fail "the keeper did not take a clipboard nobody owns: \"$(clipboard_text)\""
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "keeper hand-over: $*" >&2; exit 1; }
run_keeper() { env -u DISPLAY -u WAYLAND_DISPLAY "$keeper" "$@"; }

printf 'copied text' >"$work/text"
chmod 600 "$work/text"
run_keeper "$work/text" || true
[ ! -e "$work/text" ] || fail "the hand-over file is still there once read"

printf 'mine' >"$work/target"
ln -s target "$work/link"
if run_keeper "$work/link"; then fail "a link was taken as the hand-over file"; fi
[ -L "$work/link" ] || fail "the link given as the hand-over file was deleted"
[ "$(cat "$work/target")" = mine ] || fail "the file behind the link was changed"
on_display 320x240x24 bash "$0" "$keeper" --on-display
echo "keeper hand-over: read once and deleted, a link left alone, a clipboard nobody owns taken"
