// SPDX-License-Identifier: MIT
#include "tree_writer.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace slimtag {

namespace {

    constexpr char replaces_source[] = "the output would replace this very file";

    FileError error_of(const std::string &path, int error)
    {
        return FileError { path, std::strerror(error) };
    }

    struct Descriptor {
        int fd = -1;
        Descriptor() = default;
        explicit Descriptor(int handle)
            : fd(handle)
        {
        }
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
        // Closes now, for the error that close reports.
        int close()
        {
            const int result = ::close(fd);
            fd = -1;
            return result;
        }
    };

    // The folder that holds `path`; empty for a name alone.
    std::string parent_of(std::string path)
    {
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        const auto cut = path.rfind('/');
        if (cut == std::string::npos)
            return {};
        return cut == 0 ? "/" : path.substr(0, cut);
    }

    std::string name_of(std::string path)
    {
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    bool same_folder(const std::string &a, const std::string &b)
    {
        struct stat x {
        }, y {};
        return ::stat(a.empty() ? "." : a.c_str(), &x) == 0
            && ::stat(b.empty() ? "." : b.c_str(), &y) == 0 && x.st_dev == y.st_dev
            && x.st_ino == y.st_ino;
    }

    // Whether `target` names the source itself, rather than another link to its file (an old
    // output made by cp -l, say), which may simply go.
    bool is_source(const std::string &target, const struct stat &st, const SourceFile &source)
    {
        if (st.st_dev != source.device || st.st_ino != source.inode)
            return false;
        const std::string path(source.path);
        return st.st_nlink <= 1
            || (name_of(target) == name_of(path)
                && same_folder(parent_of(target), parent_of(path)));
    }

    // Makes room for a new entry at `target`: the folders above it, and no file, link or
    // empty folder in its place; never the source itself.
    std::optional<FileError> clear_place(
        const std::string &target, int failure, const SourceFile *source)
    {
        if (failure == ENOENT) {
            const std::string parent = parent_of(target);
            if (parent.empty())
                return error_of(target, failure);
            return make_folder(parent);
        }
        if (failure != EEXIST)
            return error_of(target, failure);
        struct stat st { };
        if (::lstat(target.c_str(), &st) != 0)
            return error_of(target, errno);
        if (source && is_source(target, st, *source))
            return FileError { target, replaces_source };
        if (S_ISDIR(st.st_mode))
            return error_of(target, EISDIR);
        if (::unlink(target.c_str()) != 0 && errno != ENOENT)
            return error_of(target, errno);
        return std::nullopt;
    }

    // A new file at `target`, open for writing.
    std::optional<FileError> create(const std::string &target, const SourceFile &source, int &fd)
    {
        for (int attempt = 0;; ++attempt) {
            fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                source.mode & 07777);
            if (fd >= 0)
                return std::nullopt;
            const int failure = errno;
            if (attempt == 2)
                return error_of(target, failure);
            if (auto error = clear_place(target, failure, &source))
                return error;
        }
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

    // By read and write, where the kernel cannot copy between the two files itself.
    std::optional<int> copy_by_hand(int from, int to)
    {
        std::vector<char> chunk(1 << 17);
        for (;;) {
            const ssize_t got = ::read(from, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return errno;
            if (got == 0)
                return std::nullopt;
            if (auto failure = write_all(to, chunk.data(), static_cast<std::size_t>(got)))
                return failure;
        }
    }

    std::optional<int> copy_contents(int from, int to, off_t size)
    {
        bool copied_any = false;
        for (;;) {
            const ssize_t got = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
            if (got > 0) {
                copied_any = true;
                continue;
            }
            if (got == 0 && (copied_any || size == 0))
                return std::nullopt;
            if (got < 0 && errno == EINTR)
                continue;
            // Nothing copied: another file system, or one that copies nothing this way (some
            // report an empty file).
            if (copied_any)
                return got < 0 ? errno : EIO;
            if (got < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS
                && errno != EOPNOTSUPP && errno != EPERM)
                return errno;
            return copy_by_hand(from, to);
        }
    }

    // Finishes a new file: its text or a failure; a failed file is removed again.
    std::optional<FileError> finish(
        const std::string &target, Descriptor &out, std::optional<int> failure)
    {
        if (out.close() != 0 && !failure)
            failure = errno;
        if (!failure)
            return std::nullopt;
        ::unlink(target.c_str());
        return error_of(target, *failure);
    }

}

std::optional<FileError> make_folder(const std::string &path)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return std::nullopt;
    int failure = errno;
    if (failure == ENOENT) {
        const std::string parent = parent_of(path);
        if (!parent.empty()) {
            if (auto error = make_folder(parent))
                return error;
            if (::mkdir(path.c_str(), 0777) == 0)
                return std::nullopt;
            failure = errno;
        }
    }
    struct stat st { };
    if (failure == EEXIST && ::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return std::nullopt;
        failure = ENOTDIR;
    }
    return error_of(path, failure);
}

std::optional<FileError> write_new_file(
    const std::string &target, std::string_view text, const SourceFile &source)
{
    int fd;
    if (auto error = create(target, source, fd))
        return error;
    Descriptor out(fd);
    return finish(target, out, write_all(fd, text.data(), text.size()));
}

std::optional<FileError> copy_new_file(const std::string &source, const std::string &target)
{
    Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st { };
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0)
        return error_of(source, errno);
    const SourceFile from { source, st.st_dev, st.st_ino, st.st_mode };
    int fd;
    if (auto error = create(target, from, fd))
        return error;
    Descriptor out(fd);
    return finish(target, out, copy_contents(in.fd, fd, st.st_size));
}

std::optional<FileError> copy_link(const std::string &source, const std::string &target)
{
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(source.c_str(), text.data(), text.size());
        if (length < 0)
            return error_of(source, errno);
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            break;
        }
        text.resize(text.size() * 2);
    }
    struct stat st { };
    if (::lstat(source.c_str(), &st) != 0)
        return error_of(source, errno);
    const SourceFile link { source, st.st_dev, st.st_ino, 0 };
    for (int attempt = 0;; ++attempt) {
        if (::symlink(text.c_str(), target.c_str()) == 0)
            return std::nullopt;
        const int failure = errno;
        if (attempt == 2)
            return error_of(target, failure);
        if (auto error = clear_place(target, failure, &link))
            return error;
    }
}

std::optional<FileError> sync_folder(const std::string &path)
{
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0 || ::syncfs(folder.fd) != 0)
        return error_of(path, errno);
    return std::nullopt;
}

}
