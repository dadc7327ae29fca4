// SPDX-License-Identifier: MIT
// Appends under a lock, changes made under that lock, and new files linked in whole.
#include "files.h"

#include "files_internal.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common::files {

using namespace detail;

namespace {

    // Waits for the exclusive lock on `fd`; gives errno when it cannot be had.
    int lock_exclusive(int fd)
    {
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR)
                return errno;
        }
        return 0;
    }

    // Takes the lock of the file that `path` names when it is taken, opened into `fd` by
    // `open_file`: a file replaced while the lock was waited for is not the one to hold, so the
    // wait starts again on the file that has the name now. `fd` stays invalid, and this is no
    // failure, where `open_file` opens nothing; `st` gets the locked file's status.
    Status lock_named_file(const std::string &path, FileDescriptor &fd, struct stat &st,
        const std::function<Status()> &open_file)
    {
        for (;;) {
            if (Status status = open_file(); status.failed() || !fd.valid())
                return status;
            if (int error = lock_exclusive(fd.get()))
                return Status::failure(path, error, " (locking the file)");
            struct stat named { };
            if (::fstat(fd.get(), &st) != 0)
                return Status::failure(path, errno);
            if (::stat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev
                && named.st_ino == st.st_ino)
                return Status::success();
        }
    }

}

Status while_locked(const std::string &path, const std::function<Status()> &work)
{
    FileDescriptor fd;
    struct stat st { };
    bool first = true;
    // No file at first: no lock. A file that goes while its lock is waited for: no lock to take.
    const Status locked = lock_named_file(path, fd, st, [&] {
        fd.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        const bool gone = !fd.valid() && !first;
        first = false;
        return gone ? Status::failure(path, errno) : Status::success();
    });
    if (locked.failed())
        return Status::failure(path, locked.error, " (locking the file)");
    return work();
}

Status create_file(const std::string &path, std::string_view bytes, bool &created,
    const std::function<Status()> &then)
{
    created = false;
    std::string temporary;
    FileDescriptor fd = create_temporary(temporary_stem(path, "handtools"), 0666, temporary);
    if (!fd.valid()) {
        Status status = Status::failure(path, errno);
        status.read_only = status.error == EACCES || status.error == EPERM;
        return status;
    }
    if (int error = posix::write_all(fd.get(), bytes))
        return drop_temporary(fd, temporary, Status::failure(path, error));
    if (int error = posix::sync_data(fd.get()))
        return drop_temporary(fd, temporary, Status::failure(path, error));
    // Locked before it has its name: an append that finds the new file waits for `then`.
    if (int error = lock_exclusive(fd.get()))
        return drop_temporary(fd, temporary, Status::failure(path, error, " (locking the file)"));
    posix::at_new_name();
    // A link, not a rename: a file that another writer made at the name meanwhile stays. A file
    // system without hard links may still rename without replacing.
    bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    int error = errno;
    if (!linked && (error == EPERM || error == EOPNOTSUPP)) {
        error = posix::rename_new_file(temporary, path);
        linked = error == 0;
        if (error == EINVAL)
            error = EOPNOTSUPP;
    }
    ::unlink(temporary.c_str());
    if (!linked)
        return error == EEXIST ? Status::success() : Status::failure(path, error);
    created = true;
    if (int synced = sync_folder(path))
        return Status::failure(path, synced, " (the text is written, its folder not synced)");
    return then();
}

Status append_to_file(const std::string &path,
    const std::function<std::string(std::string_view existing, bool exists)> &make_bytes,
    std::size_t limit)
{
    FileDescriptor fd;
    bool exists = false;
    struct stat st { };
    int open_error = 0;
    // A change that replaced the file while this append waited for the lock leaves the lock on
    // the old file: the append then starts again on the new one. Another copy of the tool
    // adding at the same moment waits on the lock, so each reads the end the other left and
    // no record is glued into another.
    const Status locked = lock_named_file(path, fd, st, [&] {
        fd.reset(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
        exists = fd.valid();
        if (!exists && errno == ENOENT)
            fd.reset(::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
        if (!fd.valid()) {
            open_error = errno;
            return Status::success();
        }
        if (Status status = refusal_if_not_regular(path, fd.get()); status.failed())
            return status;
        if (int error = clear_nonblocking(fd.get()))
            return Status::failure(path, error);
        return Status::success();
    });
    if (locked.failed())
        return locked;
    if (!fd.valid()) {
        const int error = open_error;
        Status status = Status::failure(path, error);
        if (error == EACCES && ::access(path.c_str(), F_OK) == 0) {
            if (::access(path.c_str(), W_OK) != 0)
                status.read_only = true;
            else if (::access(path.c_str(), R_OK) != 0)
                status.reason += " (the file may be written but not read, so nothing can be "
                                 "added to its end safely)";
        }
        return status;
    }
    if (std::size_t(st.st_size) > limit)
        return too_large(path, limit);
    std::string existing;
    existing.reserve(std::size_t(st.st_size) + 1);
    if (int error = posix::read_all(fd.get(), existing, limit))
        return error == EFBIG ? too_large(path, limit) : Status::failure(path, error);
    const std::string bytes = make_bytes(existing, exists);
    const off_t old_size = off_t(existing.size());
    int error = posix::pwrite_all(fd.get(), bytes, old_size);
    if (error == 0)
        error = posix::sync_data(fd.get());
    if (error != 0) {
        // No half record is left for the next read to take as one.
        const bool cut = ::ftruncate(fd.get(), old_size) == 0;
        return Status::failure(
            path, error, cut ? "" : " (the file could not be cut back to its old length)");
    }
    if (int closed = fd.close())
        return Status::failure(path, closed);
    return Status::success();
}

}
