#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writing into a file on a full disk, where no temporary file can replace it (other hard links,
# a read-only folder): the file ends either compacted or byte for byte as it was, and the
# failure names the file and "No space left on device". On a tmpfs the room is reserved before
# the first byte changes; on ext2, which cannot reserve, a copy of the original in the runtime
# folder puts it back. Needs root to mount the file systems; slimtag itself runs as an
# unprivileged user, since root could make the temporary file in a read-only folder.
#   in_place_full_disk.sh SLIMTAG
set -uo pipefail
built=${1:?}
skip() { echo "skipped: $1"; exit 77; }
[ "$(id -u)" = 0 ] || skip "mounting a small file system needs root"
user=nobody group=$(id -gn nobody 2>/dev/null) || skip "no user nobody"
command -v setpriv >/dev/null || skip "no setpriv"
as_user() { setpriv --reuid="$user" --regid="$group" --clear-groups -- "$@"; }

work=$(mktemp -d)
chmod 755 "$work"
mounts=()
cleanup() {
    for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
# A copy the user can reach: the build tree may lie in a folder that only its owner enters. The
# batch run needs nothing beside it.
slimtag="$work/slimtag"
cp "$built" "$slimtag"
chmod 755 "$slimtag"
as_user test -x "$slimtag" || skip "$slimtag cannot be run by $user"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Pages of 4096 bytes: "long" loses one space and gains the final CR LF (one byte longer),
# "short" loses 100 spaces; "sparse" is a hole of 8192 bytes behind a short text, shorter too.
make_pages() { # folder
    { printf 'a  b'; head -c 4092 /dev/zero | tr '\0' 'x'; } >"$1/long.html"
    { for _ in $(seq 100); do printf 'a  '; done; head -c 3796 /dev/zero | tr '\0' 'x'; } >"$1/short.html"
    { printf 'a     b'; } >"$1/sparse.html"
    truncate -s 8192 "$1/sparse.html"
}

# Runs slimtag on one page and checks the outcome: "fails" (exit 1, the message, the file as
# it was) or "compacts" (exit 0, the file compacted as on a roomy disk).
check() { # page expected runtime_folder what
    local page=$1 expected=$2 runtime=$3 what=$4
    cp --sparse=always "$page" "$work/before"
    local err status
    err=$(as_user env XDG_RUNTIME_DIR="$runtime" "$slimtag" --line-breaks=keep --pair-spaces=yes \
        --tag-spaces=no -- "$page" 2>&1)
    status=$?
    if [ "$expected" = fails ]; then
        [ $status = 1 ] || fail "$what: exit $status, not 1"
        case $err in "slimtag: $page: No space left on device"*) ;; *) fail "$what: message '$err'" ;; esac
        cmp -s "$page" "$work/before" || fail "$what: the file changed"
    else
        [ $status = 0 ] || fail "$what: exit $status ($err)"
        "$slimtag" --line-breaks=keep --pair-spaces=yes --tag-spaces=no - <"$work/before" >"$work/want"
        cmp -s "$page" "$work/want" || fail "$what: not compacted as expected"
    fi
    echo "ok: $what ($expected)"
}

fill() { # mount point
    dd if=/dev/zero of="$1/filler" bs=1k 2>/dev/null
    sync "$1/filler" 2>/dev/null || true
}

# A folder on a small file system with linked pages and read-only pages, owned by the user.
prepare() { # mount point
    mkdir "$1/linked" "$1/readonly"
    make_pages "$1/linked"
    for p in long short sparse; do ln "$1/linked/$p.html" "$1/linked/$p-other-name.html"; done
    make_pages "$1/readonly"
    chown -R "$user:$group" "$1/linked" "$1/readonly"
    chmod 555 "$1/readonly"
}

run_cases() { # mount point runtime_folder label
    local m=$1 runtime=$2 label=$3
    for kind in linked readonly; do
        check "$m/$kind/long.html" fails "$runtime" "$label, $kind, longer"
        check "$m/$kind/sparse.html" fails "$runtime" "$label, $kind, sparse and shorter"
        check "$m/$kind/short.html" compacts "$runtime" "$label, $kind, shorter"
    done
}

# The user's runtime folder, a roomy one and one too small for a copy.
runtime="$work/runtime" small_runtime="$work/small-runtime"
mkdir "$runtime" "$small_runtime"
mount -t tmpfs -o size=1m,mode=700 tmpfs "$runtime" && mounts+=("$runtime") || skip "cannot mount a tmpfs"
mount -t tmpfs -o size=4k,mode=700 tmpfs "$small_runtime" && mounts+=("$small_runtime")
chown "$user:$group" "$runtime" "$small_runtime"

# tmpfs: the room is reserved first.
mkdir "$work/tmpfs"
mount -t tmpfs -o size=1m tmpfs "$work/tmpfs" && mounts+=("$work/tmpfs")
prepare "$work/tmpfs"
fill "$work/tmpfs"
run_cases "$work/tmpfs" "$runtime" tmpfs

# ext2 cannot reserve: the copy in the runtime folder is the guard.
if command -v mkfs.ext2 >/dev/null && truncate -s 2M "$work/ext2.img" && mkfs.ext2 -q -F "$work/ext2.img" \
    && mkdir "$work/ext2" && mount -o loop "$work/ext2.img" "$work/ext2" 2>/dev/null; then
    mounts=("$work/ext2" "${mounts[@]}")
    prepare "$work/ext2"
    fill "$work/ext2"
    run_cases "$work/ext2" "$runtime" "ext2, copy kept"
    # No room for the copy, or no runtime folder: nothing is changed.
    check "$work/ext2/linked/long.html" fails "$small_runtime" "ext2, runtime folder too small"
    check "$work/ext2/linked/long.html" fails "" "ext2, no runtime folder"
    [ -z "$(ls -A "$runtime")" ] || fail "copies left in the runtime folder: $(ls -A "$runtime")"
else
    echo "skipped: ext2 on a loop device (no mkfs.ext2 or loop devices)"
fi

[ $failures = 0 ]
