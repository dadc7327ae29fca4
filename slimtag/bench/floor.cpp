// SPDX-License-Identifier: MIT
// The least work any whitespace compactor must do, to measure the real one against: read the
// whole file with one read, collapse runs of spaces in one branch-free pass, and write the
// result with one write: back in place (synced, as slimtag syncs a file it replaces), or into
// a new file OUT (not synced, as slimtag does not sync a new file).
//   floor FILE [OUT]
#include "read_whole.h"

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3)
        return 2;
    WholeFile file;
    if (!read_whole(argv[1], file))
        return 1;
    const std::size_t size = file.size;
    char *const text = file.text.get();

    std::size_t j = 0;
    char previous = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        text[j] = c;
        j += !(c == ' ' && previous == ' ');
        previous = c;
    }

    const bool in_place = argc == 2;
    const int out = in_place ? open(argv[1], O_WRONLY | O_TRUNC)
                             : open(argv[2], O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (out < 0 || write(out, text, j) != static_cast<ssize_t>(j))
        return 1;
    if (in_place && fdatasync(out) != 0)
        return 1;
    return close(out) == 0 ? 0 : 1;
}
