// SPDX-License-Identifier: MIT
#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace slimtag {

namespace {

    std::string reason_of(int error) { return std::strerror(error); }

    struct FileText {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
        std::size_t capacity = 0;
    };

    constexpr std::size_t line_end_room = 2;

    void grow(FileText &text, std::size_t capacity)
    {
        auto bigger = std::unique_ptr<char[]>(new char[capacity]);
        if (text.size)
            std::memcpy(bigger.get(), text.data.get(), text.size);
        text.data = std::move(bigger);
        text.capacity = capacity;
    }

    // The whole file, read in one go into a buffer of its size (with room for the line end),
    // and closed again.
    std::optional<int> read_whole(const std::string &path, FileText &text)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        struct stat st { };
        if (::fstat(fd, &st) != 0) {
            const int e = errno;
            ::close(fd);
            return e;
        }
        std::size_t expected = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
        // One byte beyond the expected size, so a single extra read tells the end.
        grow(text, std::max<std::size_t>(expected + line_end_room + 1, 4096));
        for (;;) {
            if (text.capacity - text.size <= line_end_room)
                grow(text, text.capacity * 2);
            const ssize_t got = ::read(
                fd, text.data.get() + text.size, text.capacity - text.size - line_end_room);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                const int e = errno;
                ::close(fd);
                return e;
            }
            if (got == 0)
                break;
            text.size += static_cast<std::size_t>(got);
        }
        ::close(fd);
        return std::nullopt;
    }

    std::optional<int> write_all(int fd, const char *data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t put = ::write(fd, data, size);
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            data += put;
            size -= static_cast<std::size_t>(put);
        }
        return std::nullopt;
    }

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

    // A new file beside `target`, open for writing, that no other program uses.
    int create_temporary(const std::string &target, mode_t mode, std::string &temporary)
    {
        static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        std::random_device seed;
        std::mt19937 random(seed());
        const std::string stem = folder_of(target) + "/." + name_of(target) + ".slimtag-";
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = stem;
            for (int k = 0; k < 8; ++k)
                temporary += digits[random() % 36];
            const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        errno = EEXIST;
        return -1;
    }

    // Why a write failed: the system's error, and where it matters what happened to the file.
    struct Failure {
        int error;
        std::string note; // appended to the error's text, for example " (copy kept in ...)"
    };

    std::optional<Failure> failed(std::optional<int> error)
    {
        if (!error)
            return std::nullopt;
        return Failure { *error, {} };
    }

    // File systems on which an overwrite takes new blocks even where the file has them, so
    // that reserved room does not keep a write from running out of space.
    bool copies_on_write(int fd)
    {
        struct statfs fs { };
        if (::fstatfs(fd, &fs) != 0)
            return true;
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
    std::optional<int> reserve_room(int fd, std::size_t size, Reserved &reserved)
    {
        reserved = Reserved::yes;
        if (size == 0)
            return std::nullopt;
        if (copies_on_write(fd)) {
            reserved = Reserved::cannot;
            return std::nullopt;
        }
        int mode = FALLOC_FL_KEEP_SIZE;
        struct statfs fs { };
        // XFS may share blocks between files (reflinks); unsharing them makes them ours.
        if (::fstatfs(fd, &fs) == 0 && static_cast<unsigned long>(fs.f_type) == 0x58465342UL)
            mode |= FALLOC_FL_UNSHARE_RANGE;
        while (::fallocate(fd, mode, 0, static_cast<off_t>(size)) != 0) {
            if (errno == EINTR)
                continue;
            if (errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) {
                reserved = Reserved::cannot;
                return std::nullopt;
            }
            return errno;
        }
        return std::nullopt;
    }

    // `written` counts what reached the file, also on a failure.
    std::optional<int> pwrite_all(
        int fd, const char *data, std::size_t size, off_t at, std::size_t *written = nullptr)
    {
        while (size > 0) {
            const ssize_t put = ::pwrite(fd, data, size, at);
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            data += put;
            at += put;
            size -= static_cast<std::size_t>(put);
            if (written)
                *written += static_cast<std::size_t>(put);
        }
        return std::nullopt;
    }

    // Writes the result from the start of the file and cuts off what is left of the old text.
    std::optional<int> overwrite(
        int fd, const char *data, std::size_t size, off_t old_size, std::size_t *written = nullptr)
    {
        if (auto failure = pwrite_all(fd, data, size, 0, written))
            return failure;
        if (static_cast<off_t>(size) < old_size && ::ftruncate(fd, static_cast<off_t>(size)) != 0)
            return errno;
        return std::nullopt;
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
    std::optional<int> copy_contents(int from, int to, off_t size)
    {
        char chunk[1 << 16];
        for (off_t at = 0; at < size;) {
            const ssize_t got = ::pread(from, chunk,
                static_cast<std::size_t>(std::min<off_t>(sizeof chunk, size - at)), at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return errno;
            if (got == 0)
                return EIO; // the file shrank under us
            if (auto failure = pwrite_all(to, chunk, static_cast<std::size_t>(got), at))
                return failure;
            at += got;
        }
        return std::nullopt;
    }

    // Where no room can be reserved: the original is copied into the runtime folder first, and
    // put back when the write fails, so the file ends either rewritten or as it was.
    std::optional<Failure> overwrite_keeping_copy(
        const std::string &path, const struct stat &st, int fd, const char *data, std::size_t size)
    {
        const off_t old_size = st.st_size;
        // The copy is read from the very file that is open for writing.
        const int original = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat same { };
        if (original < 0 || ::fstat(original, &same) != 0 || same.st_ino != st.st_ino
            || same.st_dev != st.st_dev) {
            const int e = original < 0 ? errno : EAGAIN;
            if (original >= 0)
                ::close(original);
            return Failure { e, " (reading the original to keep a copy)" };
        }
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer { original };
        const auto folder = runtime_folder();
        if (!folder)
            return Failure { ENOSPC,
                " (no private runtime folder, XDG_RUNTIME_DIR, to keep a copy of the original "
                "in while it is rewritten)" };
        std::string copy_path;
        const int copy = create_temporary(*folder + "/slimtag-original", 0600, copy_path);
        if (copy < 0)
            return Failure { errno, " (keeping a copy of the original in " + *folder + ")" };
        auto drop_copy = [&] {
            ::close(copy);
            ::unlink(copy_path.c_str());
        };
        if (auto failure = copy_contents(original, copy, old_size)) {
            drop_copy();
            return Failure { *failure, " (keeping a copy of the original in " + *folder + ")" };
        }
        std::size_t written = 0;
        const auto failure = overwrite(fd, data, size, old_size, &written);
        if (!failure) {
            drop_copy();
            return std::nullopt;
        }
        // Only what was written is put back: those blocks are the file's by now, so this takes
        // no new room (a hole beyond stays a hole). Then the old size.
        const off_t changed = std::min<off_t>(static_cast<off_t>(written), old_size);
        if (!copy_contents(copy, fd, changed) && ::ftruncate(fd, old_size) == 0) {
            drop_copy();
            return Failure { *failure, {} };
        }
        ::close(copy);
        return Failure { *failure,
            " (the file is half written; its original is " + copy_path + ")" };
    }

    // Writes straight into the file, after the result is complete: for targets that a rename
    // would replace by something else (devices, files with other hard links, files the user may
    // write but not replace). A regular file ends either rewritten or as it was.
    std::optional<Failure> write_into(const std::string &path, const char *data, std::size_t size)
    {
        const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (out < 0)
            return Failure { errno, {} };
        std::optional<Failure> failure;
        struct stat st { };
        if (::fstat(out, &st) != 0) {
            failure = Failure { errno, {} };
        } else if (!S_ISREG(st.st_mode)) {
            failure = failed(write_all(out, data, size)); // a stream, as any program writes it
        } else {
            Reserved reserved;
            if (auto error = reserve_room(out, size, reserved))
                failure = Failure { *error, {} };
            else if (reserved == Reserved::yes)
                failure = failed(overwrite(out, data, size, st.st_size));
            else
                failure = overwrite_keeping_copy(path, st, out, data, size);
        }
        if (::close(out) != 0 && !failure)
            failure = Failure { errno, {} };
        return failure;
    }

    enum class Outcome { written, not_replaceable };

    // Writes the result to a temporary file in the target's folder and renames it over the
    // target with the target's owner and permissions, so the target is never half written.
    // `not_replaceable` means that a rename would lose something the user has, and nothing
    // was changed.
    std::optional<int> replace_atomically(const std::string &target, const struct stat *existing,
        const char *data, std::size_t size, Outcome &outcome)
    {
        outcome = Outcome::written;
        std::string temporary;
        // A new file gets the permissions any new file gets (0666 less the umask); an existing
        // one gets its own, set below once the owner is right.
        const int fd = create_temporary(target, existing ? 0600 : 0666, temporary);
        if (fd < 0) {
            outcome = Outcome::not_replaceable; // the folder is not ours to write
            return std::nullopt;
        }
        auto give_up = [&](std::optional<int> failure) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return failure;
        };
        if (existing) {
            struct stat made { };
            if (::fstat(fd, &made) != 0
                || ((made.st_uid != existing->st_uid || made.st_gid != existing->st_gid)
                    && ::fchown(fd, existing->st_uid, existing->st_gid) != 0)) {
                outcome = Outcome::not_replaceable;
                return give_up(std::nullopt);
            }
            if (::fchmod(fd, existing->st_mode & 07777) != 0) {
                outcome = Outcome::not_replaceable;
                return give_up(std::nullopt);
            }
        }
        if (auto failure = write_all(fd, data, size))
            return give_up(failure);
        // What it replaces was on the disk: so must the new text be before the rename, or a
        // power cut could leave an empty file in its place. A new file risks nothing.
        if (existing && ::fdatasync(fd) != 0)
            return give_up(errno);
        if (::close(fd) != 0) {
            const int e = errno;
            ::unlink(temporary.c_str());
            return e;
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            const int e = errno;
            ::unlink(temporary.c_str());
            return e;
        }
        return std::nullopt;
    }

    std::optional<Failure> write_whole(const std::string &path, const char *data, std::size_t size)
    {
        std::string target = path;
        struct stat st { };
        bool exists = ::stat(path.c_str(), &st) == 0;
        if (exists) {
            // Replace the file a symbolic link points to, not the link.
            if (char *real = ::realpath(path.c_str(), nullptr)) {
                target = real;
                std::free(real);
            }
            if (!S_ISREG(st.st_mode) || st.st_nlink > 1)
                return write_into(path, data, size);
            // A file the user may not write stays protected, though its folder would let a
            // rename replace it.
            if (::access(target.c_str(), W_OK) != 0)
                return Failure { errno, {} };
        } else if (errno != ENOENT) {
            return Failure { errno, {} };
        } else {
            struct stat link { };
            if (::lstat(path.c_str(), &link) == 0) // a link to a file still to be made
                return write_into(path, data, size);
        }
        Outcome outcome;
        const auto failure
            = replace_atomically(target, exists ? &st : nullptr, data, size, outcome);
        if (outcome == Outcome::not_replaceable)
            return write_into(path, data, size);
        return failed(failure);
    }

    std::string reason_of(const Failure &failure)
    {
        return reason_of(failure.error) + failure.note;
    }

}

std::optional<FileError> optimize_file(
    const std::string &input_path, const std::string &output_path, const Options &options)
{
    FileText text;
    if (auto failure = read_whole(input_path, text))
        return FileError { input_path, reason_of(*failure) };
    std::size_t size = compact_in_place(text.data.get(), text.size, options);
    text.data[size++] = '\r';
    text.data[size++] = '\n';
    if (auto failure = write_whole(output_path, text.data.get(), size))
        return FileError { output_path, reason_of(*failure) };
    return std::nullopt;
}

std::optional<FileError> optimize_file_safely(
    const std::string &input_path, const std::string &output_path, SafeKind kind)
{
    FileText text;
    if (auto failure = read_whole(input_path, text))
        return FileError { input_path, reason_of(*failure) };
    const std::size_t size = compact_safely_in_place(text.data.get(), text.size, kind);
    if (auto failure = write_whole(output_path, text.data.get(), size))
        return FileError { output_path, reason_of(*failure) };
    return std::nullopt;
}

std::optional<FileError> read_input_file(const std::string &path, std::string &text)
{
    FileText file;
    if (auto failure = read_whole(path, file))
        return FileError { path, reason_of(*failure) };
    text.assign(file.data.get(), file.size);
    return std::nullopt;
}

std::optional<FileError> read_stream(int fd, const std::string &name, std::string &text)
{
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileError { name, reason_of(errno) };
        }
        if (got == 0)
            return std::nullopt;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

std::optional<FileError> write_stream(int fd, const std::string &name, std::string_view text)
{
    if (auto failure = write_all(fd, text.data(), text.size()))
        return FileError { name, reason_of(*failure) };
    return std::nullopt;
}

std::optional<FileError> write_output_file(const std::string &path, std::string_view text)
{
    if (auto failure = write_whole(path, text.data(), text.size()))
        return FileError { path, reason_of(*failure) };
    return std::nullopt;
}

}
