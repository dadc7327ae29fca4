// SPDX-License-Identifier: MIT
// The least work a streaming whitespace compactor must do, to measure the real one against:
// read the file 1 MiB at a time, collapse runs of spaces in one branch-free pass (the last
// byte carried across reads), and write each part as it is done into a temporary file beside
// the target, which is renamed over it at the end: the file protocol slimtag follows. In place
// the temporary file and then its folder are synced before and after the rename, as slimtag
// syncs a file it replaces; a new file OUT is not synced, as slimtag does not sync one.
//   stream_floor FILE [OUT]
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t part = std::size_t(1) << 20;

bool write_all(int fd, const char *bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = write(fd, bytes, size);
        if (put <= 0)
            return false;
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

std::string folder_of(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3)
        return 2;
    const bool in_place = argc == 2;
    const std::string target = in_place ? argv[1] : argv[2];
    const std::string temporary = target + ".floor-tmp";
    const int in = open(argv[1], O_RDONLY);
    const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (in < 0 || out < 0)
        return 1;
    std::unique_ptr<char[]> buffer(new char[part]);
    char *const text = buffer.get();
    char previous = 0;
    for (;;) {
        const ssize_t got = read(in, text, part);
        if (got < 0)
            return 1;
        if (got == 0)
            break;
        std::size_t j = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(got); ++i) {
            const char c = text[i];
            text[j] = c;
            j += !(c == ' ' && previous == ' ');
            previous = c;
        }
        if (!write_all(out, text, j))
            return 1;
    }
    close(in);
    if (in_place && fdatasync(out) != 0)
        return 1;
    if (close(out) != 0 || rename(temporary.c_str(), target.c_str()) != 0)
        return 1;
    if (in_place) {
        const int folder = open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || fsync(folder) != 0)
            return 1;
        close(folder);
    }
    return 0;
}
