#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every man page of the suite formats without a warning from man or groff and has the sections a
# reader looks for.
#   man_pages.sh PAGE.1...
set -euo pipefail
[ $# -gt 0 ] || { echo "man pages: none given" >&2; exit 1; }
status=0
for page in "$@"; do
    # A fixed width and locale, so a warning about a line that does not fit shows everywhere.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || {
        echo "$page: man failed" >&2; status=1; }
    [ -z "$warnings" ] || { echo "$page: $warnings" >&2; status=1; }
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES EXAMPLES; do
        grep -qx "\.SH $section" "$page" || { echo "$page: no $section section" >&2; status=1; }
    done
done
exit $status
