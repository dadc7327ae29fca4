// SPDX-License-Identifier: MIT
// Names beside a target, the temporary files made there and their rename, and folder syncs.
#include "files.h"

#include "files_internal.h"

#include <cerrno>
#include <cstdlib>
#include <random>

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

}
