// SPDX-License-Identifier: MIT
// The least any tool that rewrites a file in place safely can do: read the whole file, write it
// unchanged to a temporary file beside it, sync that, and rename it over the original.
//   rewrite_floor FILE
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
    const int in = open(argv[1], O_RDONLY);
    struct stat st { };
    if (in < 0 || fstat(in, &st) != 0)
        return 1;
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    std::unique_ptr<char[]> text(new char[size]);
    if (read(in, text.get(), size) != static_cast<ssize_t>(size))
        return 1;
    close(in);

    const std::string temporary = std::string(argv[1]) + ".floor-tmp";
    const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (out < 0 || write(out, text.get(), size) != static_cast<ssize_t>(size) || fdatasync(out) != 0
        || close(out) != 0 || rename(temporary.c_str(), argv[1]) != 0)
        return 1;
    return 0;
}
