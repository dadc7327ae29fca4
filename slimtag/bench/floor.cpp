// SPDX-License-Identifier: MIT
// The least work any whitespace compactor must do, to measure the real one against: read the
// whole file with one read, collapse runs of spaces in one branch-free pass, write it back in
// place with one write.
//   floor FILE
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const int in = open(argv[1], O_RDONLY);
    struct stat st { };
    if (in < 0 || fstat(in, &st) != 0)
        return 1;
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    std::unique_ptr<char[]> text(new char[size]);
    if (read(in, text.get(), size) != static_cast<ssize_t>(size))
        return 1;
    close(in);

    std::size_t j = 0;
    char previous = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        text[j] = c;
        j += !(c == ' ' && previous == ' ');
        previous = c;
    }

    const int out = open(argv[1], O_WRONLY | O_TRUNC);
    if (out < 0 || write(out, text.get(), j) != static_cast<ssize_t>(j) || close(out) != 0)
        return 1;
    return 0;
}
