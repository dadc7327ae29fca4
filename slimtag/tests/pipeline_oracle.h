// SPDX-License-Identifier: MIT
// The compaction written the plain way, for tests and the fuzzer to compare the real one with:
// blocks swapped out for a marker text, passes repeated until the text stops changing, the
// blocks swapped back in order. Slow on purpose and obviously right; never used by the program.
#pragma once

#include "slimtag/pipeline.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slimtag::oracle {

// Holds no space, CR, LF, "<" or ">", and no "<pre" in any letter case.
inline const std::string skipping_constant
    = "slimtag_skipping_constant-if_you_see_this_please_report_this_bug_to_"
      "slimtag@handtools.invalid";

enum class Rules {
    // The steps exactly as stated: the closing tag searched from the text's first character,
    // 201 slots. Gives no result where those steps do not define one.
    as_written,
    // An unclosed "<pre" protects to the end, the closing tag is searched from the block's
    // start, any number of blocks.
    mended,
};

inline char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The first position at or after `from` where `needle` stands, letter case ignored.
inline std::optional<std::size_t> find_ignoring_case(
    const std::string &text, std::string_view needle, std::size_t from)
{
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && fold(text[i + k]) == fold(needle[k]))
            ++k;
        if (k == needle.size())
            return i;
    }
    return std::nullopt;
}

// One pass, left to right, without overlap.
inline std::string replace_all(
    const std::string &text, const std::string &from, const std::string &to)
{
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, from.size(), from) == 0) {
            result += to;
            i += from.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

inline std::string replace_until_unchanged(
    std::string text, const std::string &from, const std::string &to)
{
    for (;;) {
        std::string next = replace_all(text, from, to);
        if (next == text)
            return text;
        text = std::move(next);
    }
}

inline std::optional<std::string> optimize_text(
    std::string text, const Options &options, Rules rules)
{
    constexpr std::size_t slots_as_written = 201;
    std::vector<std::string> pre_blocks;

    // 1. Protect the blocks.
    while (auto s = find_ignoring_case(text, "<pre", 0)) {
        std::optional<std::size_t> e
            = find_ignoring_case(text, "</pre>", rules == Rules::mended ? *s : 0);
        std::size_t block_end;
        if (e && *e >= *s)
            block_end = *e + 6;
        else if (rules == Rules::mended)
            block_end = text.size();
        else
            return std::nullopt;
        if (rules == Rules::as_written && pre_blocks.size() == slots_as_written)
            return std::nullopt;
        pre_blocks.push_back(text.substr(*s, block_end - *s));
        text = text.substr(0, *s) + skipping_constant + text.substr(block_end);
    }

    // 2. Line breaks.
    if (options.RemoveLineBreaks)
        text = replace_all(text, "\r\n", options.InsertSpace ? " " : "");
    // 3. Runs of spaces.
    if (options.Remove2Spaces)
        text = replace_until_unchanged(text, "  ", " ");
    // 4. Spaces between tags.
    if (options.RemoveSpacesBeetweenTags)
        text = replace_until_unchanged(text, "> <", "><");

    // 5. Restore the blocks, every slot visited, the empty ones too.
    const std::size_t slots = rules == Rules::as_written ? slots_as_written : pre_blocks.size();
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const std::size_t at = text.find(skipping_constant);
        if (at == std::string::npos)
            continue;
        const std::string block = slot < pre_blocks.size() ? pre_blocks[slot] : std::string();
        text.replace(at, skipping_constant.size(), block);
    }
    return text;
}

}
