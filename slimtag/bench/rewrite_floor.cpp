// SPDX-License-Identifier: MIT
// The least any tool that rewrites a file in place safely can do: read the whole file, write it
// unchanged to a temporary file beside it, sync that, and rename it over the original.
//   rewrite_floor FILE
#include "read_whole.h"

#include <cstdio>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    WholeFile file;
    if (!read_whole(argv[1], file))
        return 1;
    const std::size_t size = file.size;
    char *const text = file.text.get();

    const std::string temporary = std::string(argv[1]) + ".floor-tmp";
    const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (out < 0 || write(out, text, size) != static_cast<ssize_t>(size) || fdatasync(out) != 0
        || close(out) != 0 || rename(temporary.c_str(), argv[1]) != 0)
        return 1;
    return 0;
}
