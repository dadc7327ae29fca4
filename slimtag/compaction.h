// SPDX-License-Identifier: MIT
// The compaction itself, for the file edge: works in place, since its output is never longer
// than its input.
#pragma once

#include "pipeline.h"

#include <cstddef>

namespace slimtag {

// Compacts text[0, n); returns the new length.
std::size_t compact_in_place(char *text, std::size_t n, const Options &options);

}
