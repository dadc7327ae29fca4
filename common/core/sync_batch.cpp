// SPDX-License-Identifier: MIT
#include "sync_batch.h"

#include <system_error>
#include <utility>

namespace common::posix {

SyncBatch::SyncBatch(std::size_t most, std::size_t on_threads)
    : room(most)
    , most_threads(on_threads)
{
}

SyncBatch::~SyncBatch()
{
    {
        const std::lock_guard hold(lock);
        ending = true;
    }
    queued.notify_all();
    threads.clear(); // each ends once nothing waits
}

SyncBatch::Ticket SyncBatch::submit(FileDescriptor &file, bool data_only)
{
    Ticket ticket = 0;
    bool start = false;
    {
        const std::lock_guard hold(lock);
        if (in_flight == room || most_threads == 0)
            return 0;
        ticket = ++last;
        ++in_flight;
        syncs[ticket] = { std::move(file), data_only, false, 0 };
        waiting.push_back(ticket);
        start = idle == 0 && threads.size() + starting < most_threads;
        starting += start;
    }
    queued.notify_one();
    if (!start)
        return ticket;
    // Started outside the lock: the other writers go on meanwhile.
    std::jthread thread;
    try {
        thread = std::jthread([this] { sync_what_comes(true); });
    } catch (const std::system_error &) {
    }
    std::unique_lock hold(lock);
    --starting;
    if (thread.joinable())
        threads.push_back(std::move(thread));
    else if (threads.empty() && starting == 0) {
        // No thread to be had: what waits is synced here.
        hold.unlock();
        sync_what_comes(false);
    }
    return ticket;
}

int SyncBatch::wait(Ticket ticket)
{
    std::unique_lock hold(lock);
    const auto found = syncs.find(ticket);
    if (found == syncs.end())
        return EINVAL;
    // The element stays where it is while others come and go; an iterator would not.
    const Sync &sync = found->second;
    finished.wait(hold, [&] { return sync.done; });
    const int error = sync.error;
    syncs.erase(ticket);
    return error;
}

void SyncBatch::sync_what_comes(bool stay)
{
    std::unique_lock hold(lock);
    for (;;) {
        if (stay) {
            ++idle;
            queued.wait(hold, [&] { return !waiting.empty() || ending; });
            --idle;
        }
        if (waiting.empty())
            return;
        const Ticket ticket = waiting.front();
        waiting.pop_front();
        Sync &sync = syncs.at(ticket);
        hold.unlock();
        int error = sync.data_only ? sync_data(sync.file.get()) : sync_file(sync.file.get());
        if (const int closed = sync.file.close(); error == 0)
            error = closed;
        hold.lock();
        sync.error = error;
        sync.done = true;
        --in_flight;
        finished.notify_all();
    }
}

}
