// SPDX-License-Identifier: MIT
#include "posix_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace common::posix {

namespace {

    struct Fault {
        bool armed = false;
        std::size_t budget = 0;
        int error = 0;
    };
    Fault fault;
    std::function<void()> new_name_hook;

    // How much of `size` the seam lets through; 0 with errno set when nothing may go.
    std::size_t allowed(std::size_t size)
    {
        if (!fault.armed)
            return size;
        if (fault.budget == 0) {
            errno = fault.error;
            return 0;
        }
        return std::min(size, fault.budget);
    }

    void spent(std::size_t size)
    {
        if (fault.armed)
            fault.budget -= std::min(size, fault.budget);
    }

    struct SyncRecord {
        std::atomic<bool> on { false };
        std::mutex lock;
        int error = 0;
        std::optional<syncs::Call> failing;
        std::vector<syncs::Event> events;
    };
    SyncRecord sync_record;

    std::string path_of(int fd)
    {
        std::string path(4096, '\0');
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t length = ::readlink(link.c_str(), path.data(), path.size());
        path.resize(length > 0 ? std::size_t(length) : 0);
        return path;
    }

    // Records the call while the seam is on; gives the error the seam makes it fail with.
    int recorded(syncs::Call call, std::string path, std::string to = {})
    {
        if (!sync_record.on.load())
            return 0;
        const std::lock_guard hold(sync_record.lock);
        sync_record.events.push_back({ call, std::move(path), std::move(to) });
        if (call == syncs::Call::rename || (sync_record.failing && *sync_record.failing != call))
            return 0;
        return sync_record.error;
    }

    template <typename Sync> int sync_loop(Sync sync)
    {
        while (sync() != 0) {
            if (errno != EINTR)
                return errno;
        }
        return 0;
    }

    template <typename Write>
    int write_loop(std::string_view bytes, std::size_t *written, Write write)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const std::size_t size = allowed(bytes.size() - done);
            if (size == 0)
                break;
            const ssize_t put = write(bytes.data() + done, size, done);
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            spent(std::size_t(put));
            done += std::size_t(put);
            if (written)
                *written += std::size_t(put);
        }
        return done == bytes.size() ? 0 : errno;
    }

}

void FileDescriptor::reset(int other) noexcept
{
    if (fd >= 0)
        ::close(fd);
    fd = other;
}

int FileDescriptor::close() noexcept
{
    if (fd < 0)
        return 0;
    // Linux frees the descriptor even when close fails, so it is never closed twice.
    const int result = ::close(release());
    return result == 0 || errno == EINTR ? 0 : errno;
}

int read_all(int fd, std::string &out, std::size_t limit, std::size_t room)
{
    std::size_t chunk = 1 << 16;
    for (;;) {
        // A caller that knows the size reserves it and one byte more, so the end is told by one
        // further read of that byte, without growing the string.
        if (out.capacity() < out.size() + room + 1) {
            out.reserve(std::max(out.capacity() * 2, out.size() + room + chunk));
            chunk = std::min<std::size_t>(chunk * 2, 1 << 24);
        }
        const std::size_t at = out.size();
        // Read straight into the string's spare capacity: no second copy of the text.
        const std::size_t free_space = out.capacity() - at - room;
        out.resize(at + free_space);
        const ssize_t got = ::read(fd, out.data() + at, free_space);
        out.resize(at + (got > 0 ? std::size_t(got) : 0));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        if (out.size() > limit)
            return EFBIG;
    }
}

int read_some(int fd, char *into, std::size_t room, std::size_t &got)
{
    for (;;) {
        const ssize_t read = ::read(fd, into, room);
        if (read >= 0) {
            got = std::size_t(read);
            return 0;
        }
        if (errno != EINTR)
            return errno;
    }
}

int write_all(int fd, std::string_view bytes, std::size_t *written)
{
    return write_loop(bytes, written,
        [fd](const char *data, std::size_t size, std::size_t) { return ::write(fd, data, size); });
}

int pwrite_all(int fd, std::string_view bytes, off_t at, std::size_t *written)
{
    return write_loop(
        bytes, written, [fd, at](const char *data, std::size_t size, std::size_t done) {
            return ::pwrite(fd, data, size, at + off_t(done));
        });
}

int allocate(int fd, int mode, off_t length)
{
    if (fault.armed && std::size_t(length) > fault.budget)
        return fault.error;
    while (::fallocate(fd, mode, 0, length) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

int sync_data(int fd)
{
    if (int error = recorded(syncs::Call::fdatasync, sync_record.on ? path_of(fd) : ""))
        return error;
    return sync_loop([fd] { return ::fdatasync(fd); });
}

int sync_file(int fd)
{
    if (int error = recorded(syncs::Call::fsync, sync_record.on ? path_of(fd) : ""))
        return error;
    return sync_loop([fd] { return ::fsync(fd); });
}

int rename_file(const std::string &from, const std::string &to)
{
    // Recorded before it is made: the name renamed is gone afterwards.
    (void)recorded(syncs::Call::rename, from, to);
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int rename_new_file(const std::string &from, const std::string &to)
{
    (void)recorded(syncs::Call::rename, from, to);
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                            : errno;
}

namespace faults {
    void fail_writes_after(std::size_t budget, int error) { fault = { true, budget, error }; }
    void before_new_name(std::function<void()> hook) { new_name_hook = std::move(hook); }
    void clear()
    {
        fault = {};
        new_name_hook = nullptr;
    }
}

void at_new_name()
{
    if (new_name_hook)
        new_name_hook();
}

namespace syncs {
    void start_recording(int error, std::optional<Call> failing)
    {
        const std::lock_guard hold(sync_record.lock);
        sync_record.events.clear();
        sync_record.error = error;
        sync_record.failing = failing;
        sync_record.on = true;
    }

    std::vector<Event> stop_recording()
    {
        const std::lock_guard hold(sync_record.lock);
        sync_record.on = false;
        sync_record.error = 0;
        return std::move(sync_record.events);
    }
}

}
