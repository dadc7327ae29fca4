// SPDX-License-Identifier: MIT
// Syncs in flight together. A program that writes many files, and says a file is done only once
// it is on the disk, would wait for their syncs one after another on each of its threads; handed
// in here, the syncs run on threads of their own, many at once, so that they overlap one another
// and the rest of the work, and the disk's cache flushes of many syncs merge into few. Files go
// in, and their syncs are waited for, from any thread. Standard library and POSIX only.
#pragma once

#include "posix_io.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace common::posix {

class SyncBatch {
public:
    using Ticket = std::uint64_t; // 0 for none

    // Up to `most` syncs in flight at once, each holding its file open until it is done, on up
    // to `on_threads` threads, started as the syncs come.
    SyncBatch(std::size_t most, std::size_t on_threads);
    // Waits for the syncs still in flight.
    ~SyncBatch();
    SyncBatch(const SyncBatch &) = delete;
    SyncBatch &operator=(const SyncBatch &) = delete;

    // Starts the sync of `file` (its data, as sync_data, with `data_only`; else as sync_file)
    // and takes the file; 0, with the file left to the caller, while every place is taken.
    [[nodiscard]] Ticket submit(FileDescriptor &file, bool data_only);

    // Waits for the sync of `ticket`: 0, or the errno of the sync or of the file's close. Any
    // thread may wait, each ticket once.
    [[nodiscard]] int wait(Ticket ticket);

private:
    struct Sync {
        FileDescriptor file;
        bool data_only = true;
        bool done = false;
        int error = 0;
    };
    // Syncs what waits; with `stay`, also what comes until the batch ends.
    void sync_what_comes(bool stay);

    std::size_t room;
    std::size_t most_threads;
    std::mutex lock; // over what follows
    std::condition_variable queued; // a sync came, or the batch ends
    std::condition_variable finished; // a sync is done
    Ticket last = 0;
    std::size_t in_flight = 0;
    std::size_t idle = 0; // threads waiting for a sync
    std::size_t starting = 0; // threads being started
    bool ending = false;
    std::deque<Ticket> waiting; // submitted, not yet taken by a thread
    std::unordered_map<Ticket, Sync> syncs;
    std::vector<std::jthread> threads; // last: they end before the rest goes
};

}
