// SPDX-License-Identifier: MIT
// A tool's own file: made fresh, private, and renamed over its name.
#include "files.h"

#include "files_internal.h"

#include <cerrno>

#include <unistd.h>

namespace common::files {

using namespace detail;

Status write_private_file(const std::string &path, std::string_view bytes)
{
    std::string temporary;
    FileDescriptor fd = create_temporary(temporary_stem(path, "new"), 0600, temporary);
    if (!fd.valid())
        return Status::failure(path, errno);
    if (int error = posix::write_all(fd.get(), bytes))
        return drop_temporary(fd, temporary, Status::failure(path, error));
    // rename replaces the name itself: a link standing there is replaced, never followed.
    if (int error = rename_temporary(fd, temporary, path))
        return Status::failure(path, error);
    return Status::success();
}

}
