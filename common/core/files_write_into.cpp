// SPDX-License-Identifier: MIT
// A replacement written into the file itself, where a rename would lose something: room
// reserved first, or a copy of the original kept, so the file ends rewritten or as it was.
#include "files.h"

#include "files_internal.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace common::files {

namespace {

    using namespace detail;

    // File systems on which an overwrite takes new blocks even where the file has them, so
    // that reserved room does not keep a write from running out of space.
    bool copies_on_write(const struct statfs &fs)
    {
        switch (static_cast<unsigned long>(fs.f_type)) {
        case 0x9123683eUL: // btrfs
        case 0xca451a4eUL: // bcachefs
        case 0x2fc12fc1UL: // zfs
            return true;
        default:
            return false;
        }
    }

    enum class Reserved { yes, cannot };

    // Makes sure that writing `size` bytes from the start of the file needs no further room:
    // the blocks beyond the old end and in any hole are allocated without changing the size
    // or a byte. A full disk or quota fails here, before anything has changed.
    int reserve_room(int fd, std::size_t size, Reserved &reserved)
    {
        reserved = Reserved::yes;
        if (size == 0)
            return 0;
        struct statfs fs { };
        if (::fstatfs(fd, &fs) != 0 || copies_on_write(fs)) {
            reserved = Reserved::cannot;
            return 0;
        }
        int mode = FALLOC_FL_KEEP_SIZE;
        // XFS may share blocks between files (reflinks); unsharing them makes them ours.
        if (static_cast<unsigned long>(fs.f_type) == 0x58465342UL)
            mode |= FALLOC_FL_UNSHARE_RANGE;
        const int error = posix::allocate(fd, mode, off_t(size));
        if (error == EOPNOTSUPP || error == ENOSYS || error == EINVAL) {
            reserved = Reserved::cannot;
            return 0;
        }
        return error;
    }

    // Writes `bytes` into `to` at `at`, or where it stands (`at` -1, for a stream); `written`
    // counts what got there.
    int put_bytes(int to, const Bytes &bytes, off_t at, std::size_t *written = nullptr)
    {
        if (bytes.fd < 0)
            return at < 0 ? posix::write_all(to, bytes.text, written)
                          : posix::pwrite_all(to, bytes.text, at, written);
        char chunk[1 << 16];
        for (std::size_t done = 0; done < bytes.length;) {
            const ssize_t got = ::pread(
                bytes.fd, chunk, std::min(sizeof chunk, bytes.length - done), off_t(done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return errno;
            if (got == 0)
                return EIO;
            const std::string_view piece(chunk, std::size_t(got));
            if (int error = at < 0 ? posix::write_all(to, piece, written)
                                   : posix::pwrite_all(to, piece, at + off_t(done), written))
                return error;
            done += std::size_t(got);
        }
        return 0;
    }

    // Writes the text from the start of the file and cuts off what is left of the old one.
    int overwrite(int fd, const Bytes &bytes, off_t old_size, std::size_t *written = nullptr)
    {
        if (int error = put_bytes(fd, bytes, 0, written))
            return error;
        if (off_t(bytes.size()) < old_size && ::ftruncate(fd, off_t(bytes.size())) != 0)
            return errno;
        return 0;
    }

    // Copies the first `size` bytes of `from` into `to`.
    int copy_contents(int from, int to, off_t size)
    {
        char chunk[1 << 16];
        for (off_t at = 0; at < size;) {
            const ssize_t got = ::pread(
                from, chunk, std::size_t(std::min<off_t>(off_t(sizeof chunk), size - at)), at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return errno;
            if (got == 0)
                return EIO; // the file shrank under us
            if (int error = posix::pwrite_all(to, std::string_view(chunk, std::size_t(got)), at))
                return error;
            at += got;
        }
        return 0;
    }

    // Where no room can be reserved: the original is copied into the runtime folder first, and
    // put back when the write fails, so the file ends either rewritten or as it was.
    Status overwrite_keeping_copy(const std::string &path, const struct stat &st, int fd,
        const Bytes &bytes, const std::string &tag)
    {
        const off_t old_size = st.st_size;
        // The copy is read from the very file that is open for writing.
        FileDescriptor original(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat same { };
        if (!original.valid() || ::fstat(original.get(), &same) != 0 || same.st_ino != st.st_ino
            || same.st_dev != st.st_dev)
            return Status::failure(
                path, original.valid() ? EAGAIN : errno, " (reading the original to keep a copy)");
        const auto folder = runtime_folder();
        if (!folder)
            return Status::failure(path, ENOSPC,
                " (no private runtime folder, XDG_RUNTIME_DIR, to keep a copy of the original in "
                "while it is rewritten)");
        std::string copy_path;
        FileDescriptor copy = create_temporary(*folder + "/" + tag + "-original-", 0600, copy_path);
        if (!copy.valid())
            return Status::failure(
                path, errno, " (keeping a copy of the original in " + *folder + ")");
        auto drop_copy = [&] {
            copy.reset();
            ::unlink(copy_path.c_str());
        };
        if (int error = copy_contents(original.get(), copy.get(), old_size)) {
            drop_copy();
            return Status::failure(
                path, error, " (keeping a copy of the original in " + *folder + ")");
        }
        std::size_t written = 0;
        const int error = overwrite(fd, bytes, old_size, &written);
        if (error == 0) {
            drop_copy();
            return Status::success();
        }
        // Only what was written is put back: those blocks are the file's by now, so this takes
        // no new room (a hole beyond stays a hole). Then the old size.
        const off_t changed = std::min<off_t>(off_t(written), old_size);
        if (copy_contents(copy.get(), fd, changed) == 0 && ::ftruncate(fd, old_size) == 0) {
            drop_copy();
            return Status::failure(path, error);
        }
        return Status::failure(
            path, error, " (the file is half written; its original is " + copy_path + ")");
    }

}

}

namespace common::files::detail {

Status write_into(const std::string &path, const Bytes &bytes, const WriteOptions &options)
{
    // Not blocking on a FIFO that no one reads; cleared again for a stream.
    FileDescriptor out(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!out.valid()) {
        Status status = Status::failure(path, errno);
        status.read_only = status.read_only || errno == EACCES || errno == EPERM;
        return status;
    }
    struct stat st { };
    if (::fstat(out.get(), &st) != 0)
        return Status::failure(path, errno);
    Status status;
    if (!S_ISREG(st.st_mode)) {
        if (!options.streams)
            return refusal_of(path, st.st_mode);
        if (int error = clear_nonblocking(out.get()))
            return Status::failure(path, error);
        if (int error = put_bytes(out.get(), bytes, -1))
            status = Status::failure(path, error);
    } else {
        Reserved reserved;
        if (int error = reserve_room(out.get(), bytes.size(), reserved))
            status = Status::failure(path, error);
        else if (reserved == Reserved::yes) {
            if (int failed = overwrite(out.get(), bytes, st.st_size))
                status = Status::failure(path, failed);
        } else {
            status = overwrite_keeping_copy(path, st, out.get(), bytes, options.temporary_tag);
        }
        if (int error = status.ok() ? posix::sync_data(out.get()) : 0)
            status = Status::failure(path, error);
    }
    if (int error = out.close(); error != 0 && status.ok())
        status = Status::failure(path, error);
    return status;
}

}
