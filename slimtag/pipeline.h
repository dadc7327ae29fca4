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

// What the pass knows between characters of the ordinary text; a block resets it.
struct PassState {
    // Stands for "no character" or a block: neither a space nor "<" or ">".
    static constexpr int opaque = 0x100;
    int last = opaque; // the last character of the line-break output
    int second = opaque; // the one before it
    int before_spaces = opaque; // the last one that is not a space
    int raw_last = opaque; // the last input character, for the LF of a CR LF pair
    int raw_second = opaque; // the input character before it
};

// What the pass carries from one part of a text to the next.
struct PartState {
    PassState pass;
    bool in_block = false; // inside a block whose "</pre>" is still to come
};

// The pass over a text that comes in parts (8-bit text; the caller looks at the encoding),
// giving what the whole text at once gives.
class PartPass {
public:
    explicit PartPass(const Options &options);

    // Compacts the input text[i, n) onto the output text[0, j), in place; `last` says that no
    // more text follows. Short of the end the pass leaves the few bytes at the end that the
    // next part may still decide on (a CR before its LF, a "<" before "pre"): returns where
    // they start, for the caller to put them before the next part. The last byte of the output
    // may still be taken back by a later part (the space of "> <"): the caller keeps it too,
    // as the first byte of the output of the next call.
    std::size_t run(char *text, std::size_t i, std::size_t &j, std::size_t n, bool last);

    using Function = std::size_t (*)(
        unsigned char *, std::size_t, std::size_t &, std::size_t, bool, PartState &);

private:
    Function function;
    PartState state;
};

}
