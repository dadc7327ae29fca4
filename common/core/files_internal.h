// SPDX-License-Identifier: MIT
// What the parts of the file layer (files.h) share: names beside a target, temporary files and
// their rename, the refusals, and the write into a file in place. Not for use outside it.
#pragma once

#include "files.h"
#include "posix_io.h"
#include "status.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

namespace common::files::detail {

using posix::FileDescriptor;

// The folder part of a path as open(2) takes it ("." for a bare name).
std::string folder_of(const std::string &path);
std::string name_of(const std::string &path);

// A folder in a file's place in the system's words; anything else that is no regular file
// is refused, never opened for writing.
Status refusal_of(const std::string &path, mode_t mode);
Status refusal_if_not_regular(const std::string &path, int fd);
Status too_large(const std::string &path, std::size_t limit);
// Clears the O_NONBLOCK that a file was opened with so as not to wait on a FIFO; gives errno.
int clear_nonblocking(int fd);

// A new file beside `target` that no other program uses; never follows a link.
FileDescriptor create_temporary(const std::string &stem, mode_t mode, std::string &temporary);
std::string temporary_stem(const std::string &target, const std::string &tag);
// Closes the written temporary file and renames it over `target` (a link standing there is
// replaced, never followed); on a failure the temporary file is unlinked. Gives errno.
int rename_temporary(FileDescriptor &fd, const std::string &temporary, const std::string &target);
// Closes and unlinks a temporary file given up, and gives `status`.
Status drop_temporary(FileDescriptor &fd, const std::string &temporary, Status status);
// The rename is an entry in the folder: synced, so the new name survives a power cut.
int sync_folder(const std::string &path);
// The user's runtime folder: private to the user, and gone at the end of the session.
std::optional<std::string> runtime_folder();

// The bytes a write into a file puts there: a text in memory, or the first `length` bytes
// of a file of their own (a streamed replacement's).
struct Bytes {
    std::string_view text;
    int fd = -1;
    std::size_t length = 0;

    Bytes(std::string_view in_memory)
        : text(in_memory)
        , length(in_memory.size())
    {
    }
    Bytes(int file, std::size_t size)
        : fd(file)
        , length(size)
    {
    }
    std::size_t size() const { return length; }
};

// Writes straight into the file, once the text is complete: for targets that a rename would
// replace by something else. A regular file ends either rewritten or as it was.
Status write_into(const std::string &path, const Bytes &bytes, const WriteOptions &options);

enum class Outcome { written, not_replaceable };

// Makes the temporary file in the target's folder, with the target's owner and permissions.
// `not_replaceable` means that a rename would lose something the user has, and nothing was
// made.
Status open_temporary(const std::string &target, const struct stat *existing,
    const WriteOptions &options, FileDescriptor &fd, std::string &temporary, Outcome &outcome);

// Syncs, closes and renames the written temporary file over the target.
Status install_temporary(const std::string &target, bool existing, const WriteOptions &options,
    FileDescriptor &fd, const std::string &temporary);

// How replace_file goes about `path`: by a rename of a temporary file over `target`, or
// (where that would lose something, or for a stream) by writing into the file.
enum class Route { beside, into, refused };

Route route_for(const std::string &path, const WriteOptions &options, std::string &target,
    struct stat &st, bool &exists, Status &status);

}
