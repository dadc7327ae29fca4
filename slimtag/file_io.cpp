// SPDX-License-Identifier: MIT
// The file edge of the pipeline: a file read whole and closed, and a result that replaces its
// target atomically, so a failed write never loses the file.
#include "file_io.h"

#include "compaction.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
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

    // Writes straight into the file, after the result is complete: for targets that a rename
    // would replace by something else (devices, files with other hard links, files the user may
    // write but not replace). Overwriting first and cutting the rest off afterwards needs no
    // more room on the disk than the file already has.
    std::optional<int> write_into(const std::string &path, const char *data, std::size_t size)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return errno;
        std::optional<int> failed = write_all(fd, data, size);
        struct stat st { };
        if (!failed && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
            && ::ftruncate(fd, static_cast<off_t>(size)) != 0)
            failed = errno;
        if (::close(fd) != 0 && !failed)
            failed = errno;
        return failed;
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
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        errno = EEXIST;
        return -1;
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

    std::optional<int> write_whole(const std::string &path, const char *data, std::size_t size)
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
                return errno;
        } else if (errno != ENOENT) {
            return errno;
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
        return failure;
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
