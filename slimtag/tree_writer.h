// SPDX-License-Identifier: MIT
// The output folder of a folder run, written the way cp writes a copy: every file is made new
// (an old file or link in its place is removed first, so nothing is written through it). Each
// file is synced once it is finished, its sync in flight with the others' (UnsyncedFile, handed
// to a common::posix::SyncBatch) rather than each thread waiting for its files one by one; the
// run syncs the folders it wrote into at the end. It waits for its own files only, never for
// what other programs left unwritten on the same file system.
#pragma once

#include "common/core/posix_io.h"
#include "common/core/status.h"

#include <string>
#include <string_view>

#include <sys/types.h>

namespace slimtag {

// The file a result or copy comes from, so that the output never replaces it.
struct SourceFile {
    std::string_view path;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0644; // its permissions, which the new file takes (less the umask)
};

// A new file whose bytes all went in, still open until its sync: made here by sync(), or
// elsewhere, whose outcome new_file_synced() then takes. A file that fails there is removed.
struct UnsyncedFile {
    std::string target;
    common::posix::FileDescriptor file;

    common::Status sync();
};
common::Status new_file_synced(const std::string &target, int error);

// `path` and the folders above it, where missing.
common::Status make_folder(const std::string &path);

// A new file at `target` holding `text`.
common::Status write_new_file(
    const std::string &target, std::string_view text, const SourceFile &source);

// The same in steps, for a text written as it is made: the new file, open in `out`...
common::Status create_new_file(
    const std::string &target, const SourceFile &source, common::posix::FileDescriptor &out);
// ... and, once its bytes went in with `failure` (0 for none), synced and closed; a failed file
// is removed. With `later`, a file whose bytes all went in is handed there to be synced.
common::Status finish_new_file(const std::string &target, common::posix::FileDescriptor &out,
    int failure, UnsyncedFile *later = nullptr);

// A new file at `target` with the bytes of `source`, copied by the kernel where it can; synced,
// or with `later` handed there to be.
common::Status copy_new_file(
    const std::string &source, const std::string &target, UnsyncedFile *later = nullptr);

// A new symbolic link at `target` with the text of the link `source`.
common::Status copy_link(const std::string &source, const std::string &target);

}
