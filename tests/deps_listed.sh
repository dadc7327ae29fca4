#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A clean machine has only what scripts/install-deps installs: every program the shell tests
# drive comes from a package that it lists. Each row is a program and the package that brings
# it; a row whose program no test runs any more fails too, so the table follows the tests.
#   deps_listed.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
listed=$(sed -n '/^packages=(/,/^)/p' "$source_dir/scripts/install-deps")
scripts=$(find "$source_dir" -path "$source_dir/build*" -prune -o -name '*.sh' -print)
status=0
while read -r program package; do
    # shellcheck disable=SC2086 # one word per script path
    if ! grep -qwF -- "$program" $scripts; then
        echo "deps listed: no test runs $program any more" >&2
        status=1
    fi
    if ! grep -qE "(^|[ (])$package( |$)" <<<"$listed"; then
        echo "deps listed: the tests run $program, but install-deps does not list $package" >&2
        status=1
    fi
done <<'TABLE'
Xvfb xvfb
xauth xauth
xdotool xdotool
xclip xclip
xwininfo x11-utils
import imagemagick
desktop-file-validate desktop-file-utils
appstreamcli appstream
man man-db
openbox openbox
weston weston
TABLE
exit $status
