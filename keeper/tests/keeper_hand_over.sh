#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The keeper's hand-over file, without a display to serve on: it is deleted once read, so the
# text never lies about, and a symbolic link in its place is neither followed nor deleted.
#   keeper_hand_over.sh KEEPER
set -euo pipefail
keeper=$1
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
echo "keeper hand-over: read once and deleted, a link left alone"
