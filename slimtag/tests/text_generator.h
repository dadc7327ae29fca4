// SPDX-License-Identifier: MIT
// Small texts that hit the compaction's corners often: a tiny alphabet of the characters the
// passes look at, plus whole tags and pairs, so that blocks, stray closing tags, CR LF pairs
// and "> <" turn up in every few texts.
#pragma once

#include "slimtag/pipeline.h"

#include <random>
#include <string>
#include <string_view>

namespace slimtag::testing {

inline constexpr std::string_view alphabet[] = {
    " ",
    "\r",
    "\n",
    "<",
    ">",
    "/",
    "p",
    "r",
    "e",
    "P",
    "R",
    "E",
    "x",
    // whole pieces, so the interesting meetings are not left to chance
    "<pre",
    "<PRE",
    "<Pre>",
    "</pre>",
    "</PRE>",
    "</pRe>",
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
    // these three stay last
    "\r\n",
    "> <",
    "  ",
};

inline std::string generate_text(std::mt19937 &random, std::size_t max_pieces)
{
    std::uniform_int_distribution<std::size_t> count(0, max_pieces);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(alphabet) - 1);
    std::string text;
    for (std::size_t n = count(random); n > 0; --n)
        text += alphabet[piece(random)];
    return text;
}

// Texts the stated steps are sure to define, mostly: ordinary pieces and whole blocks, each
// "<pre" closed before the next opens, no stray closing tag (unless the single letters happen
// to spell one).
inline std::string generate_well_formed_text(std::mt19937 &random, std::size_t max_pieces)
{
    static constexpr std::string_view opening[] = { "<pre>", "<PRE class=x>", "<Pre", "<pre\r\n" };
    static constexpr std::string_view closing[] = { "</pre>", "</PRE>", "</pRe>" };
    constexpr std::size_t ordinary = 13; // the single characters
    std::uniform_int_distribution<std::size_t> count(0, max_pieces);
    // then "\r\n", "> <", "  ", and a tag that opens or closes a block
    std::uniform_int_distribution<std::size_t> piece(0, ordinary + 3);
    std::string text;
    bool in_block = false;
    for (std::size_t n = count(random); n > 0; --n) {
        const std::size_t p = piece(random);
        if (p < ordinary)
            text += alphabet[p];
        else if (p < ordinary + 3)
            text += alphabet[std::size(alphabet) - 3 + (p - ordinary)];
        else if (in_block) {
            text += closing[random() % std::size(closing)];
            in_block = false;
        } else {
            text += opening[random() % std::size(opening)];
            in_block = true;
        }
    }
    if (in_block)
        text += closing[0];
    return text;
}

// Flags from the four low bits of `bits`: every combination, InsertSpace alone included.
inline Options options_from_bits(unsigned bits)
{
    Options o;
    o.RemoveLineBreaks = bits & 1;
    o.InsertSpace = bits & 2;
    o.Remove2Spaces = bits & 4;
    o.RemoveSpacesBeetweenTags = bits & 8;
    return o;
}

// The text with CR, LF and other invisible bytes spelled out, for failure messages.
inline std::string visible(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c >= 0x7f) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else
            out += static_cast<char>(c);
    }
    return out;
}

inline std::string describe(const Options &o)
{
    std::string s;
    s += o.RemoveLineBreaks ? "RemoveLineBreaks " : "";
    s += o.InsertSpace ? "InsertSpace " : "";
    s += o.Remove2Spaces ? "Remove2Spaces " : "";
    s += o.RemoveSpacesBeetweenTags ? "RemoveSpacesBeetweenTags " : "";
    return s.empty() ? "no flags" : s;
}

}
