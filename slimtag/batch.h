// SPDX-License-Identifier: MIT
// The command line for scripts and build steps, which needs no display:
//   slimtag [options] [--] FILE...
#pragma once

#include "pipeline.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace slimtag {

// True when the command-line text (the arguments joined by single spaces) names no existing
// file and the first argument starts with "-".
bool is_batch_command_line(const std::vector<std::string> &arguments);

// Compacts the files the arguments name; `stored` are the options the window remembers.
// Returns the exit status: 0 only when every file was written.
int run_batch(const std::vector<std::string> &arguments, const Options &stored, std::istream &in,
              std::ostream &out, std::ostream &err);

}
