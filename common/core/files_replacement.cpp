// SPDX-License-Identifier: MIT
// replace_file for bytes that come in parts.
#include "files.h"

#include "files_internal.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common::files {

using namespace detail;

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
    if (const int error = open_unnamed_file(fd, waiting, folder_of(target.empty() ? path : target)))
        return Status::failure(path, error, " (keeping the new text until it is complete)");
    waiting = std::string();
    return Status::success();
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

}
