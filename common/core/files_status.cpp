// SPDX-License-Identifier: MIT
// The file layer's failures and refusals, in the words every reader and writer gives.
#include "files.h"

#include "files_internal.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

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

    std::string limit_text(std::size_t limit)
    {
        if (limit % (1 << 20) == 0)
            return std::to_string(limit >> 20) + " MiB";
        return std::to_string(limit) + " bytes";
    }

}

Status not_regular(const std::string &path, mode_t mode) { return detail::refusal_of(path, mode); }

}

namespace common::files::detail {

Status refusal_of(const std::string &path, mode_t mode)
{
    if (S_ISDIR(mode))
        return Status::failure(path, EISDIR);
    return Status::refusal(path, kind_of(mode));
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

Status too_large(const std::string &path, std::size_t limit)
{
    Status status = Status::refusal(
        path, "is larger than " + limit_text(limit) + ", the most this file may hold");
    status.error = EFBIG;
    return status;
}

int clear_nonblocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return errno;
    return 0;
}

}
