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
    std::unique_lock hold(lock);
    if (in_flight == room || most_threads == 0)
        return 0;
    const Ticket ticket = ++last;
    ++in_flight;
    syncs[ticket] = { std::move(file), data_only, false, 0 };
    waiting.push_back(ticket);
    if (idle == 0 && threads.size() < most_threads) {
        try {
            threads.emplace_back([this] { sync_what_comes(); });
        } catch (const std::system_error &) {
            // No thread to be had: the threads there are take it, or with none the caller.
            if (threads.empty()) {
                file = std::move(syncs[ticket].file);
                syncs.erase(ticket);
                waiting.pop_back();
                --in_flight;
                return 0;
            }
        }
    }
    hold.unlock();
    queued.notify_one();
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

void SyncBatch::sync_what_comes()
{
    std::unique_lock hold(lock);
    for (;;) {
        ++idle;
        queued.wait(hold, [&] { return !waiting.empty() || ending; });
        --idle;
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
