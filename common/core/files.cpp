// SPDX-License-Identifier: MIT
#include "files.h"

#include "posix_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace common {

Status Status::failure(std::string file, int error, const std::string &note)
{
    Status status;
    status.file = std::move(file);
    status.error = error;
    status.reason = std::strerror(error) + note;
    status.read_only = error == EROFS;
    return status;
}

Status Status::refusal(std::string file, std::string reason)
{
    Status status;
    status.file = std::move(file);
    status.reason = std::move(reason);
    return status;
}

}

namespace common::files {

namespace {

    using posix::FileDescriptor;

    // The folder part of a path as open(2) takes it ("." for a bare name).
    std::string folder_of(const std::string &path)
    {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos)
            return ".";
        if (slash == 0)
            return "/";
        return path.substr(0, slash);
    }

    std::string name_of(const std::string &path)
    {
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    std::string kind_of(mode_t mode)
    {
        if (S_ISFIFO(mode))
            return "is a FIFO, not a regular file";
        if (S_ISCHR(mode) || S_ISBLK(mode))
            return "is a device, not a regular file";
        if (S_ISSOCK(mode))
            return "is a socket, not a regular file";
        return "is not a regular file";
    }

    // A folder in a file's place in the system's words; anything else that is no regular file
    // is refused, never opened for writing.
    Status refusal_of(const std::string &path, mode_t mode)
    {
        if (S_ISDIR(mode))
            return Status::failure(path, EISDIR);
        return Status::refusal(path, kind_of(mode));
    }

    // A new file beside `target` that no other program uses; never follows a link.
    FileDescriptor create_temporary(const std::string &stem, mode_t mode, std::string &temporary)
    {
        static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        std::random_device seed;
        std::mt19937 random(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = stem;
            for (int k = 0; k < 8; ++k)
                temporary += digits[random() % 36];
            FileDescriptor fd(::open(
                temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (fd.valid() || errno != EEXIST)
                return fd;
        }
        errno = EEXIST;
        return FileDescriptor();
    }

    std::string temporary_stem(const std::string &target, const std::string &tag)
    {
        return folder_of(target) + "/." + name_of(target) + "." + tag + "-";
    }

    // The rename is an entry in the folder: synced, so the new name survives a power cut.
    int sync_folder(const std::string &path)
    {
        FileDescriptor folder(::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.valid())
            return errno;
        // Some file systems cannot sync a folder; the rename is done all the same.
        const int error = posix::sync_file(folder.get());
        return error == EINVAL || error == EROFS ? 0 : error;
    }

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

    // The user's runtime folder: private to the user, and gone at the end of the session.
    std::optional<std::string> runtime_folder()
    {
        const char *folder = std::getenv("XDG_RUNTIME_DIR");
        struct stat st { };
        if (!folder || folder[0] != '/' || ::stat(folder, &st) != 0 || !S_ISDIR(st.st_mode)
            || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
            return std::nullopt;
        return std::string(folder);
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

    // Writes straight into the file, once the text is complete: for targets that a rename would
    // replace by something else. A regular file ends either rewritten or as it was.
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
            const int flags = ::fcntl(out.get(), F_GETFL);
            if (flags == -1 || ::fcntl(out.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
                return Status::failure(path, errno);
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

    enum class Outcome { written, not_replaceable };

    // Makes the temporary file in the target's folder, with the target's owner and
    // permissions. `not_replaceable` means that a rename would lose something the user has,
    // and nothing was made.
    Status open_temporary(const std::string &target, const struct stat *existing,
        const WriteOptions &options, FileDescriptor &fd, std::string &temporary, Outcome &outcome)
    {
        outcome = Outcome::written;
        // A new file gets the permissions any new file gets (0666 less the umask); an existing
        // one gets its own, set below once the owner is right.
        fd = create_temporary(
            temporary_stem(target, options.temporary_tag), existing ? 0600 : 0666, temporary);
        if (!fd.valid()) {
            const int error = errno;
            // A folder the user may not write, or on a file system mounted read-only: the file
            // itself may still take the text.
            if (existing && (error == EACCES || error == EPERM || error == EROFS)) {
                outcome = Outcome::not_replaceable;
                return Status::success();
            }
            Status status = Status::failure(target, error);
            status.read_only = status.read_only || error == EACCES || error == EPERM;
            return status;
        }
        if (existing) {
            struct stat made { };
            if (::fstat(fd.get(), &made) != 0
                || ((made.st_uid != existing->st_uid || made.st_gid != existing->st_gid)
                    && ::fchown(fd.get(), existing->st_uid, existing->st_gid) != 0)
                || ::fchmod(fd.get(), existing->st_mode & 07777) != 0) {
                outcome = Outcome::not_replaceable;
                fd.reset();
                ::unlink(temporary.c_str());
            }
        }
        return Status::success();
    }

    // Syncs, closes and renames the written temporary file over the target.
    Status install_temporary(const std::string &target, bool existing, const WriteOptions &options,
        FileDescriptor &fd, const std::string &temporary)
    {
        // What it replaces was on the disk: so must the new text be before the rename, or a
        // power cut could leave an empty file in its place.
        if (int error = existing || options.sync_new_file ? posix::sync_data(fd.get()) : 0) {
            fd.reset();
            ::unlink(temporary.c_str());
            return Status::failure(target, error);
        }
        if (int error = fd.close()) {
            ::unlink(temporary.c_str());
            return Status::failure(target, error);
        }
        posix::at_new_name();
        if (int error = posix::rename_file(temporary, target)) {
            ::unlink(temporary.c_str());
            return Status::failure(target, error);
        }
        if (existing || options.sync_new_file) {
            if (int error = sync_folder(target))
                return Status::failure(
                    target, error, " (the text is written, its folder not synced)");
        }
        return Status::success();
    }

    // Writes the text to a temporary file in the target's folder and renames it over the
    // target with the target's owner and permissions.
    Status replace_atomically(const std::string &target, const struct stat *existing,
        std::string_view bytes, const WriteOptions &options, Outcome &outcome)
    {
        std::string temporary;
        FileDescriptor fd;
        Status status = open_temporary(target, existing, options, fd, temporary, outcome);
        if (status.failed() || outcome == Outcome::not_replaceable)
            return status;
        if (int error = posix::write_all(fd.get(), bytes)) {
            fd.reset();
            ::unlink(temporary.c_str());
            return Status::failure(target, error);
        }
        return install_temporary(target, existing != nullptr, options, fd, temporary);
    }

    // How replace_file goes about `path`: by a rename of a temporary file over `target`, or
    // (where that would lose something, or for a stream) by writing into the file.
    enum class Route { beside, into, refused };

    Route route_for(const std::string &path, const WriteOptions &options, std::string &target,
        struct stat &st, bool &exists, Status &status)
    {
        target = path;
        exists = ::stat(path.c_str(), &st) == 0;
        if (exists) {
            if (!S_ISREG(st.st_mode)) {
                if (options.streams && !S_ISDIR(st.st_mode))
                    return Route::into;
                status = refusal_of(path, st.st_mode);
                return Route::refused;
            }
            // Replace the file a symbolic link points to, not the link.
            if (char *real = ::realpath(path.c_str(), nullptr)) {
                target = real;
                std::free(real);
            }
            if (st.st_nlink > 1)
                return Route::into;
            // A file the user may not write stays protected, though its folder would let a
            // rename replace it.
            if (::access(target.c_str(), W_OK) != 0) {
                status = Status::failure(path, errno);
                status.read_only = true;
                return Route::refused;
            }
        } else if (errno != ENOENT) {
            status = Status::failure(path, errno);
            return Route::refused;
        } else {
            struct stat link { };
            if (::lstat(path.c_str(), &link) == 0) // a link to a file still to be made
                return Route::into;
        }
        return Route::beside;
    }

    Status refusal_if_not_regular(const std::string &path, int fd)
    {
        struct stat st { };
        if (::fstat(fd, &st) != 0)
            return Status::failure(path, errno);
        if (!S_ISREG(st.st_mode))
            return refusal_of(path, st.st_mode);
        return Status::success();
    }

    int clear_nonblocking(int fd)
    {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            return errno;
        return 0;
    }

    std::string limit_text(std::size_t limit)
    {
        if (limit % (1 << 20) == 0)
            return std::to_string(limit >> 20) + " MiB";
        return std::to_string(limit) + " bytes";
    }

    Status too_large(const std::string &path, std::size_t limit)
    {
        Status status = Status::refusal(
            path, "is larger than " + limit_text(limit) + ", the most this file may hold");
        status.error = EFBIG;
        return status;
    }

}

Status replace_file(const std::string &path, std::string_view bytes, const WriteOptions &options)
{
    std::string target;
    struct stat st { };
    bool exists = false;
    Status status;
    switch (route_for(path, options, target, st, exists, status)) {
    case Route::refused:
        return status;
    case Route::into:
        return write_into(path, bytes, options);
    case Route::beside:
        break;
    }
    Outcome outcome;
    status = replace_atomically(target, exists ? &st : nullptr, bytes, options, outcome);
    if (outcome == Outcome::not_replaceable)
        return write_into(path, bytes, options);
    if (status.failed())
        status.file = path;
    return status;
}

Replacement::Replacement(std::string file, WriteOptions write_options)
    : path(std::move(file))
    , options(std::move(write_options))
{
}

Replacement::~Replacement() { give_up(); }

void Replacement::give_up()
{
    fd.reset();
    waiting = std::string();
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    temporary.clear();
}

// Where a rename would lose something, the bytes wait: in memory up to a few megabytes, so
// that a full disk still takes a smaller page, and beyond that in an unnamed file in the user's
// runtime folder, the system's temporary folder or the target's own.
constexpr std::size_t spool_in_memory = std::size_t(4) << 20;

Status Replacement::spool()
{
    way = Way::into;
    fd.reset();
    return Status::success();
}

Status Replacement::spool_to_file()
{
    std::vector<std::string> folders;
    if (auto runtime = runtime_folder())
        folders.push_back(*runtime);
    const char *tmp = std::getenv("TMPDIR");
    folders.push_back(tmp && tmp[0] == '/' ? tmp : "/tmp");
    folders.push_back(folder_of(target.empty() ? path : target));
    int error = 0;
    for (const std::string &folder : folders) {
        fd.reset(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            error = errno;
            continue;
        }
        error = posix::write_all(fd.get(), waiting);
        if (error == 0) {
            waiting = std::string();
            return Status::success();
        }
    }
    fd.reset();
    return Status::failure(path, error, " (keeping the new text until it is complete)");
}

Status Replacement::begin()
{
    Status status;
    switch (route_for(path, options, target, existing, exists, status)) {
    case Route::refused:
        return status;
    case Route::into:
        if (exists && !S_ISREG(existing.st_mode)) {
            // A device or FIFO takes the bytes as they come.
            way = Way::stream;
            fd.reset(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
            struct stat st { };
            if (!fd.valid() || ::fstat(fd.get(), &st) != 0)
                return Status::failure(path, errno);
            if (S_ISREG(st.st_mode)) // it changed under us: a file after all
                return spool();
            if (int error = clear_nonblocking(fd.get()))
                return Status::failure(path, error);
            return Status::success();
        }
        return spool();
    case Route::beside:
        break;
    }
    Outcome outcome;
    status = open_temporary(target, exists ? &existing : nullptr, options, fd, temporary, outcome);
    if (status.failed()) {
        status.file = path;
        return status;
    }
    if (outcome == Outcome::not_replaceable)
        return spool();
    way = Way::beside;
    return Status::success();
}

Status Replacement::write(std::string_view bytes)
{
    if (way == Way::into && !fd.valid()) {
        waiting.append(bytes);
        size += bytes.size();
        if (waiting.size() > spool_in_memory) {
            if (Status status = spool_to_file(); status.failed()) {
                give_up();
                return status;
            }
        }
        return Status::success();
    }
    if (int error = posix::write_all(fd.get(), bytes)) {
        give_up();
        return Status::failure(path, error);
    }
    size += bytes.size();
    return Status::success();
}

Status Replacement::finish()
{
    Status status;
    switch (way) {
    case Way::stream:
        if (int error = fd.close())
            status = Status::failure(path, error);
        break;
    case Way::into:
        status = fd.valid() ? write_into(path, Bytes(fd.get(), size), options)
                            : write_into(path, Bytes(std::string_view(waiting)), options);
        fd.reset();
        waiting = std::string();
        break;
    case Way::beside:
        status = install_temporary(target, exists, options, fd, temporary);
        temporary.clear();
        if (status.failed())
            status.file = path;
        break;
    }
    return status;
}

Status sync_folder_entries(const std::string &folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return Status::failure(folder, errno, " (syncing the folder)");
    // Some file systems cannot sync a folder; what was renamed into it is there all the same.
    if (int error = posix::sync_file(fd.get()); error != 0 && error != EINVAL && error != EROFS)
        return Status::failure(folder, error, " (syncing the folder)");
    return Status::success();
}

Status write_private_file(const std::string &path, std::string_view bytes)
{
    std::string temporary;
    FileDescriptor fd = create_temporary(temporary_stem(path, "new"), 0600, temporary);
    if (!fd.valid())
        return Status::failure(path, errno);
    auto give_up = [&](Status status) {
        fd.reset();
        ::unlink(temporary.c_str());
        return status;
    };
    if (int error = posix::write_all(fd.get(), bytes))
        return give_up(Status::failure(path, error));
    if (int error = fd.close()) {
        ::unlink(temporary.c_str());
        return Status::failure(path, error);
    }
    // rename replaces the name itself: a link standing there is replaced, never followed.
    if (int error = posix::rename_file(temporary, path)) {
        ::unlink(temporary.c_str());
        return Status::failure(path, error);
    }
    return Status::success();
}

namespace {

    // Takes the lock of the file that `path` names when it is taken: a file replaced while the
    // lock was waited for is not the one to hold, so the wait starts again on the new one.
    // Gives false with errno set when the lock cannot be had.
    bool lock_named_file(const std::string &path, FileDescriptor &fd, struct stat &st)
    {
        for (;;) {
            while (::flock(fd.get(), LOCK_EX) != 0) {
                if (errno != EINTR)
                    return false;
            }
            struct stat named { };
            if (::fstat(fd.get(), &st) != 0)
                return false;
            if (::stat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev
                && named.st_ino == st.st_ino)
                return true;
            FileDescriptor next(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
            if (!next.valid())
                return false;
            fd = std::move(next);
        }
    }

}

Status while_locked(const std::string &path, const std::function<Status()> &work)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st { };
    if (fd.valid() && !lock_named_file(path, fd, st))
        return Status::failure(path, errno, " (locking the file)");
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
    auto give_up = [&](Status status) {
        fd.reset();
        ::unlink(temporary.c_str());
        return status;
    };
    if (int error = posix::write_all(fd.get(), bytes))
        return give_up(Status::failure(path, error));
    if (int error = posix::sync_data(fd.get()))
        return give_up(Status::failure(path, error));
    // Locked before it has its name: an append that finds the new file waits for `then`.
    while (::flock(fd.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return give_up(Status::failure(path, errno, " (locking the file)"));
    }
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
    // A change that replaced the file while this append waited for the lock leaves the lock on
    // the old file: the append then starts again on the new one.
    for (;;) {
        fd.reset(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
        exists = fd.valid();
        if (!exists && errno == ENOENT)
            fd.reset(::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
        if (!fd.valid())
            break;
        if (Status status = refusal_if_not_regular(path, fd.get()); status.failed())
            return status;
        if (int error = clear_nonblocking(fd.get()))
            return Status::failure(path, error);
        // Another copy of the tool adding at the same moment waits here, so each reads the end
        // the other left and no record is glued into another.
        while (::flock(fd.get(), LOCK_EX) != 0) {
            if (errno != EINTR)
                return Status::failure(path, errno, " (locking the file)");
        }
        struct stat named { };
        if (::fstat(fd.get(), &st) != 0)
            return Status::failure(path, errno);
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev
            && named.st_ino == st.st_ino)
            break;
    }
    if (!fd.valid()) {
        const int error = errno;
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

Status not_regular(const std::string &path, mode_t mode) { return refusal_of(path, mode); }

Status open_to_read(const std::string &path, posix::FileDescriptor &fd, struct stat &st)
{
    // Not blocking on a FIFO: the check below refuses it.
    fd.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return Status::failure(path, errno);
    if (::fstat(fd.get(), &st) != 0)
        return Status::failure(path, errno);
    if (!S_ISREG(st.st_mode))
        return refusal_of(path, st.st_mode);
    // O_NONBLOCK changes nothing for a regular file: it stays, and saves two calls a file.
    return Status::success();
}

Status read_file(const std::string &path, std::string &bytes, std::size_t limit)
{
    bytes.clear();
    FileDescriptor fd;
    struct stat st { };
    if (Status status = open_to_read(path, fd, st); status.failed())
        return status;
    if (std::size_t(st.st_size) > limit)
        return too_large(path, limit);
    bytes.reserve(std::size_t(st.st_size) + 1);
    if (int error = posix::read_all(fd.get(), bytes, limit)) {
        bytes.clear();
        bytes.shrink_to_fit();
        return error == EFBIG ? too_large(path, limit) : Status::failure(path, error);
    }
    return Status::success();
}

}
