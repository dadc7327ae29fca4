// SPDX-License-Identifier: MIT
// The compaction pipeline: takes the whole text of an HTML or CSS file and compacts its
// whitespace (line breaks, runs of spaces, the space between tags) while every preformatted
// block, from "<pre" through "</pre>", comes through untouched. Works on bytes, never decodes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace slimtag {

// Named after the settings keys that remember them.
struct Options {
    bool RemoveLineBreaks = true;
    bool InsertSpace = true;
    bool Remove2Spaces = true;
    bool RemoveSpacesBeetweenTags = true;
};

std::string optimize_text(std::string_view text, const Options &options);

// The same on text[0, n), in place for the file edge (the result is never longer); returns its
// length.
std::size_t compact_in_place(char *text, std::size_t n, const Options &options);

}
