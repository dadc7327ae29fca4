// SPDX-License-Identifier: MIT
#include "tree_writer.h"

#include "tree_walk.h"

#include "common/core/posix_io.h"

#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace slimtag {

namespace {

    using common::Status;
    using common::posix::FileDescriptor;

    constexpr char replaces_source[] = "the output would replace this very file";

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
            || (last_name(target) == last_name(path)
                && same_folder(parent_of(target), parent_of(path)));
    }

    // Makes room for a new entry at `target` after `failure` kept it from being made: the
    // folders above it, or no file, link or empty folder in its place; never the source itself.
    Status clear_place(const std::string &target, int failure, const SourceFile &source)
    {
        if (failure == ENOENT) {
            const std::string parent = parent_of(target);
            if (parent.empty())
                return Status::failure(target, failure);
            return make_folder(parent);
        }
        if (failure != EEXIST)
            return Status::failure(target, failure);
        struct stat st { };
        if (::lstat(target.c_str(), &st) != 0)
            return Status::failure(target, errno);
        if (is_source(target, st, source))
            return Status::refusal(target, replaces_source);
        if (S_ISDIR(st.st_mode))
            return Status::failure(target, EISDIR);
        if (::unlink(target.c_str()) != 0 && errno != ENOENT)
            return Status::failure(target, errno);
        return Status::success();
    }

    // Makes a new entry at `target` by `make`, which gives 0 or an errno, clearing its place
    // first where needed.
    template <typename Make>
    Status make_entry(const std::string &target, const SourceFile &source, Make make)
    {
        for (int attempt = 0;; ++attempt) {
            const int failure = make();
            if (failure == 0)
                return Status::success();
            if (attempt == 2)
                return Status::failure(target, failure);
            if (auto status = clear_place(target, failure, source); status.failed())
                return status;
        }
    }

    Status create(const std::string &target, const SourceFile &source, FileDescriptor &out)
    {
        return make_entry(target, source, [&] {
            out.reset(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                source.mode & 07777));
            return out.valid() ? 0 : errno;
        });
    }

    // By read and write, where the kernel cannot copy between the two files itself.
    int copy_by_hand(int from, int to)
    {
        std::vector<char> chunk(1 << 17);
        for (;;) {
            const ssize_t got = ::read(from, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return got < 0 ? errno : 0;
            if (const int failure = common::posix::write_all(
                    to, std::string_view(chunk.data(), static_cast<std::size_t>(got))))
                return failure;
        }
    }

    int copy_contents(int from, int to, off_t size)
    {
        bool copied_any = false;
        for (;;) {
            const ssize_t got = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
            if (got > 0) {
                copied_any = true;
                continue;
            }
            if (got == 0 && (copied_any || size == 0))
                return 0;
            if (got < 0 && errno == EINTR)
                continue;
            if (copied_any)
                return got < 0 ? errno : EIO;
            // Nothing copied: another file system, or one that copies nothing this way (some
            // report an empty file).
            if (got < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS
                && errno != EOPNOTSUPP)
                return errno;
            return copy_by_hand(from, to);
        }
    }

    // Finishes a new file after its bytes went in with `failure` (0 for none); a failed file is
    // removed again.
    Status finish(const std::string &target, FileDescriptor &out, int failure)
    {
        if (!failure)
            failure = common::posix::sync_data(out.get());
        const int closed = out.close();
        if (!failure)
            failure = closed;
        if (!failure)
            return Status::success();
        ::unlink(target.c_str());
        return Status::failure(target, failure);
    }

    // The same, the sync left to `later` where there is one.
    Status finish_or_hand_on(
        const std::string &target, FileDescriptor &out, int failure, UnsyncedFile *later)
    {
        if (failure || !later)
            return finish(target, out, failure);
        later->target = target;
        later->file = std::move(out);
        return Status::success();
    }

}

Status make_folder(const std::string &path)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return Status::success();
    int failure = errno;
    if (failure == ENOENT) {
        const std::string parent = parent_of(path);
        if (!parent.empty()) {
            if (auto status = make_folder(parent); status.failed())
                return status;
            if (::mkdir(path.c_str(), 0777) == 0)
                return Status::success();
            failure = errno;
        }
    }
    struct stat st { };
    if (failure == EEXIST && ::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Status::success();
        failure = ENOTDIR;
    }
    return Status::failure(path, failure);
}

Status UnsyncedFile::sync() { return finish(target, file, 0); }

Status new_file_synced(const std::string &target, int error)
{
    if (!error)
        return Status::success();
    ::unlink(target.c_str());
    return Status::failure(target, error);
}

Status create_new_file(const std::string &target, const SourceFile &source, FileDescriptor &out)
{
    return create(target, source, out);
}

Status finish_new_file(
    const std::string &target, FileDescriptor &out, int failure, UnsyncedFile *later)
{
    return finish_or_hand_on(target, out, failure, later);
}

Status write_new_file(const std::string &target, std::string_view text, const SourceFile &source)
{
    FileDescriptor out;
    if (auto status = create(target, source, out); status.failed())
        return status;
    return finish(target, out, common::posix::write_all(out.get(), text));
}

Status copy_new_file(const std::string &source, const std::string &target, UnsyncedFile *later)
{
    const FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st { };
    if (!in.valid() || ::fstat(in.get(), &st) != 0)
        return Status::failure(source, errno);
    FileDescriptor out;
    if (auto status = create(target, { source, st.st_dev, st.st_ino, st.st_mode }, out);
        status.failed())
        return status;
    return finish_or_hand_on(target, out, copy_contents(in.get(), out.get(), st.st_size), later);
}

Status copy_link(const std::string &source, const std::string &target)
{
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(source.c_str(), text.data(), text.size());
        if (length < 0)
            return Status::failure(source, errno);
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            break;
        }
        text.resize(text.size() * 2);
    }
    struct stat st { };
    if (::lstat(source.c_str(), &st) != 0)
        return Status::failure(source, errno);
    return make_entry(target, { source, st.st_dev, st.st_ino, 0 },
        [&] { return ::symlink(text.c_str(), target.c_str()) == 0 ? 0 : errno; });
}

}
