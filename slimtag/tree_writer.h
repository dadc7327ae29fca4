// SPDX-License-Identifier: MIT
// The output folder of a folder run, written the way cp writes a copy: every file is made new
// (an old file or link in its place is removed first, so nothing is written through it). Each
// file is synced as it is finished, on the thread that wrote it, and the run syncs the folders
// it wrote into at the end: the run waits for its own files only, never for what other
// programs left unwritten on the same file system.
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

// `path` and the folders above it, where missing.
common::Status make_folder(const std::string &path);

// A new file at `target` holding `text`.
common::Status write_new_file(
    const std::string &target, std::string_view text, const SourceFile &source);

// The same in steps, for a text written as it is made: the new file, open in `out`...
common::Status create_new_file(
    const std::string &target, const SourceFile &source, common::posix::FileDescriptor &out);
// ... and, once its bytes went in with `failure` (0 for none), closed; a failed file is removed.
common::Status finish_new_file(
    const std::string &target, common::posix::FileDescriptor &out, int failure);

// A new file at `target` with the bytes of `source`, copied by the kernel where it can.
common::Status copy_new_file(const std::string &source, const std::string &target);

// A new symbolic link at `target` with the text of the link `source`.
common::Status copy_link(const std::string &source, const std::string &target);

}
