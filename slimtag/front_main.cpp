// SPDX-License-Identifier: MIT
// `slimtag`, the name users type. The batch command line runs here with the standard library
// only, so a build step that runs it once per page never pays for loading Qt; every other
// command line is the window's, and this program replaces itself with the window program
// beside it, with the same arguments.
#include "batch.h"
#include "command_texts.h"
#include "stored_settings.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr char window_program[] = "slimtag-window";

// The window program in the folder of this program's own file, symbolic links resolved, so a
// link to slimtag elsewhere still finds it.
std::string window_program_path()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return window_program; // no /proc: the window program would have to be found otherwise
    const std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + window_program;
}

}

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (slimtag::is_batch_command_line(arguments)) {
        const slimtag::Options stored
            = slimtag::read_stored_settings(slimtag::settings_file_path()).options();
        return slimtag::run_batch(arguments, stored, STDIN_FILENO, STDOUT_FILENO, std::cerr);
    }
    // argv[0] stays as the user ran it: the window takes its class name from it.
    const std::string path = window_program_path();
    ::execv(path.c_str(), argv);
    const int error = errno;
    std::cerr << "slimtag: "
              << slimtag::command_text("cannot start the window program %1: %2",
                     { slimtag::shown_name(path), std::strerror(error) })
              << '\n';
    return 1;
}
