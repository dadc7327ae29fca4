// SPDX-License-Identifier: MIT
// Names beside a target, the temporary files made there and their rename, and folder syncs.
#include "files.h"

#include "files_internal.h"

#include <cerrno>
#include <cstdlib>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common::files::detail {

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

FileDescriptor create_temporary(const std::string &stem, mode_t mode, std::string &temporary)
{
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem;
        for (int k = 0; k < 8; ++k)
            temporary += digits[random() % 36];
        FileDescriptor fd(
            ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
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

Status drop_temporary(FileDescriptor &fd, const std::string &temporary, Status status)
{
    fd.reset();
    ::unlink(temporary.c_str());
    return status;
}

int rename_temporary(FileDescriptor &fd, const std::string &temporary, const std::string &target)
{
    int error = fd.close();
    if (error == 0) {
        posix::at_new_name();
        error = posix::rename_file(temporary, target);
    }
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

int sync_folder(const std::string &path)
{
    FileDescriptor folder(::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return errno;
    // Some file systems cannot sync a folder; the rename is done all the same.
    const int error = posix::sync_file(folder.get());
    return error == EINVAL || error == EROFS ? 0 : error;
}

std::optional<std::string> runtime_folder()
{
    const char *folder = std::getenv("XDG_RUNTIME_DIR");
    struct stat st { };
    if (!folder || folder[0] != '/' || ::stat(folder, &st) != 0 || !S_ISDIR(st.st_mode)
        || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
        return std::nullopt;
    return std::string(folder);
}

}

namespace common::files {

using detail::FileDescriptor;

namespace {

    constexpr char syncing_folder[] = " (syncing the folder)";

    // Some file systems cannot sync a folder; what was renamed into it is there all the same.
    Status folder_synced(const std::string &folder, int error)
    {
        if (error != 0 && error != EINVAL && error != EROFS)
            return Status::failure(folder, error, syncing_folder);
        return Status::success();
    }

}

int open_unnamed_file(
    FileDescriptor &fd, std::string_view bytes, const std::string &beside, bool unbounded)
{
    std::vector<std::string> folders;
    if (auto runtime = detail::runtime_folder(); runtime && !unbounded)
        folders.push_back(*runtime);
    const char *tmp = std::getenv("TMPDIR");
    folders.push_back(tmp && tmp[0] == '/' ? tmp : "/tmp");
    if (!beside.empty())
        folders.push_back(beside);
    int error = 0;
    for (const std::string &folder : folders) {
        fd.reset(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            error = errno;
            continue;
        }
        if ((error = posix::write_all(fd.get(), bytes)) == 0)
            return 0;
    }
    fd.reset();
    return error;
}

Status sync_folder_entries(const std::string &folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return Status::failure(folder, errno, syncing_folder);
    return folder_synced(folder, posix::sync_file(fd.get()));
}

std::vector<Status> sync_folders_entries(
    const std::vector<std::string> &folders, posix::SyncBatch &batch)
{
    std::vector<Status> synced(folders.size());
    std::vector<posix::SyncBatch::Ticket> tickets(folders.size());
    for (std::size_t k = 0; k < folders.size(); ++k) {
        FileDescriptor fd(::open(folders[k].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd.valid())
            synced[k] = Status::failure(folders[k], errno, syncing_folder);
        else if (!(tickets[k] = batch.submit(fd, false)))
            synced[k] = folder_synced(folders[k], posix::sync_file(fd.get()));
    }
    for (std::size_t k = 0; k < folders.size(); ++k)
        if (tickets[k])
            synced[k] = folder_synced(folders[k], batch.wait(tickets[k]));
    return synced;
}

}
