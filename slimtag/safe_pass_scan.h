// SPDX-License-Identifier: MIT
// The byte scans both --safe passes are built of: character classes, the output written into the
// buffer it reads, and the loops that look at text a stretch of bytes at a time (SSE2's sixteen
// where the compiler targets it, every x86-64 processor; eight in a 64-bit word elsewhere), and
// the compaction of a run of spaces and line breaks into one space; and the few reads of tags
// the HTML pass makes ahead (a value without its quotes, the end of an element kept whole).
// Inline: they run once per byte or per item and are worth nothing as calls.
#pragma once

#include "byte_steps.h"

#include "common/core/ascii.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace slimtag::safe {

inline bool is_letter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Byte tables for the loops that skip ordinary characters.
constexpr std::array<bool, 256> table_of(std::string_view members)
{
    std::array<bool, 256> table {};
    for (char c : members)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}
inline constexpr auto spacing = table_of(" \r\n"); // where a run to compact may start
inline constexpr auto in_tag = table_of(" \r\n\t\f=>"); // what a tag's scan stops at
// White space as the HTML parser knows it (CR included: it reads CR as a line end).
inline constexpr auto white = table_of(" \r\n\t\f");
inline constexpr auto name_end = table_of(" \r\n\t\f/>"); // what ends a tag name
inline constexpr auto ends_value = table_of(" \r\n\t\f>"); // what ends an unquoted value

inline bool is_white(char c) { return white[static_cast<unsigned char>(c)]; }

inline bool ends_name(char c) { return name_end[static_cast<unsigned char>(c)]; }

using common::equals_ignoring_ascii_case;

// `word` is in lower case and starts with a letter.
inline bool contains_ignoring_case(std::string_view text, std::string_view word)
{
    const char first = word[0];
    for (std::size_t k = 0; k + word.size() <= text.size(); ++k)
        if ((text[k] | 0x20) == first
            && equals_ignoring_ascii_case(text.substr(k, word.size()), word))
            return true;
    return false;
}

inline std::size_t final_break_of(std::string_view text)
{
    if (text.ends_with("\r\n"))
        return text.size() - 2;
    if (text.ends_with('\n'))
        return text.size() - 1;
    return text.size();
}

// The output, written into the buffer it is read from, behind the reading, or into a buffer of
// its own (room for the input and 64 bytes). Bytes that stay as they are are moved only when
// something before them changed, in whole stretches.
class Output {
public:
    Output() = default;

    Output(char *text, std::size_t n)
        : Output(text, text, n)
    {
    }

    Output(const char *text, char *into, std::size_t n)
        : from(text)
        , buffer(into)
        , size(n)
    {
    }

    // The input bytes [from, to) become `c`.
    void replace(std::size_t at, std::size_t to, char c)
    {
        keep_until(at);
        buffer[written++] = c;
        unchanged_from = to;
    }

    // The input bytes [from, to) go.
    void drop(std::size_t at, std::size_t to)
    {
        keep_until(at);
        unchanged_from = to;
    }

    // Where the input is still as it was: from the end of the last change on.
    std::size_t kept_from() const { return unchanged_from; }

    // How far the output is, to go back to (what was written after it is undone).
    struct Mark {
        std::size_t written, unchanged_from;
    };
    Mark mark() const { return { written, unchanged_from }; }
    void back_to(Mark m)
    {
        written = m.written;
        unchanged_from = m.unchanged_from;
    }

    // The input up to `end` is all read: the rest of it kept.
    std::size_t finish(std::size_t end)
    {
        keep_until(end);
        return written;
    }

private:
    const char *from = nullptr;
    char *buffer = nullptr;
    std::size_t size = 0; // of the input
    std::size_t written = 0;
    std::size_t unchanged_from = 0; // the input from here on is still to be kept

    void keep_until(std::size_t k)
    {
        const std::size_t length = k - unchanged_from;
        if (buffer != from)
            copy_out(buffer + written, from + unchanged_from, length, size - unchanged_from);
        else if (written != unchanged_from)
            move_down(buffer, written, unchanged_from, length, size);
        written += length;
        unchanged_from = k;
    }
};

// Text is looked at a stretch at a time: sixteen bytes where SSE2 is (every x86-64
// processor), else eight in a word. A class of a stretch's bytes is a mask, `unit` bits per
// byte, byte 0 lowest; `all` has every byte's bit.
#if defined(__SSE2__)
constexpr std::size_t stretch = 16;
constexpr int unit = 1;
using Bits = unsigned;
constexpr Bits all = 0xFFFF;

class Stretch {
public:
    explicit Stretch(const char *p)
        : bytes(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)))
    {
    }

    Bits equal(char c) const
    {
        return static_cast<Bits>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
    }

    // The bytes that are the lower-case letter `lower` in either case.
    Bits equal_letter(char lower) const
    {
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        return static_cast<Bits>(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, _mm_set1_epi8(lower))));
    }

private:
    __m128i bytes;
};
#else
constexpr std::size_t stretch = 8;
constexpr int unit = 8; // the high bit of each byte
using Bits = std::uint64_t;
constexpr Bits all = 0x8080808080808080ULL;

class Stretch {
public:
    explicit Stretch(const char *p)
    {
        std::memcpy(&word, p, 8);
        if constexpr (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__)
            word = __builtin_bswap64(word);
    }

    Bits equal(char c) const { return equal_bytes(word, static_cast<unsigned char>(c)); }

    Bits equal_letter(char lower) const
    {
        return equal_bytes(word | 0x2020202020202020ULL, static_cast<unsigned char>(lower));
    }

private:
    std::uint64_t word;
};
#endif

constexpr Bits last_byte = Bits(1) << (stretch * unit - 1);

// The byte of the lowest bit of a mask that has one.
inline std::size_t first_of(Bits bits)
{
    return static_cast<std::size_t>(std::countr_zero(bits) / unit);
}

// The bits of the bytes before the lowest one set in `bits`; `all` for none.
inline Bits before_first(Bits bits) { return bits ? (Bits(1) << std::countr_zero(bits)) - 1 : all; }

// Where a run to compact may start: a CR, an LF, or a space followed by a space, CR or LF
// (a single space between words changes nothing). The last byte's neighbour is in the next
// stretch: a space there counts.
inline Bits run_starts(const Stretch &s)
{
    const Bits space = s.equal(' '), breaks = s.equal('\r') | s.equal('\n');
    return breaks | (space & (((space | breaks) >> unit) | last_byte));
}

// The first place where a run may start (as run_starts has it) in [i, end), or `end`; a
// stretch at a time while the text (`n` bytes) has one, even past `end`, so that a short
// stretch costs one look and no byte loop.
inline std::size_t next_spacing_event(const char *t, std::size_t i, std::size_t end, std::size_t n)
{
    for (; i < end && n - i >= stretch; i += stretch)
        if (const Bits events = run_starts(Stretch(t + i)))
            return std::min(end, i + first_of(events));
    while (i < end && !spacing[static_cast<unsigned char>(t[i])])
        ++i;
    return std::min(i, end);
}

// The first byte from i on that is not white space, or n; `spaces_and_breaks` becomes false
// where the white space holds more than spaces and line breaks (CR LF or LF).
inline std::size_t white_end(const char *t, std::size_t i, std::size_t n, bool &spaces_and_breaks)
{
    for (; n - i >= stretch; i += stretch) {
        const Stretch s(t + i);
        const Bits lf = s.equal('\n'), cr = s.equal('\r');
        const Bits other = s.equal('\t') | s.equal('\f');
        const Bits whites = s.equal(' ') | lf | cr | other;
        // A CR in the last place may have its LF in the next stretch.
        const Bits lone_cr = cr & ~(lf >> unit)
            & ~(i + stretch < n && t[i + stretch] == '\n' ? last_byte : Bits(0));
        if ((other | lone_cr) & before_first(~whites & all))
            spaces_and_breaks = false;
        if (whites != all)
            return i + first_of(~whites & all);
    }
    for (; i < n && is_white(t[i]); ++i)
        if (t[i] != ' ' && t[i] != '\n' && !(t[i] == '\r' && i + 1 < n && t[i + 1] == '\n'))
            spaces_and_breaks = false;
    return i;
}

// The first `c` from i on, or `n`: the stretches of text between tags and the quoted values
// are mostly too short for a call to memchr to pay.
inline std::size_t next_byte(const char *t, std::size_t i, std::size_t n, char c)
{
    for (; n - i >= stretch; i += stretch)
        if (const Bits hits = Stretch(t + i).equal(c))
            return i + first_of(hits);
    while (i < n && t[i] != c)
        ++i;
    return i;
}

inline std::size_t next_tag_start(const char *t, std::size_t i, std::size_t n)
{
    return next_byte(t, i, n, '<');
}

// The end of the run of spaces and line breaks (CR LF or LF) from i on, however far.
inline std::size_t run_end(const char *t, std::size_t i, std::size_t n)
{
    for (; n - i >= stretch; i += stretch) {
        const Stretch s(t + i);
        const Bits lf = s.equal('\n');
        // A CR in the last place, whose LF would be in the next stretch, is left to the
        // byte steps.
        const Bits in_run = s.equal(' ') | lf | (s.equal('\r') & (lf >> unit));
        if (in_run != all) {
            i += first_of(~in_run & all);
            break;
        }
    }
    while (i < n) {
        if (t[i] == ' ' || t[i] == '\n')
            ++i;
        else if (t[i] == '\r' && i + 1 < n && t[i + 1] == '\n')
            i += 2;
        else
            break;
    }
    return i;
}

// What a run that holds a line break becomes where `Breaks` says nothing else: one space. Text
// has a rule of its own (segment_breaks.h).
struct BreaksAsSpaces {
    bool kept(std::string_view, std::size_t, std::size_t, Output &) const { return false; }
};

// The run of spaces and line breaks (CR LF or LF) that starts at i, which holds a space, CR
// or LF, up to `end` at most, compacted into one space (or as `breaks` keeps it); returns where
// it ends. A lone CR is no run and stays.
template <class Breaks = BreaksAsSpaces>
inline std::size_t compact_run_at(std::string_view t, std::size_t i, std::size_t end, Output &out,
    const Breaks &breaks = Breaks {})
{
    const std::size_t start = i;
    i = std::min(run_end(t.data(), i, t.size()), end);
    // A CR LF pair that `end` cuts is no line break before it.
    if (i == end && i > start && t[i - 1] == '\r')
        --i;
    if (i == start)
        return i + 1;
    if ((i - start > 1 || t[start] != ' ') && !breaks.kept(t, start, i, out))
        out.replace(start, i, ' ');
    return i;
}

// Compacts each run of spaces and line breaks (CR LF or LF) from i to end into one space;
// the text's final line break stays.
template <class Breaks = BreaksAsSpaces>
inline void compact_runs(std::string_view t, std::size_t i, std::size_t end,
    std::size_t final_break, Output &out, const Breaks &breaks = Breaks {})
{
    const std::size_t n = t.size();
    end = std::min(end, final_break);
    while (i < end) {
        i = next_spacing_event(t.data(), i, end, n);
        if (i >= end)
            return;
        i = compact_run_at(t, i, end, out, breaks);
    }
}

// Text from i, which is not in a tag, up to the next "<" (or `n`), compacted as
// compact_runs does; returns where that "<" is. One scan finds both the "<" and the runs,
// so that text costs a single pass.
template <class Breaks = BreaksAsSpaces>
inline std::size_t compact_to_tag(std::string_view t, std::size_t i, std::size_t final_break,
    Output &out, const Breaks &breaks = Breaks {})
{
    const std::size_t n = t.size();
    while (i < final_break && n - i >= stretch) {
        const Stretch s(t.data() + i);
        const Bits stops = s.equal('<') | run_starts(s);
        if (stops == 0) {
            i += stretch;
            continue;
        }
        const std::size_t at = i + first_of(stops);
        if (at >= final_break)
            break;
        if (t[at] == '<')
            return at;
        i = compact_run_at(t, at, final_break, out, breaks);
    }
    for (; i < final_break; ++i) {
        if (t[i] == '<')
            return i;
        if (spacing[static_cast<unsigned char>(t[i])])
            i = compact_run_at(t, i, final_break, out, breaks) - 1;
    }
    return next_tag_start(t.data(), i, n);
}

// An attribute value [value, value_end) of the text without its quotes.
inline std::string_view unquoted(std::string_view t, std::size_t value, std::size_t value_end)
{
    if (value < value_end && (t[value] == '"' || t[value] == '\'')) {
        const bool closed = value_end - value > 1 && t[value_end - 1] == t[value];
        return t.substr(value + 1, value_end - value - 1 - closed);
    }
    return t.substr(value, value_end - value);
}

inline std::size_t skip_white(std::string_view t, std::size_t j)
{
    while (j < t.size() && is_white(t[j]))
        ++j;
    return j;
}

// Whether "<" + name or "</" + name, followed by what ends a name, stands at i.
inline bool tag_named_at(std::string_view t, std::size_t i, std::string_view name, bool closing)
{
    const std::size_t n = t.size();
    std::size_t j = i + 1 + (closing ? 1 : 0);
    if (j + name.size() > n || t[i] != '<' || (closing && t[i + 1] != '/'))
        return false;
    if (!equals_ignoring_ascii_case(t.substr(j, name.size()), name))
        return false;
    j += name.size();
    return j == n || ends_name(t[j]);
}

// The end of an element kept whole whose opening tag ends at `from`: just after the closing
// tag of its own name that closes the first opener, nesting counted; the end of the text when
// there is none.
inline std::size_t kept_block_end(std::string_view t, std::size_t from, std::string_view name)
{
    const std::size_t n = t.size();
    if (equals_ignoring_ascii_case(name, "plaintext"))
        return n; // nothing ends it in a browser
    int depth = 1;
    for (std::size_t i = t.find('<', from); i != std::string_view::npos; i = t.find('<', i + 1)) {
        if (tag_named_at(t, i, name, false)) {
            ++depth;
        } else if (tag_named_at(t, i, name, true) && --depth == 0) {
            const std::size_t close = t.find('>', i);
            return close == std::string_view::npos ? n : close + 1;
        }
    }
    return n;
}

}
