// SPDX-License-Identifier: MIT
// The floors' one read: the whole file into one buffer with one system call, as cheaply as
// any program can.
#pragma once

#include <cstddef>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct WholeFile {
    std::unique_ptr<char[]> text;
    std::size_t size = 0;
};

// False when the file cannot be opened or read whole.
inline bool read_whole(const char *path, WholeFile &file)
{
    const int in = open(path, O_RDONLY);
    struct stat st { };
    if (in < 0 || fstat(in, &st) != 0)
        return false;
    file.size = static_cast<std::size_t>(st.st_size);
    file.text.reset(new char[file.size]);
    const bool whole = read(in, file.text.get(), file.size) == static_cast<ssize_t>(file.size);
    close(in);
    return whole;
}
