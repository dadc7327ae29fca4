// SPDX-License-Identifier: MIT
#include "job_runner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace slimtag {

unsigned processor_count()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

void run_in_order(std::size_t count, unsigned threads, const std::function<void(std::size_t)> &work,
    const std::function<void(std::size_t)> &deliver)
{
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, count));
    if (threads <= 1) {
        for (std::size_t k = 0; k < count; ++k) {
            work(k);
            deliver(k);
        }
        return;
    }
    std::atomic<std::size_t> next { 0 };
    std::mutex lock;
    std::condition_variable finished;
    const auto done = std::make_unique<bool[]>(count); // guarded by `lock`
    {
        std::vector<std::jthread> workers;
        workers.reserve(threads);
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (std::size_t k; (k = next.fetch_add(1)) < count;) {
                    work(k);
                    {
                        const std::lock_guard<std::mutex> guard(lock);
                        done[k] = true;
                    }
                    finished.notify_one();
                }
            });
        }
        for (std::size_t k = 0; k < count; ++k) {
            {
                std::unique_lock<std::mutex> guard(lock);
                finished.wait(guard, [&] { return done[k]; });
            }
            deliver(k);
        }
    }
}

}
