#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails on an #include whose own path steps out of the include path: "../" or "./" is resolved
# from the including file's folder and an absolute path from the file system's root, so either
# reaches a layer above or a tool beside past the folders handtools_layer gives a library.
#   path_includes.sh FOLDER_OR_FILE...
# A folder is searched for C++ sources (build folders and .git skipped); a file is read as one.
set -euo pipefail
escaping='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](/|([^">]*/)?\.\.?/)'
found=0 checked=0
check() {
    checked=$((checked + 1))
    local hits
    if hits=$(grep -nE "$escaping" "$1"); then
        while IFS= read -r hit; do
            echo "path_includes: $1:$hit" >&2
            found=$((found + 1))
        done <<<"$hits"
    fi
}
for place in "$@"; do
    if [ -f "$place" ]; then
        check "$place"
        continue
    fi
    while IFS= read -r -d '' file; do
        check "$file"
    done < <(find "$place" \( -name 'build*' -o -name .git \) -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -print0)
done
[ "$checked" -gt 0 ] || { echo "path_includes: no source under $*" >&2; exit 1; }
[ "$found" = 0 ] || { echo "path_includes: $found include(s) step out of the include path" >&2; exit 1; }
echo "path_includes: $checked files, every include within the include path"
