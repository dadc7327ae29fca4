// SPDX-License-Identifier: MIT
// The command line for scripts and build steps, which needs no display:
//   slimtag [options] [--] [FILE...]
#pragma once

#include "file_io.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace slimtag {

// True when the command-line text (the arguments joined by single spaces) names no existing
// file and the first argument starts with "-".
bool is_batch_command_line(const std::vector<std::string> &arguments);

// Compacts the files and folders the arguments name (options in batch_options.h); `stored` are
// the options the window remembers. "-", or no FILE, reads `in` and writes `out`; `out` also
// takes the help, the version and the report lines (unless it carries a file); messages go to
// `err`. Returns the exit status: 0 only when every file was written (or, with --check, is
// compacted already).
int run_batch(const std::vector<std::string> &arguments, const Options &stored, int in, int out,
    std::ostream &err);

// A file name as a message shows it: control characters escaped (\n, \t, \x1b), so that one
// failure stays one line.
std::string shown_name(std::string_view name);

}
