// SPDX-License-Identifier: MIT
// The least work a folder run must do, to measure slimtag's against: every file of a tree
// read whole, its runs of spaces collapsed by the one branch-free loop of the other floors,
// and written to a new file in the same place under OUT, by a plain loop on THREADS threads.
// Each file is synced by the thread that wrote it, and every folder of OUT at the end: the
// sync rule of slimtag, which syncs its own files only.
//   site_floor THREADS TREE OUT
#include "read_whole.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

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
    std::atomic<std::size_t> next { 0 };
    std::atomic<bool> failed { false };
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
                    if (fd < 0 || write(fd, text, j) != ssize_t(j) || fdatasync(fd) != 0
                        || close(fd) != 0)
                        failed = true;
                }
            });
    }
    for (const std::string &path : folders) {
        const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || fsync(folder) != 0)
            return 1;
        close(folder);
    }
    return failed ? 1 : 0;
}
