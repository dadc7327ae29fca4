// SPDX-License-Identifier: MIT
// The one POSIX layer under the suite's file code: a descriptor that closes itself, and the
// read and write loops that go on after a short transfer or an interrupted call. The loops give
// 0 or the errno of the failure. Standard library only.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace common::posix {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) noexcept
        : fd(descriptor)
    {
    }
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor &&other) noexcept
        : fd(other.release())
    {
    }
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const noexcept { return fd; }
    bool valid() const noexcept { return fd >= 0; }
    int release() noexcept
    {
        const int kept = fd;
        fd = -1;
        return kept;
    }
    void reset(int other = -1) noexcept;
    // Closes now and says how it went: a file system may report a failed write only here.
    [[nodiscard]] int close() noexcept;

private:
    int fd = -1;
};

inline constexpr std::size_t no_limit = std::numeric_limits<std::size_t>::max();

// Appends the rest of the file to `out`; EFBIG once it holds more than `limit` bytes. `room`
// bytes of capacity are kept free past the end, for a caller that grows the text in place.
[[nodiscard]] int read_all(
    int fd, std::string &out, std::size_t limit = no_limit, std::size_t room = 0);

// Reads up to `room` bytes into `into` (fewer near the end or from a pipe); `got` is 0 at the end.
[[nodiscard]] int read_some(int fd, char *into, std::size_t room, std::size_t &got);

// Writes every byte; `written` counts what reached the file, also on a failure.
[[nodiscard]] int write_all(int fd, std::string_view bytes, std::size_t *written = nullptr);
[[nodiscard]] int pwrite_all(
    int fd, std::string_view bytes, off_t at, std::size_t *written = nullptr);

// fallocate(2) with EINTR handled.
[[nodiscard]] int allocate(int fd, int mode, off_t length);

// fdatasync(2), fsync(2) and rename(2), with EINTR handled where it can come: each gives 0 or
// the errno of the failure. Every sync and rename of the file layer goes through these, so the
// sync seam below sees them all.
[[nodiscard]] int sync_data(int fd);
[[nodiscard]] int sync_file(int fd);
[[nodiscard]] int rename_file(const std::string &from, const std::string &to);
// A rename that never replaces (RENAME_NOREPLACE): EEXIST when `to` is taken.
[[nodiscard]] int rename_new_file(const std::string &from, const std::string &to);

// A fault seam for tests: after `budget` more bytes, every write and allocation through this
// layer fails with `error` (ENOSPC, EDQUOT, EIO); a write that crosses the budget first writes
// the bytes up to it, as a disk that fills up does. Off until a test turns it on.
namespace faults {
    void fail_writes_after(std::size_t budget, int error);
    // Runs `hook` just before the file layer gives a new file its name (the rename of a
    // replace, the link of a new file), so a test can let another writer go first there.
    void before_new_name(std::function<void()> hook);
    void clear();
}

// Where the file layer calls the seam above; nothing without a hook.
void at_new_name();

// A sync seam for tests: while on, each sync and rename above is recorded with the path it
// touched, in the order made (from every thread), so a test can tell a dropped sync; and a
// sync (or only the syncs of one kind, `failing`) may be made to fail with `error`.
namespace syncs {
    enum class Call { fdatasync, fsync, rename };
    struct Event {
        Call call;
        std::string path; // the file or folder synced, or the name renamed
        std::string to; // the new name of a rename
    };
    void start_recording(int error = 0, std::optional<Call> failing = {});
    // What was recorded since the start; the seam is off again.
    std::vector<Event> stop_recording();
}

}
