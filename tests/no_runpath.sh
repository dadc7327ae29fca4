#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails on any ELF file under the folders that carries a RUNPATH or an RPATH: the programs link
# system libraries only, and an empty entry (as CMake pads the build tree's) is the current
# folder to the dynamic loader, so a program run inside a downloaded site could load a library
# planted there.
#   no_runpath.sh FOLDER...
set -euo pipefail
found=0 checked=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    checked=$((checked + 1))
    if entries=$(readelf -d "$file" | grep -E '\((RUNPATH|RPATH)\)'); then
        echo "no_runpath: $file carries $(sed -E 's/.*\((RUNPATH|RPATH)\) */\1 /' <<<"$entries")" >&2
        found=1
    fi
done < <(find "$@" -type f -print0)
[ "$checked" -gt 0 ] || { echo "no_runpath: no ELF file under $*" >&2; exit 1; }
[ "$found" = 0 ] || exit 1
echo "no_runpath: $checked ELF files, none with a RUNPATH or RPATH"
