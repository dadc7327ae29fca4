// SPDX-License-Identifier: MIT
// A whole text replacing a file: written beside it, synced and renamed over it.
#include "files.h"

#include "files_internal.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common::files::detail {

Status open_temporary(const std::string &target, const struct stat *existing,
    const WriteOptions &options, FileDescriptor &fd, std::string &temporary, Outcome &outcome)
{
    outcome = Outcome::written;
    // A new file gets the permissions any new file gets (0666 less the umask); an existing
    // one gets its own, set below once the owner is right.
    fd = create_temporary(
        temporary_stem(target, options.temporary_tag), existing ? 0600 : 0666, temporary);
    if (!fd.valid()) {
        const int error = errno;
        // A folder the user may not write, or on a file system mounted read-only: the file
        // itself may still take the text.
        if (existing && (error == EACCES || error == EPERM || error == EROFS)) {
            outcome = Outcome::not_replaceable;
            return Status::success();
        }
        Status status = Status::failure(target, error);
        status.read_only = status.read_only || error == EACCES || error == EPERM;
        return status;
    }
    if (existing) {
        struct stat made { };
        if (::fstat(fd.get(), &made) != 0
            || ((made.st_uid != existing->st_uid || made.st_gid != existing->st_gid)
                && ::fchown(fd.get(), existing->st_uid, existing->st_gid) != 0)
            || ::fchmod(fd.get(), existing->st_mode & 07777) != 0) {
            outcome = Outcome::not_replaceable;
            fd.reset();
            ::unlink(temporary.c_str());
        }
    }
    return Status::success();
}

Status install_temporary(const std::string &target, bool existing, const WriteOptions &options,
    FileDescriptor &fd, const std::string &temporary)
{
    // What it replaces was on the disk: so must the new text be before the rename, or a
    // power cut could leave an empty file in its place.
    if (int error = existing || options.sync_new_file ? posix::sync_data(fd.get()) : 0) {
        fd.reset();
        ::unlink(temporary.c_str());
        return Status::failure(target, error);
    }
    if (int error = rename_temporary(fd, temporary, target))
        return Status::failure(target, error);
    if (existing || options.sync_new_file) {
        if (int error = sync_folder(target))
            return Status::failure(target, error, " (the text is written, its folder not synced)");
    }
    return Status::success();
}

Route route_for(const std::string &path, const WriteOptions &options, std::string &target,
    struct stat &st, bool &exists, Status &status)
{
    target = path;
    exists = ::stat(path.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) {
            if (options.streams && !S_ISDIR(st.st_mode))
                return Route::into;
            status = refusal_of(path, st.st_mode);
            return Route::refused;
        }
        // Replace the file a symbolic link points to, not the link.
        if (char *real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
        if (st.st_nlink > 1)
            return Route::into;
        // A file the user may not write stays protected, though its folder would let a
        // rename replace it.
        if (::access(target.c_str(), W_OK) != 0) {
            status = Status::failure(path, errno);
            status.read_only = true;
            return Route::refused;
        }
    } else if (errno != ENOENT) {
        status = Status::failure(path, errno);
        return Route::refused;
    } else {
        struct stat link { };
        if (::lstat(path.c_str(), &link) == 0) // a link to a file still to be made
            return Route::into;
    }
    return Route::beside;
}

}

namespace common::files {

namespace {

    using namespace detail;

    // Writes the text to a temporary file in the target's folder and renames it over the
    // target with the target's owner and permissions.
    Status replace_atomically(const std::string &target, const struct stat *existing,
        std::string_view bytes, const WriteOptions &options, Outcome &outcome)
    {
        std::string temporary;
        FileDescriptor fd;
        Status status = open_temporary(target, existing, options, fd, temporary, outcome);
        if (status.failed() || outcome == Outcome::not_replaceable)
            return status;
        if (int error = posix::write_all(fd.get(), bytes)) {
            fd.reset();
            ::unlink(temporary.c_str());
            return Status::failure(target, error);
        }
        return install_temporary(target, existing != nullptr, options, fd, temporary);
    }

}

Status replace_file(const std::string &path, std::string_view bytes, const WriteOptions &options)
{
    std::string target;
    struct stat st { };
    bool exists = false;
    Status status;
    switch (route_for(path, options, target, st, exists, status)) {
    case Route::refused:
        return status;
    case Route::into:
        return write_into(path, bytes, options);
    case Route::beside:
        break;
    }
    Outcome outcome;
    status = replace_atomically(target, exists ? &st : nullptr, bytes, options, outcome);
    if (outcome == Outcome::not_replaceable)
        return write_into(path, bytes, options);
    if (status.failed())
        status.file = path;
    return status;
}

}
