// SPDX-License-Identifier: MIT
// The --safe pass over a style sheet.
#include "safe_pass_parts.h"
#include "safe_pass_scan.h"

#include <string_view>

namespace slimtag::safe {

// A style sheet: white space compacted outside strings and comments; a line break right
// after a backslash stays, and so does the one that ends the text.
std::size_t compact_style_sheet(char *text, std::size_t n)
{
    const std::string_view t(text, n);
    const std::size_t final_break = final_break_of(t);
    Output out(text, n);
    std::size_t i = 0;
    std::size_t plain = 0; // where the stretch outside strings and comments began
    while (i < n) {
        const char c = t[i];
        std::size_t end = i;
        if (c == '"' || c == '\'') {
            // To the closing quote; a backslash escapes the next character, and a line
            // break that is not escaped ends a string that was never closed.
            end = i + 1;
            while (end < n && t[end] != c && t[end] != '\n')
                end += t[end] == '\\' && end + 1 < n ? 2 : 1;
            end = std::min(end + 1, n);
        } else if (c == '/' && i + 1 < n && t[i + 1] == '*') {
            const std::size_t close = t.find("*/", i + 2);
            end = close == std::string_view::npos ? n : close + 2;
        } else if (c == '\\' && i + 1 < n) {
            // An escape: the next character as it is, a line break included.
            end = t.substr(i + 1, 2) == "\r\n" ? i + 3 : i + 2;
        }
        if (end == i) {
            ++i;
            continue;
        }
        compact_runs(t, plain, i, final_break, out);
        i = plain = end;
    }
    compact_runs(t, plain, n, final_break, out);
    return out.finish(n);
}

}
