// SPDX-License-Identifier: MIT
#include "pipeline.h"

#include "compaction.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    // Stands for "no character" or a block in the pass state: neither a space nor "<" or ">".
    constexpr int opaque = 0x100;

    inline bool is_ci(unsigned char c, char lower) { return (c | 0x20) == lower; }

    // The first "<" at or after `from` that is followed by `second` or its capital, or `n`; a
    // hit leaves at least `room` characters from the "<" to the end.
    std::size_t find_tag_start(
        const char *t, std::size_t from, std::size_t n, char second, std::size_t room)
    {
        if (n - from < room)
            return n;
        const std::size_t last = n - room; // the last place a hit may start
        std::size_t i = from;
#if defined(__SSE2__)
        const __m128i lt = _mm_set1_epi8('<');
        const __m128i folded = _mm_set1_epi8(second);
        const __m128i case_bit = _mm_set1_epi8(second == '/' ? 0 : 0x20);
        while (last - i >= 16) { // 17 characters readable from i
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i + 1));
            const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
                _mm_cmpeq_epi8(c, lt), _mm_cmpeq_epi8(_mm_or_si128(next, case_bit), folded))));
            if (mask)
                return i + static_cast<std::size_t>(__builtin_ctz(mask));
            i += 16;
        }
#endif
        for (; i <= last; ++i) {
            if (t[i] == '<' && (second == '/' ? t[i + 1] == '/' : is_ci(t[i + 1], second)))
                return i;
        }
        return n;
    }

    // The first "<pre" (letter case ignored) at or after `from`, or `n`.
    std::size_t find_block_start(const char *t, std::size_t from, std::size_t n)
    {
        for (;;) {
            const std::size_t i = find_tag_start(t, from, n, 'p', 4);
            if (i == n || (is_ci(t[i + 2], 'r') && is_ci(t[i + 3], 'e')))
                return i;
            from = i + 1;
        }
    }

    // The end of the first "</pre>" (letter case ignored) at or after `from`, or `n` when the
    // block is never closed: it is then protected to the end of the text.
    std::size_t find_block_end(const char *t, std::size_t from, std::size_t n)
    {
        for (;;) {
            const std::size_t i = find_tag_start(t, from, n, '/', 6);
            if (i == n)
                return n;
            if (is_ci(t[i + 2], 'p') && is_ci(t[i + 3], 'r') && is_ci(t[i + 4], 'e')
                && t[i + 5] == '>')
                return i + 6;
            from = i + 1;
        }
    }

    // The end of the run of spaces that starts at i.
    std::size_t skip_spaces(const unsigned char *text, std::size_t i, std::size_t end)
    {
#if defined(__SSE2__)
        const __m128i space = _mm_set1_epi8(' ');
        while (end - i >= 16) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
            const unsigned other
                = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, space))) & 0xffff;
            if (other)
                return i + static_cast<std::size_t>(__builtin_ctz(other));
            i += 16;
        }
#endif
        while (i < end && text[i] == ' ')
            ++i;
        return i;
    }

    // The state of the pass between characters of the ordinary text; a block resets it.
    struct PassState {
        int last = opaque; // the last character of the line-break output
        int second = opaque; // the one before it
        int before_spaces = opaque; // the last one that is not a space
        int raw_last = opaque; // the last input character, for the LF of a CR LF pair
        int raw_second = opaque; // the input character before it
    };

    template <bool line_breaks, bool insert_space, bool pair_spaces, bool tag_spaces>
    struct OrdinaryPass {
        // Compacts the ordinary text from `begin` to `end` onto the output that ends at j, in
        // the same buffer (j is never beyond the input still to read); returns the new end of
        // the output.
        static std::size_t run(unsigned char *text, std::size_t begin, std::size_t end,
            std::size_t j, PassState &state)
        {
            OrdinaryPass pass { state, j };
            std::size_t i = begin;
            while (i < end) {
                // Character by character until the state again follows from the last two
                // input characters alone; from there on, stretches without anything the
                // passes change are copied whole.
                do {
                    if constexpr (pair_spaces) {
                        if (pass.s.last == ' ' && text[i] == ' ') {
                            // A run of spaces after a space: all of it goes at once.
                            const std::size_t run_end = skip_spaces(text, i, end);
                            pass.s.second = ' ';
                            pass.s.raw_second = run_end - i > 1 ? ' ' : pass.s.raw_last;
                            pass.s.raw_last = ' ';
                            i = run_end;
                            continue;
                        }
                    }
                    pass.step(text, i, end);
                    ++i;
                } while (i < end && !pass.in_sync());
                i = pass.copy_quiet(text, i, end);
            }
            state = pass.s;
            return pass.j;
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

        // Copies input from i on while no pass would change it, the state following; returns
        // where a character needs the passes.
        std::size_t copy_quiet(unsigned char *text, std::size_t i, std::size_t end)
        {
#if defined(__SSE2__)
            const __m128i space = _mm_set1_epi8(' ');
            const __m128i cr = _mm_set1_epi8('\r');
            const __m128i lf = _mm_set1_epi8('\n');
            const __m128i lt = _mm_set1_epi8('<');
            while (end - i >= 16) {
                const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
                // The input shifted by one, the last character before it in front: taken from
                // the state, since the buffer may hold output there by now.
                const __m128i before
                    = _mm_or_si128(_mm_slli_si128(c, 1), _mm_cvtsi32_si128(s.raw_last & 0xff));
                const __m128i space_before = _mm_cmpeq_epi8(before, space);
                __m128i changes = _mm_setzero_si128();
                if constexpr (line_breaks)
                    changes = _mm_or_si128(_mm_cmpeq_epi8(c, cr), _mm_cmpeq_epi8(c, lf));
                if constexpr (pair_spaces)
                    changes = _mm_or_si128(
                        changes, _mm_and_si128(space_before, _mm_cmpeq_epi8(c, space)));
                if constexpr (tag_spaces)
                    changes
                        = _mm_or_si128(changes, _mm_and_si128(space_before, _mm_cmpeq_epi8(c, lt)));
                const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(changes));
                const std::size_t quiet = mask ? static_cast<std::size_t>(__builtin_ctz(mask)) : 16;
                const int quiet_last = quiet > 0 ? text[i + quiet - 1] : 0;
                const int quiet_second = quiet > 1 ? text[i + quiet - 2] : 0;
                // A whole store is safe where it cannot reach input not yet read.
                if (quiet == 16 || j + 16 <= i + quiet) {
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(text + j), c);
                } else if (j != i) {
                    for (std::size_t k = 0; k < quiet; ++k)
                        text[j + k] = text[i + k];
                }
                j += quiet;
                i += quiet;
                if (quiet > 1)
                    take(quiet_second);
                if (quiet > 0)
                    take(quiet_last);
                if (quiet < 16)
                    return i;
            }
#endif
            (void)text;
            (void)end;
            return i;
        }
    };

    using PassFunction
        = std::size_t (*)(unsigned char *, std::size_t, std::size_t, std::size_t, PassState &);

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
        switch (key) {
        case 0:
            return pass_for<false, false, false, false>();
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

    // Compacts text[0, n) in place; returns the new length, which is never more than n.
    std::size_t compact(char *text, std::size_t n, const Options &options)
    {
        if (!options.RemoveLineBreaks && !options.Remove2Spaces
            && !options.RemoveSpacesBeetweenTags)
            return n;
        const PassFunction pass = choose_pass(options);
        auto *bytes = reinterpret_cast<unsigned char *>(text);
        PassState state;
        std::size_t j = 0;
        std::size_t i = 0;
        while (i < n) {
            const std::size_t start = find_block_start(text, i, n);
            j = pass(bytes, i, start, j, state);
            if (start == n)
                break;
            // The block comes through as it stands; the searches ran ahead of the output, so
            // its text is still unchanged here.
            const std::size_t end = find_block_end(text, start, n);
            if (j != start)
                std::memmove(text + j, text + start, end - start);
            j += end - start;
            state = PassState {};
            i = end;
        }
        return j;
    }

}

std::size_t compact_in_place(char *text, std::size_t n, const Options &options)
{
    return compact(text, n, options);
}

std::string optimize_text(std::string_view text, const Options &options)
{
    std::string result(text);
    result.resize(compact(result.data(), result.size(), options));
    return result;
}

}
