// SPDX-License-Identifier: MIT
// Work on several threads with its results taken in order: job k may finish before job k - 1,
// but its result is handed on only after every earlier one, so what a run prints does not
// depend on the number of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace slimtag {

// The processors this process may run on (at least 1).
unsigned processor_count();

// Calls work(k) for every k below `count` on up to `threads` threads, and deliver(k) on the
// calling thread, in the order of k, as soon as work(0) to work(k) are done.
void run_in_order(std::size_t count, unsigned threads, const std::function<void(std::size_t)> &work,
    const std::function<void(std::size_t)> &deliver);

}
