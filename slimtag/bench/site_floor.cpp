// SPDX-License-Identifier: MIT
// The least work a folder run must do, to measure slimtag's against: every file of a tree
// read whole and written unchanged to a new file in the same place under OUT, by a plain loop
// on THREADS threads, and OUT's file system synced once at the end, as slimtag syncs it.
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
    std::vector<std::string> files, targets;
    fs::create_directories(out);
    for (const auto &entry : fs::recursive_directory_iterator(tree)) {
        // The place below the tree, by the text of the path: no system call.
        const std::string target = out + entry.path().string().substr(tree.size());
        if (entry.is_directory())
            fs::create_directory(target);
        else if (entry.is_regular_file()) {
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
                    if (fd < 0 || write(fd, file.text.get(), file.size) != ssize_t(file.size)
                        || close(fd) != 0)
                        failed = true;
                }
            });
    }
    const int folder = open(out.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || syncfs(folder) != 0)
        return 1;
    close(folder);
    return failed ? 1 : 0;
}
