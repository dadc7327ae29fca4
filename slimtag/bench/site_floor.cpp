// SPDX-License-Identifier: MIT
// The least work a folder run must do, to measure slimtag's against: every file of a tree
// read whole, its runs of spaces collapsed by the one branch-free loop of the other floors,
// and written to a new file in the same place under OUT, by a plain loop on THREADS threads.
// slimtag's sync rule: each file's sync is handed, as soon as the file is written, to 32 threads
// that do nothing but sync (up to 1024 files in flight; past that the writer syncs the file
// itself), then every folder of OUT is synced the same way, and the run ends once all are done.
// It syncs its own files only.
//   site_floor THREADS TREE OUT
#include "read_whole.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> failed { false };

class Syncs {
public:
    Syncs()
    {
        for (int k = 0; k < 32; ++k)
            threads.emplace_back([this] {
                std::unique_lock hold(lock);
                for (;;) {
                    queued.wait(hold, [&] { return !files.empty() || ending; });
                    if (files.empty())
                        return;
                    const auto [fd, data_only] = files.front();
                    files.pop_front();
                    hold.unlock();
                    if ((data_only ? fdatasync(fd) : fsync(fd)) != 0 || close(fd) != 0)
                        failed = true;
                    hold.lock();
                    --in_flight;
                }
            });
    }
    // Waits for every sync.
    ~Syncs()
    {
        {
            const std::lock_guard hold(lock);
            ending = true;
        }
        queued.notify_all();
    }
    // Takes `fd` to sync (its data only, for a file) and close; false when 1024 are in flight.
    bool submit(int fd, bool data_only)
    {
        {
            const std::lock_guard hold(lock);
            if (in_flight == 1024)
                return false;
            ++in_flight;
            files.emplace_back(fd, data_only);
        }
        queued.notify_one();
        return true;
    }

private:
    std::mutex lock;
    std::condition_variable queued;
    std::deque<std::pair<int, bool>> files;
    std::size_t in_flight = 0;
    bool ending = false;
    std::vector<std::jthread> threads;
};

}

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const unsigned threads = static_cast<unsigned>(std::atoi(argv[1]));
    const std::string tree = argv[2], out = argv[3];
    std::vector<std::string> files, targets, folders { out };
    fs::create_directories(out);
    for (const auto &entry : fs::recursive_directory_iterator(tree)) {
        // The place below the tree, by the text of the path: no system call.
        const std::string target = out + entry.path().string().substr(tree.size());
        if (entry.is_directory()) {
            fs::create_directory(target);
            folders.push_back(target);
        } else if (entry.is_regular_file()) {
            files.push_back(entry.path());
            targets.push_back(target);
        }
    }
    {
        Syncs syncs;
        std::atomic<std::size_t> next { 0 };
        {
            std::vector<std::jthread> workers;
            for (unsigned t = 0; t < threads; ++t)
                workers.emplace_back([&] {
                    for (std::size_t k; (k = next.fetch_add(1)) < files.size();) {
                        WholeFile file;
                        const int fd = read_whole(files[k].c_str(), file)
                            ? open(targets[k].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                            : -1;
                        char *const text = file.text.get();
                        std::size_t j = 0;
                        char previous = 0;
                        for (std::size_t i = 0; i < file.size; ++i) {
                            const char c = text[i];
                            text[j] = c;
                            j += !(c == ' ' && previous == ' ');
                            previous = c;
                        }
                        if (fd < 0 || write(fd, text, j) != ssize_t(j)) {
                            failed = true;
                            if (fd >= 0)
                                close(fd);
                        } else if (!syncs.submit(fd, true)
                            && (fdatasync(fd) != 0 || close(fd) != 0))
                            failed = true;
                    }
                });
        }
        for (const std::string &path : folders) {
            const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
            if (folder < 0
                || (!syncs.submit(folder, false) && (fsync(folder) != 0 || close(folder) != 0)))
                failed = true;
        }
    }
    return failed ? 1 : 0;
}
