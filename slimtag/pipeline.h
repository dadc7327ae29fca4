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

// Every pass leaves text that is not 8-bit as it is: in UTF-16 and UTF-32 a space is two or
// four bytes, and a step that removes one byte shifts every character after it.
enum class TextEncoding { eight_bit, utf16, utf32 };

// UTF-32 or UTF-16 by a byte order mark, or, without one, by where the first 4096 bytes hold
// NUL: in three bytes of four, or in every other byte (at least half of them, and few in the
// bytes between).
TextEncoding encoding_of(std::string_view text);

// Why such a file is left alone, for a message that names it: "UTF-16 text, not 8-bit text;
// left as it is"; empty for 8-bit text.
std::string_view not_eight_bit_reason(TextEncoding encoding);

// The same on text[0, n), in place for the file edge (the result is never longer); returns its
// length.
std::size_t compact_in_place(char *text, std::size_t n, const Options &options);

}
