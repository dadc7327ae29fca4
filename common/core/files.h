// SPDX-License-Identifier: MIT
// The suite's file layer: every file a tool writes or reads goes through these.
//
// Writing a user's file (replace_file): the whole text goes to a temporary file in the target's
// folder, is synced and renamed over the target with its owner and permissions, and the folder
// is synced, so the target is never half written and the new name survives a power cut. A
// symbolic link is kept and its target replaced. Where a rename would lose something (the file
// has other hard links, or its folder takes no new file) the text is written into the file
// instead, once it is complete: the room is reserved first, so a full disk fails before a byte
// changes, and where a file system cannot reserve room a copy of the original is kept in the
// user's runtime folder and put back on a failure. A target that is not a regular file is
// refused. On any failure the old file is what it was and no temporary file is left.
//
// A tool's own file (write_private_file) is made fresh, mode 0600, and renamed over its name:
// whatever stands there, a link included, is replaced and never followed.
//
// An append (append_to_file) holds an exclusive lock over reading the file's end and writing
// the new bytes, and cuts the file back to its old length when the write fails part-way.
//
// Readers (read_file) take regular files only, never block on a FIFO, and stop at a cap.
//
// A file can also be read and replaced in parts (open_to_read, Replacement), by the same rules,
// for a program whose memory must not grow with the file.
#pragma once

#include "posix_io.h"
#include "status.h"
#include "sync_batch.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace common::files {

// The most a data file (colors.txt, chars.txt, codes.txt) may hold: far beyond any real one,
// and small enough that reading and decoding it stays in memory.
inline constexpr std::size_t data_file_limit = std::size_t(64) << 20;

struct WriteOptions {
    // Devices and FIFOs are written as a stream, as a command-line program writes to them;
    // otherwise a target that is not a regular file is refused.
    bool streams = false;
    // A new file is synced before its name is made. The compactor leaves this off for its
    // outputs, as its own rule was: a new output lost to a power cut is made again from its input.
    bool sync_new_file = true;
    // The temporary file is ".<name>.<tag>-XXXXXXXX" beside the target.
    std::string temporary_tag = "handtools";
};

Status replace_file(
    const std::string &path, std::string_view bytes, const WriteOptions &options = {});

Status write_private_file(const std::string &path, std::string_view bytes);

// Runs `work` holding the lock that append_to_file takes on the file at `path` (no lock where
// there is no file). A change that replaces the whole file made under it keeps an append that
// waited on the lock from writing into the file it replaced: the append then finds the new one.
Status while_locked(const std::string &path, const std::function<Status()> &work);

// Makes the file at `path` holding `bytes` unless a file stands there already (`created` then
// stays false, and that is no failure). It is written and synced under a temporary name beside
// it and linked in, so no reader meets it half made and a file that another writer made at the
// same moment is never replaced; from before its name appears until `then` has run, it holds
// the lock that append_to_file and while_locked take.
Status create_file(const std::string &path, std::string_view bytes, bool &created,
    const std::function<Status()> &then);

// `make_bytes` gets the file's present bytes (empty for a new or empty file) and `exists`, and
// gives what to append; it runs under the lock. A file that may be written but not read is
// refused, since the new bytes could not be fitted to its end.
Status append_to_file(const std::string &path,
    const std::function<std::string(std::string_view existing, bool exists)> &make_bytes,
    std::size_t limit = data_file_limit);

// The refusal of something that is not a regular file ("is a FIFO, not a regular file"; a
// folder in the system's words), as every reader and writer here gives it.
Status not_regular(const std::string &path, mode_t mode);

// Replaces `bytes` with the whole file. A file past `limit` is refused with a message.
Status read_file(const std::string &path, std::string &bytes, std::size_t limit = data_file_limit);

// Opens a file for a read in parts (posix::read_some), refusing what read_file refuses, in the
// same words; `st` gets its status. No cap: the reader holds a part at a time.
Status open_to_read(const std::string &path, posix::FileDescriptor &fd, struct stat &st);

// replace_file for bytes that come in parts: begin(), write() as often as needed, finish().
// The bytes go to a temporary file beside the target, which finish() syncs and renames; to a
// device or FIFO (with `streams`) straight away; and where a rename would lose something, they
// wait (in memory while they are few, else in an unnamed file of their own) until finish()
// writes them into the target, once they are complete. A
// replacement not finished (a failure, or one given up) leaves the target as it was and no
// file behind.
class Replacement {
public:
    explicit Replacement(std::string path, WriteOptions options = {});
    ~Replacement();
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    Status begin();
    Status write(std::string_view bytes);
    Status finish();

private:
    enum class Way { beside, into, stream };
    Status spool();
    Status spool_to_file();
    void give_up();

    std::string path;
    WriteOptions options;
    std::string target; // the file a rename replaces: links followed
    std::string temporary; // the temporary file's name, while it has one
    struct stat existing { };
    bool exists = false;
    Way way = Way::beside;
    posix::FileDescriptor fd;
    std::string waiting; // the bytes of a write into the file, while they are few
    std::size_t size = 0;
};

// An unnamed temporary file (O_TMPFILE, mode 0600) holding `bytes`, open to read and write and
// gone once closed: for bytes that must wait, or be read twice, where memory should not hold
// them. Made in the user's runtime folder (not for `unbounded` bytes, for which that small
// folder has no room), else $TMPDIR or /tmp, else in the folder `beside` (none where empty): the
// first that takes the bytes. 0 or the errno of the last place tried.
[[nodiscard]] int open_unnamed_file(posix::FileDescriptor &fd, std::string_view bytes,
    const std::string &beside = {}, bool unbounded = false);

// Syncs a folder's entries: new names in it survive a power cut.
Status sync_folder_entries(const std::string &folder);
// The same for many folders, their syncs in flight together in `batch` where it takes them: a
// status for each, in their order.
std::vector<Status> sync_folders_entries(
    const std::vector<std::string> &folders, posix::SyncBatch &batch);

}
