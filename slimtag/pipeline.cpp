// SPDX-License-Identifier: MIT
#include "pipeline.h"

#include "byte_steps.h"
#include "kernels.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace slimtag {

namespace {

    // The compaction is defined as passes that repeat until nothing changes, over a text in
    // which each block stands as an opaque marker. All of it is done here in one left-to-right
    // pass that never makes the text longer, so it can write into the buffer it reads:
    //  - line breaks: a CR LF pair is one space or nothing; a lone CR or LF stays;
    //  - runs of spaces: a space right after a space of the line-break output goes;
    //  - spaces between tags: a "<" that follows "> " in the run-of-spaces output takes that
    //    space back out of the output.
    // A block is copied through whole and counts as one ordinary character to its neighbours,
    // so no marker text is ever put into the working text and no input can collide with one.

    constexpr int opaque = PassState::opaque;

    inline bool is_ci(unsigned char c, char lower) { return (c | 0x20) == lower; }

    // The first "<" at or after `from` that is followed by `second` or its capital, or `n`; a
    // hit leaves at least `room` characters from the "<" to the end.
    std::size_t find_tag_start(
        const char *t, std::size_t from, std::size_t n, char second, std::size_t room)
    {
        if (n - from < room)
            return n;
        const std::size_t last = n - room; // the last place a hit may start
        for (std::size_t i = from; i <= last;) {
            const void *lt = std::memchr(t + i, '<', last + 1 - i);
            if (!lt)
                return n;
            i = static_cast<std::size_t>(static_cast<const char *>(lt) - t);
            if (second == '/' ? t[i + 1] == '/' : is_ci(t[i + 1], second))
                return i;
            ++i;
        }
        return n;
    }

    constexpr std::size_t not_found = ~std::size_t(0);

    // The end of the first "</pre>" (letter case ignored) at or after `from`, or `not_found`.
    // A block never closed is protected to the end of the text.
    std::size_t find_block_end(const char *t, std::size_t from, std::size_t n)
    {
        for (;;) {
            const std::size_t i = find_tag_start(t, from, n, '/', 6);
            if (i == n)
                return not_found;
            if (is_ci(t[i + 2], 'p') && is_ci(t[i + 3], 'r') && is_ci(t[i + 4], 'e')
                && t[i + 5] == '>')
                return i + 6;
            from = i + 1;
        }
    }

    // Every place before the last `margin` bytes of a part that more text follows sees what
    // decides it: a CR the byte after it, a "<" the three letters of "pre", and a "</pre>" that
    // does not end in the part starts in its last five bytes.
    constexpr std::size_t margin = 5;

    // The end of the run of spaces that starts at i.
    std::size_t skip_spaces(const unsigned char *text, std::size_t i, std::size_t end)
    {
        while (i < end && text[i] == ' ')
            ++i;
        return i;
    }

    // Whether a block starts at i.
    inline bool block_starts_at(const unsigned char *t, std::size_t i, std::size_t n)
    {
        return n - i >= 4 && t[i] == '<' && is_ci(t[i + 1], 'p') && is_ci(t[i + 2], 'r')
            && is_ci(t[i + 3], 'e');
    }

    template <bool line_breaks, bool insert_space, bool pair_spaces, bool tag_spaces>
    struct OrdinaryPass {
        // Compacts the input text[i, n) onto the output text[0, j) in place: the output never
        // passes the input. Short of the text's end (`last` false) the bytes from a place that
        // the rest of the text may still decide on are left for the next part: the place
        // where they start is returned, the state and `j` as they stand there. The text is
        // classified 64 bytes at a time; the bits of the places where a pass may change
        // something (and of every block start) are walked in order. The stretches between
        // them are moved whole, and the character steps run only from such a place until the
        // state again follows from the last input characters alone.
        static std::size_t run(unsigned char *text, std::size_t i, std::size_t &j, std::size_t n,
            bool last, PartState &part)
        {
            OrdinaryPass pass { part.pass, j };
            const std::size_t stop = last ? n : (n > margin ? n - margin : 0);
            if (part.in_block && !pass.copy_block(text, i, n, last, part.in_block)) {
                j = pass.j;
                return i;
            }
            // The last part may have ended in the character steps, before the state was in sync.
            if (i < stop && !pass.in_sync() && !block_starts_at(text, i, n))
                i = pass.steps(text, i, n, stop);
            while (i < stop) {
                // The input from i on is still unchanged: the output never passes it.
                const std::size_t base = i;
                const std::size_t window = std::min<std::size_t>(64, n - base);
                ByteClasses c;
                if (window == 64) {
                    classify_block(text + base, c);
                } else {
                    unsigned char tail[64] = {};
                    std::memcpy(tail, text + base, window);
                    classify_block(tail, c);
                }
                const std::uint64_t space_before = (c.space << 1) | (pass.s.raw_last == ' ');
                std::uint64_t events = c.lt & (c.p >> 1) & (c.r >> 2) & (c.e >> 3);
                // A "<" in the last three places may start a block that the window cannot see.
                events |= c.lt & (std::uint64_t(7) << 61);
                if constexpr (line_breaks)
                    events |= c.cr | c.lf;
                if constexpr (pair_spaces)
                    events |= c.space & space_before;
                if constexpr (tag_spaces)
                    events |= c.lt & space_before;
                const std::size_t window_end = std::min(base + window, stop);
                if (window_end - base < 64)
                    events &= (std::uint64_t(1) << (window_end - base)) - 1;

                while (i < window_end) {
                    const std::uint64_t ahead = events & (~std::uint64_t(0) << (i - base));
                    const std::size_t event = ahead
                        ? base + static_cast<std::size_t>(std::countr_zero(ahead))
                        : window_end;
                    pass.copy_quiet(text, i, event, n);
                    i = event;
                    if (i == window_end)
                        break;
                    if (block_starts_at(text, i, n)) {
                        // The block comes through as it stands and counts as one ordinary
                        // character to its neighbours.
                        part.in_block = true;
                        if (!pass.copy_block(text, i, n, last, part.in_block)) {
                            j = pass.j;
                            return i;
                        }
                        break;
                    }
                    i = pass.steps(text, i, n, stop);
                }
            }
            part.pass = pass.s;
            j = pass.j;
            return i;
        }

        // Copies the block from i through its end, after which the state starts afresh; where
        // its end may lie in a later part, copies what cannot be part of its "</pre>" and gives
        // false, i at what is left.
        bool copy_block(
            unsigned char *text, std::size_t &i, std::size_t n, bool last, bool &in_block)
        {
            std::size_t end = find_block_end(reinterpret_cast<const char *>(text), i, n);
            const bool closed = end != not_found;
            if (!closed)
                end = last ? n : std::max(i, n > margin ? n - margin : 0);
            if (j != i)
                std::memmove(text + j, text + i, end - i);
            j += end - i;
            i = end;
            if (!closed && !last)
                return false;
            s = PassState {};
            in_block = false;
            return true;
        }

        // The character steps from i, which needs them, until the state is in sync again or a
        // block starts; returns where they stopped.
        std::size_t steps(unsigned char *text, std::size_t i, std::size_t n, std::size_t stop)
        {
            do {
                if constexpr (pair_spaces) {
                    if (s.last == ' ' && text[i] == ' ') {
                        // A run of spaces after a space: all of it goes at once.
                        const std::size_t run_end = skip_spaces(text, i, n);
                        s.second = ' ';
                        s.raw_second = run_end - i > 1 ? ' ' : s.raw_last;
                        s.raw_last = ' ';
                        i = run_end;
                        continue;
                    }
                }
                step(text, i, n);
                ++i;
            } while (i < stop && !in_sync() && !block_starts_at(text, i, n));
            return i;
        }

        // Moves the input from i to `end`, which no pass changes, onto the output, the state
        // following.
        inline void copy_quiet(unsigned char *text, std::size_t i, std::size_t end, std::size_t n)
        {
            const std::size_t length = end - i;
            if (length == 0)
                return;
            // Read before the move, which may write over them.
            const int quiet_last = text[end - 1];
            const int quiet_second = length > 1 ? text[end - 2] : 0;
            if (j != i)
                move_down(reinterpret_cast<char *>(text), j, i, length, n); // at most 64 bytes
            j += length;
            if (length > 1)
                take(quiet_second);
            take(quiet_last);
        }

        PassState s;
        std::size_t j;

        static constexpr bool uses_last = pair_spaces || tag_spaces;
        static constexpr bool uses_second = tag_spaces && !pair_spaces;
        static constexpr bool uses_before_spaces = tag_spaces && pair_spaces;

        // One input character through the three passes.
        inline void step(unsigned char *text, std::size_t i, std::size_t end)
        {
            const int c = text[i];
            int c2 = c;
            bool keep = true;
            if constexpr (line_breaks) {
                // Only the next input character can finish a pair; past the end there is none.
                const int next = i + 1 < end ? text[i + 1] : opaque;
                const bool pair_cr = (c == '\r') & (next == '\n');
                const bool pair_lf = (c == '\n') & (s.raw_last == '\r');
                if constexpr (insert_space) {
                    c2 = pair_cr ? ' ' : c;
                    keep = !pair_lf;
                } else {
                    keep = !(pair_cr | pair_lf);
                }
            }
            bool emit = keep;
            if constexpr (pair_spaces)
                emit = emit & !((c2 == ' ') & (s.last == ' '));
            if constexpr (tag_spaces) {
                // The space of "> <" in the run-of-spaces output is the last character written.
                const int before_space = pair_spaces ? s.before_spaces : s.second;
                j -= emit & (c2 == '<') & (s.last == ' ') & (before_space == '>');
            }
            text[j] = static_cast<unsigned char>(c2);
            j += emit;
            if (keep) {
                s.second = s.last;
                s.last = c2;
                if (c2 != ' ')
                    s.before_spaces = c2;
            }
            s.raw_second = s.raw_last;
            s.raw_last = c;
        }

        // Whether the state is what copying the input unchanged would have left.
        inline bool in_sync() const
        {
            if (uses_last && s.last != s.raw_last)
                return false;
            if (uses_second && s.second != s.raw_second)
                return false;
            if (uses_before_spaces) {
                const int expected = s.raw_last != ' ' ? s.raw_last : s.raw_second;
                if (expected == ' ' || s.before_spaces != expected)
                    return false;
            }
            return true;
        }

        // The state after copying character c unchanged.
        inline void take(int c)
        {
            s.second = s.last;
            s.last = c;
            if (c != ' ')
                s.before_spaces = c;
            s.raw_second = s.raw_last;
            s.raw_last = c;
        }
    };

    using PassFunction = PartPass::Function;

    template <bool line_breaks, bool insert_space, bool pair_spaces, bool tag_spaces>
    constexpr PassFunction pass_for()
    {
        return &OrdinaryPass<line_breaks, insert_space, pair_spaces, tag_spaces>::run;
    }

    PassFunction choose_pass(const Options &o)
    {
        // Without line breaks removed, InsertSpace has no effect.
        const bool space = o.RemoveLineBreaks && o.InsertSpace;
        const int key = (o.RemoveLineBreaks ? 8 : 0) | (space ? 4 : 0) | (o.Remove2Spaces ? 2 : 0)
            | (o.RemoveSpacesBeetweenTags ? 1 : 0);
        // compact_in_place runs no pass without a flag on, and keys 4 to 7 do not arise.
        switch (key) {
        case 1:
            return pass_for<false, false, false, true>();
        case 2:
            return pass_for<false, false, true, false>();
        case 3:
            return pass_for<false, false, true, true>();
        case 8:
            return pass_for<true, false, false, false>();
        case 9:
            return pass_for<true, false, false, true>();
        case 10:
            return pass_for<true, false, true, false>();
        case 11:
            return pass_for<true, false, true, true>();
        case 12:
            return pass_for<true, true, false, false>();
        case 13:
            return pass_for<true, true, false, true>();
        case 14:
            return pass_for<true, true, true, false>();
        default:
            return pass_for<true, true, true, true>();
        }
    }

}

TextEncoding encoding_of(std::string_view text)
{
    if (text.starts_with(std::string_view("\xFF\xFE\0\0", 4))
        || text.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return TextEncoding::utf32;
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return TextEncoding::utf16;
    const std::string_view sample = text.substr(0, 4096);
    if (sample.find('\0') == std::string_view::npos) // 8-bit text: the one look it costs
        return TextEncoding::eight_bit;
    std::size_t little = 0, big = 0; // characters of UTF-32 in each byte order
    for (std::size_t k = 0; k + 4 <= sample.size(); k += 4) {
        const auto nul = [&](std::size_t at) { return sample[k + at] == '\0'; };
        little += !nul(0) && nul(1) && nul(2) && nul(3);
        big += nul(0) && nul(1) && nul(2) && !nul(3);
    }
    if (sample.size() >= 4 && 2 * std::max(little, big) >= sample.size() / 4)
        return TextEncoding::utf32;
    std::size_t even = 0, odd = 0; // NUL bytes at even and at odd places
    for (std::size_t k = 0; k + 2 <= sample.size(); k += 2) {
        even += sample[k] == '\0';
        odd += sample[k + 1] == '\0';
    }
    const std::size_t most = std::max(even, odd), least = std::min(even, odd);
    if (sample.size() >= 2 && 2 * most >= sample.size() / 2 && 4 * least <= most)
        return TextEncoding::utf16;
    return TextEncoding::eight_bit;
}

std::string_view not_eight_bit_reason(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::utf16:
        return "UTF-16 text, not 8-bit text; left as it is";
    case TextEncoding::utf32:
        return "UTF-32 text, not 8-bit text; left as it is";
    case TextEncoding::eight_bit:
        break;
    }
    return {};
}

std::size_t compact_in_place(char *text, std::size_t n, const Options &options)
{
    if (!options.RemoveLineBreaks && !options.Remove2Spaces && !options.RemoveSpacesBeetweenTags)
        return n;
    if (encoding_of(std::string_view(text, n)) != TextEncoding::eight_bit)
        return n;
    PartPass pass(options);
    std::size_t j = 0;
    pass.run(text, 0, j, n, true);
    return j;
}

PartPass::PartPass(const Options &options)
    : function(options.RemoveLineBreaks || options.Remove2Spaces || options.RemoveSpacesBeetweenTags
            ? choose_pass(options)
            : nullptr)
{
}

std::size_t PartPass::run(char *text, std::size_t i, std::size_t &j, std::size_t n, bool last)
{
    if (!function) { // no pass on: the text as it stands
        if (j != i)
            std::memmove(text + j, text + i, n - i);
        j += n - i;
        return n;
    }
    return function(reinterpret_cast<unsigned char *>(text), i, j, n, last, state);
}

std::string optimize_text(std::string_view text, const Options &options)
{
    std::string result(text);
    result.resize(compact_in_place(result.data(), result.size(), options));
    return result;
}

}
