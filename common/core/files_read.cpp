// SPDX-License-Identifier: MIT
// Reading a file whole or in parts: regular files only, never blocking on a FIFO.
#include "files.h"

#include "files_internal.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace common::files {

using namespace detail;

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
