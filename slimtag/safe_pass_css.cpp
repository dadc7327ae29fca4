// SPDX-License-Identifier: MIT
// The --safe pass over a style sheet.
#include "safe_pass_parts.h"
#include "safe_pass_scan.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace slimtag::safe {

namespace {

    // A style sheet: white space compacted outside strings and comments; a line break right
    // after a backslash stays, and so does the one that ends the text. In a window that does
    // not end the text (`whole` false), the walk stops at the first byte outside a string, a
    // comment and a run of white space from `stop` on; it returns where. A string or a comment
    // that reaches the window's end, or a run of white space that does, is not walked: the
    // rest of the text is kept as it is (`verbatim`).
    std::size_t walk_sheet(std::string_view t, Output &out, bool whole, std::size_t stop,
        std::size_t near_end, bool &verbatim)
    {
        const std::size_t n = t.size();
        const std::size_t final_break = whole ? final_break_of(t) : n;
        std::size_t i = 0;
        std::size_t plain = 0; // where the stretch outside strings and comments began
        while (i < n) {
            const char c = t[i];
            if (!whole && i >= stop && !spacing[static_cast<unsigned char>(c)]) {
                compact_runs(t, plain, i, final_break, out);
                return i;
            }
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
            if (!whole && end > near_end) {
                verbatim = true;
                return out.kept_from() > i ? out.kept_from() : i;
            }
            i = plain = end;
        }
        if (!whole) {
            verbatim = true;
            return plain;
        }
        compact_runs(t, plain, n, final_break, out);
        return n;
    }

    class SheetWindows final : public WindowPass {
    public:
        std::size_t window(const char *in, std::size_t n, bool last, char *into,
            std::size_t &written, std::size_t look_ahead) override
        {
            if (verbatim) {
                std::memcpy(into, in, n);
                written = n;
                return n;
            }
            Output out(in, into, n);
            // A string or a comment that ends this near the window's end may reach past it.
            const std::size_t near_end = n - 16;
            const std::size_t done = walk_sheet(
                std::string_view(in, n), out, last, n - look_ahead, near_end, verbatim);
            written = out.finish(verbatim ? n : done);
            return verbatim ? n : done;
        }

        bool fell_back() const override { return verbatim; }

    private:
        bool verbatim = false;
    };

}

std::size_t compact_style_sheet(char *text, std::size_t n)
{
    Output out(text, n);
    bool verbatim = false;
    walk_sheet(std::string_view(text, n), out, true, n, n, verbatim);
    return out.finish(n);
}

std::unique_ptr<WindowPass> sheet_windows() { return std::make_unique<SheetWindows>(); }

}
