// SPDX-License-Identifier: MIT
// Where a line break in a page's text must stay a line break. A browser turns a line break
// between words into a space, but drops it beside a zero-width space (U+200B: raw, as any of
// its character references, or the one <wbr> stands for), across the tags of inline elements,
// comments and hidden elements (measured in Chromium, which shows a space between two East
// Asian wide characters, where the CSS rules would drop it, and before a <wbr>: that line break
// is kept all the same, since the rules would drop it there too).
// A run of white space that holds a line break is one line break to the browser, so keeping
// its first line break is always right, and it costs nothing where the line break is LF; it
// is done wherever a neighbour is such a character or cannot be known for sure, on a page that
// holds a zero-width space at all.
#pragma once

#include "safe_pass_scan.h"

#include <cstddef>
#include <string_view>

namespace slimtag::safe {

// What the character beside a line break is, for the browser's rules.
enum class Side : unsigned char {
    plain,
    zero_width, // U+200B: the line break goes
    unknown, // not known for sure: either
};

// The places in a stretch of text (at `here`, its "<"s in `tags`, and the bytes one place on
// in `next`) where a zero-width space may start: "&", the first byte of its UTF-8 form, "<w".
// zero_width_space_at tells; most pages hold few of them.
inline Bits zero_width_candidates(const Stretch &here, Bits tags, const Stretch &next)
{
    return here.equal('&') | here.equal('\xE2') | (tags & next.equal_letter('w'));
}

// Whether a zero-width space starts at t[at]: its bytes, a reference to it, or a <wbr> tag.
bool zero_width_space_at(std::string_view t, std::size_t at);

// Whether a line break with these neighbours shows otherwise than a space.
bool break_differs(Side before, Side after);

// The character that ends t[from, at): the UTF-8 character or the character reference whose
// last byte is t[at - 1], read no further back than `from`.
Side side_of_character_before(std::string_view t, std::size_t from, std::size_t at);

// The first character the browser shows after t[at]: white space skipped, and the tags of
// inline elements, comments and declarations looked through; a block's tag is plain where
// `blocks_known` (the page alone decides which elements are blocks), looked through elsewhere;
// an element kept whole, or a long way ahead: unknown. Tags hidden by a style sheet the page
// links are not told apart. Where `past_end` is given, t is a window of the text, whose end is
// not the text's: a look that reaches it is unknown, and sets *past_end.
Side side_after(std::string_view t, std::size_t at, bool blocks_known, bool *past_end = nullptr);

// The character before a run of white space that starts at `at` in text that starts at `from`
// (`left` being the side of what came before that text), read back over tabs and lone CRs,
// which go beside a line break; a space or line break there, no longer as written, is unknown.
Side side_before(std::string_view t, std::size_t from, std::size_t at, Side left);

// Whether the byte after a run starts a character that is surely plain: ASCII, no white space,
// no reference and no tag.
inline bool ordinary_after(char c)
{
    return static_cast<unsigned char>(c) < 0x80 && !is_white(c) && c != '&' && c != '<';
}

// Whether the character that ends text before `at` is surely plain: ASCII, no white space, and
// no end of a reference (";", or the digits and hexadecimal digits of one without it).
inline bool plain_before(std::string_view t, std::size_t at)
{
    const char c = t[at - 1];
    const char lower = static_cast<char>(c | 0x20);
    if (static_cast<unsigned char>(c) >= 0x80 || is_white(c) || c == ';' || (c >= '0' && c <= '9'))
        return false;
    return !is_letter(c) || !((lower >= 'a' && lower <= 'f') || lower == 'x');
}

// The rule for the runs of one stretch of text that starts at `from` (see safe_pass_scan.h:
// compact_run_at): a run that holds a line break and whose neighbours need it becomes its
// first line break (CR LF or LF, as written); what came before the text has the side `left`.
class SegmentBreaks {
public:
    // `enabled`: the page may hold a zero-width space at all (PageStyles::zero_width_spaces).
    // `past_end`: t is a window of the text (see side_after).
    SegmentBreaks(std::size_t text_start, Side left_side, bool blocks_are_known, bool enabled,
        bool *past_end = nullptr)
        : from(text_start)
        , left(left_side)
        , blocks_known(blocks_are_known)
        , on(enabled)
        , past_window(past_end)
    {
    }

    // Whether the run t[start, end) was written as its first line break into `out`; most
    // runs are told apart by the bytes around them alone.
    bool kept(std::string_view t, std::size_t start, std::size_t end, Output &out) const
    {
        if (!on)
            return false;
        const std::size_t lf = next_byte(t.data(), start, end, '\n');
        if (lf == end)
            return false;
        // Most runs are told apart by the bytes around them: a word or a mark on both sides.
        if (end < t.size() && ordinary_after(t[end])) {
            if (start == from ? left == Side::plain : plain_before(t, start))
                return false;
        }
        if (break_differs(side_before(t, std::max(from, out.kept_from()), start,
                              from >= out.kept_from() ? left : Side::unknown),
                side_after(t, end, blocks_known, past_window))) {
            const std::size_t break_start = lf > start && t[lf - 1] == '\r' ? lf - 1 : lf;
            out.drop(start, break_start);
            out.drop(lf + 1, end);
            return true;
        }
        return false;
    }

private:
    std::size_t from;
    Side left;
    bool blocks_known;
    bool on;
    bool *past_window;
};

}
