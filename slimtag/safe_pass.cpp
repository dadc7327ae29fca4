// SPDX-License-Identifier: MIT
#include "safe_pass.h"

#include "byte_steps.h"
#include "element_tables.h"

#include "common/core/ascii.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace slimtag {

namespace {

    inline bool is_letter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

    // Byte tables for the loops that skip ordinary characters.
    constexpr std::array<bool, 256> table_of(std::string_view members)
    {
        std::array<bool, 256> table {};
        for (char c : members)
            table[static_cast<unsigned char>(c)] = true;
        return table;
    }
    constexpr auto spacing = table_of(" \r\n"); // where a run to compact may start
    constexpr auto in_tag = table_of(" \r\n\t\f=>"); // what a tag's scan stops at
    // White space as the HTML parser knows it (CR included: it reads CR as a line end).
    constexpr auto white = table_of(" \r\n\t\f");
    constexpr auto name_end = table_of(" \r\n\t\f/>"); // what ends a tag name
    constexpr auto ends_value = table_of(" \r\n\t\f>"); // what ends an unquoted value

    inline bool is_white(char c) { return white[static_cast<unsigned char>(c)]; }

    inline bool ends_name(char c) { return name_end[static_cast<unsigned char>(c)]; }

    using common::equals_ignoring_ascii_case;

    // What the element tables say of one name.
    struct Traits {
        bool block = false;
        bool nothing = false; // renders nothing
        bool kept = false; // a block kept whole
    };

    // A tag name of at most 15 bytes as two little-endian words, zero past its end and lowered
    // (A to Z only, as equals_ignoring_ascii_case compares), its size in the top byte, so that
    // comparing names costs two word comparisons and the output may write over the text it came
    // from. A longer name is all zero: no name in the tables has that key.
    struct NameKey {
        std::uint64_t low = 0, high = 0;

        bool operator==(const NameKey &) const = default;
    };

    constexpr std::size_t longest_key = 15;

    // The high bit of each byte of `word` that is "A" to "Z" becomes its 0x20 bit.
    inline std::uint64_t lowered(std::uint64_t word)
    {
        constexpr std::uint64_t sevens = 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t heptets = word & sevens;
        const std::uint64_t from_a = heptets + 0x0101010101010101ULL * (0x80 - 'A');
        const std::uint64_t past_z = heptets + 0x0101010101010101ULL * (0x80 - 'Z' - 1);
        const std::uint64_t upper = from_a & ~past_z & ~word & 0x8080808080808080ULL;
        return word | (upper >> 2);
    }

    // The first `count` (1 to 8) bytes of `word`.
    inline std::uint64_t first_bytes(std::uint64_t word, std::size_t count)
    {
        return word & (~std::uint64_t(0) >> (64 - 8 * count));
    }

    // The key of the `size` bytes at `name`, from which `readable` bytes may be read (a whole
    // 16-byte load is cheaper than one of the name's own length).
    inline NameKey key_of(const char *name, std::size_t size, std::size_t readable)
    {
        if (size == 0 || size > longest_key)
            return {};
        std::uint64_t words[2] = {};
        if (readable >= sizeof words)
            std::memcpy(words, name, sizeof words);
        else
            std::memcpy(words, name, size);
        if constexpr (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__) {
            words[0] = __builtin_bswap64(words[0]);
            words[1] = __builtin_bswap64(words[1]);
        }
        if (size <= 8) // most names: the second word holds the size alone
            return { lowered(first_bytes(words[0], size)), std::uint64_t(size) << 56 };
        return { lowered(words[0]),
            lowered(first_bytes(words[1], size - 8)) | std::uint64_t(size) << 56 };
    }

    constexpr bool keys_fit(std::span<const std::string_view> names)
    {
        for (std::string_view name : names)
            if (name.empty() || name.size() > longest_key)
                return false;
        return true;
    }
    static_assert(keys_fit(elements::block_level) && keys_fit(elements::rendering_nothing)
            && keys_fit(elements::protected_blocks),
        "every name in the element tables must fit a NameKey");
    static_assert(std::size(elements::block_level) + std::size(elements::rendering_nothing)
                + std::size(elements::protected_blocks)
            < 256,
        "entry numbers are bytes");

    // The three tables merged and hashed without collisions (the multipliers are searched for
    // at start), so that a tag costs one hash, two loads and one comparison: with names in and
    // out of the tables mixed, a loop over candidates mispredicts.
    class TraitTable {
    public:
        TraitTable()
        {
            for (std::string_view name : elements::block_level)
                entry(name).traits.block = true;
            for (std::string_view name : elements::rendering_nothing)
                entry(name).traits.nothing = true;
            for (std::string_view name : elements::protected_blocks)
                entry(name).traits.kept = true;
            while (!place_all())
                ++seed;
        }

        Traits of(const NameKey &key) const
        {
            const Entry &e = entries[slots[slot_of(key)]];
            return e.key == key ? e.traits : Traits {};
        }

        // The name in the tables that has the key (in lower case), or "".
        std::string_view name_of(const NameKey &key) const
        {
            const Entry &e = entries[slots[slot_of(key)]];
            return e.key == key ? e.name : std::string_view();
        }

    private:
        struct Entry {
            NameKey key; // entries[0]: none, with the key of a name too long for the tables
            Traits traits;
            std::string_view name;
        };
        std::vector<Entry> entries { Entry {} };
        // Entry numbers by hash; about 20 times the names, so that a multiplier without
        // collisions turns up after a few tries.
        std::array<std::uint8_t, 2048> slots {};
        std::uint64_t seed = 0;

        std::size_t slot_of(const NameKey &key) const
        {
            const std::uint64_t mixed = (key.low * (0x9E3779B97F4A7C15ULL + 2 * seed))
                ^ (key.high * (0xC2B2AE3D27D4EB4FULL + 2 * seed));
            return static_cast<std::size_t>(mixed >> 53);
        }

        bool place_all()
        {
            slots.fill(0);
            for (std::size_t k = 1; k < entries.size(); ++k) {
                std::uint8_t &slot = slots[slot_of(entries[k].key)];
                if (slot != 0)
                    return false;
                slot = static_cast<std::uint8_t>(k);
            }
            return true;
        }

        Entry &entry(std::string_view name)
        {
            const NameKey key = key_of(name.data(), name.size(), name.size());
            for (Entry &e : entries)
                if (e.key == key)
                    return e;
            return entries.emplace_back(Entry { key, {}, name });
        }
    };

    const TraitTable trait_table;

    // `word` is in lower case and starts with a letter.
    bool contains_ignoring_case(std::string_view text, std::string_view word)
    {
        const char first = word[0];
        for (std::size_t k = 0; k + word.size() <= text.size(); ++k)
            if ((text[k] | 0x20) == first
                && equals_ignoring_ascii_case(text.substr(k, word.size()), word))
                return true;
        return false;
    }

    std::size_t final_break_of(std::string_view text)
    {
        if (text.ends_with("\r\n"))
            return text.size() - 2;
        if (text.ends_with('\n'))
            return text.size() - 1;
        return text.size();
    }

    // The output, written into the buffer it is read from, behind the reading. Bytes that stay
    // as they are are moved only when something before them changed, in whole stretches.
    class Output {
    public:
        Output(char *buffer, std::size_t n)
            : buffer(buffer)
            , n(n)
        {
        }

        // The input bytes [from, to) become `c`.
        void replace(std::size_t from, std::size_t to, char c)
        {
            keep_until(from);
            buffer[written++] = c;
            unchanged_from = to;
        }

        // The input bytes [from, to) go.
        void drop(std::size_t from, std::size_t to)
        {
            keep_until(from);
            unchanged_from = to;
        }

        std::size_t finish(std::size_t n)
        {
            keep_until(n);
            return written;
        }

    private:
        char *buffer;
        std::size_t n;
        std::size_t written = 0;
        std::size_t unchanged_from = 0; // the input from here on is still to be kept

        void keep_until(std::size_t k)
        {
            const std::size_t length = k - unchanged_from;
            if (written != unchanged_from)
                move_down(buffer, written, unchanged_from, length, n);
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
    inline Bits before_first(Bits bits)
    {
        return bits ? (Bits(1) << std::countr_zero(bits)) - 1 : all;
    }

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
    inline std::size_t next_spacing_event(
        const char *t, std::size_t i, std::size_t end, std::size_t n)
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
    inline std::size_t white_end(
        const char *t, std::size_t i, std::size_t n, bool &spaces_and_breaks)
    {
        for (; n - i >= stretch; i += stretch) {
            const Stretch s(t + i);
            const Bits lf = s.equal('\n'), cr = s.equal('\r');
            const Bits other = s.equal('\t') | s.equal('\f');
            const Bits white = s.equal(' ') | lf | cr | other;
            // A CR in the last place may have its LF in the next stretch.
            const Bits lone_cr = cr & ~(lf >> unit)
                & ~(i + stretch < n && t[i + stretch] == '\n' ? last_byte : Bits(0));
            if ((other | lone_cr) & before_first(~white & all))
                spaces_and_breaks = false;
            if (white != all)
                return i + first_of(~white & all);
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

    // The run of spaces and line breaks (CR LF or LF) that starts at i, which holds a space, CR
    // or LF, up to `end` at most, compacted into one space; returns where it ends. A lone CR is
    // no run and stays.
    std::size_t compact_run_at(std::string_view t, std::size_t i, std::size_t end, Output &out)
    {
        const std::size_t start = i;
        i = std::min(run_end(t.data(), i, t.size()), end);
        // A CR LF pair that `end` cuts is no line break before it.
        if (i == end && i > start && t[i - 1] == '\r')
            --i;
        if (i == start)
            return i + 1;
        if (i - start > 1 || t[start] != ' ')
            out.replace(start, i, ' ');
        return i;
    }

    // Compacts each run of spaces and line breaks (CR LF or LF) from i to end into one space;
    // the text's final line break stays.
    void compact_runs(
        std::string_view t, std::size_t i, std::size_t end, std::size_t final_break, Output &out)
    {
        const std::size_t n = t.size();
        end = std::min(end, final_break);
        while (i < end) {
            i = next_spacing_event(t.data(), i, end, n);
            if (i >= end)
                return;
            i = compact_run_at(t, i, end, out);
        }
    }

    // Text from i, which is not in a tag, up to the next "<" (or `n`), compacted as
    // compact_runs does; returns where that "<" is. One scan finds both the "<" and the runs,
    // so that text costs a single pass.
    std::size_t compact_to_tag(
        std::string_view t, std::size_t i, std::size_t final_break, Output &out)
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
            i = compact_run_at(t, at, final_break, out);
        }
        for (; i < final_break; ++i) {
            if (t[i] == '<')
                return i;
            if (spacing[static_cast<unsigned char>(t[i])])
                i = compact_run_at(t, i, final_break, out) - 1;
        }
        return next_tag_start(t.data(), i, n);
    }

    Traits traits_of(const NameKey &name) { return trait_table.of(name); }

    // How an item looks to the whitespace between tags beside it.
    enum class Look {
        block, // a block-level element's tag, or a block kept whole that is laid out as one
        content, // text, or anything else that is or may be inline
        through, // renders nothing (a comment, a hidden element, white space): looked through
        none, // the start or the end of the text
    };

    enum class Item { text, white, other };

    struct Token {
        Item item;
        std::size_t end;
        Look look;
        // White space: whether it holds only spaces and line breaks (CR LF or LF), which
        // compact to one space.
        bool spaces_and_breaks = false;
    };

    class HtmlPass {
    public:
        HtmlPass(char *text, std::size_t size)
            : t(text, size)
            , n(size)
            , final_break(final_break_of(t))
            , out(text, size)
        {
        }

        std::size_t run()
        {
            Look left = Look::none;
            std::size_t i = 0;
            while (i < n) {
                const Token token = token_at<true>(i);
                if (token.item == Item::white) {
                    // Only a single space, beside a block, goes: the browser drops it anyway.
                    // Spaces and line breaks alone are one run, which compacts to one space.
                    // (The text's final line break, which stays, is such white space too.)
                    const std::size_t end = std::min(token.end, final_break);
                    if (end > i && token.spaces_and_breaks) {
                        // An inline tag right after it, the most common case, is asked
                        // for before the search that looks through items.
                        if (left == Look::block
                            || (!(token.end < n && inline_tag_at(token.end))
                                && right_look(token.end) == Look::block))
                            out.drop(i, end);
                        else if (end - i > 1 || t[i] != ' ')
                            out.replace(i, end, ' ');
                    } else {
                        compact_runs(t, i, token.end, final_break, out);
                    }
                }
                if (token.look != Look::through)
                    left = token.look;
                i = token.end;
            }
            return out.finish(n);
        }

    private:
        std::string_view t; // the input: from the reading place on, still unchanged
        std::size_t n;
        std::size_t final_break; // where the line break that ends the text starts, or n
        Output out;
        // The last right-hand look found, and how far it holds: every item before `right_at`
        // from the start of that search on is looked through.
        std::size_t right_from = 1, right_at = 0;
        Look right = Look::none;

        // Block elements that may be hidden or shown inline, still open, innermost last, with
        // how many openers of the same name are open inside each.
        struct Hider {
            NameKey name;
            int depth;
        };
        std::vector<Hider> hiders;

        // The look of the first item from p on that is not looked through.
        Look right_look(std::size_t p)
        {
            if (p >= right_from && p <= right_at)
                return right;
            right_from = p;
            while (p < n) {
                // An inline element's tag shows by its name alone; its end does not matter.
                if (inline_tag_at(p)) {
                    right_at = p;
                    right = Look::content;
                    return right;
                }
                const Token token = token_at<false>(p);
                if (token.look != Look::through) {
                    right_at = p;
                    right = token.look;
                    return right;
                }
                p = token.end;
            }
            right_at = n;
            right = Look::none;
            return right;
        }

        // Whether a tag of an element that is neither block-level nor hidden nor kept whole
        // starts at p.
        bool inline_tag_at(std::size_t p) const
        {
            if (t[p] != '<' || p + 2 >= n)
                return false;
            std::size_t j = p + 1 + (t[p + 1] == '/');
            if (!is_letter(t[j]))
                return false;
            const std::size_t start = j;
            while (j < n && !ends_name(t[j]))
                ++j;
            const Traits traits = traits_of(key_of(t.data() + start, j - start, n - start));
            return !traits.block && !traits.nothing && !traits.kept;
        }

        struct TagFacts {
            NameKey name;
            Traits traits;
            bool end_tag = false;
            bool may_hide = false; // a hidden attribute or a style that sets a display
        };

        // The tag that starts at i ("<" and a letter, or "</" and a letter), to just after its
        // ">" (or the end of the text). Quotes count only around an attribute value. With
        // `emit`, white space in it outside quotes is compacted.
        template <bool emit> std::size_t scan_tag(std::size_t i, TagFacts &facts)
        {
            std::size_t j = i + 1;
            if (t[j] == '/')
                ++j;
            const std::size_t name_start = j;
            while (j < n && !ends_name(t[j]))
                ++j;
            facts.name = key_of(t.data() + name_start, j - name_start, n - name_start);
            facts.end_tag = t[i + 1] == '/';
            facts.traits = traits_of(facts.name);
            // Only a block element's attributes can make it look otherwise.
            const bool read_attributes = facts.traits.block;
            bool style = false; // whether the attribute being read is a style
            while (j < n) {
                const std::size_t stop = j;
                while (j < n && !in_tag[static_cast<unsigned char>(t[j])])
                    ++j;
                if (j > stop) { // an attribute name (or a stray "/")
                    if (read_attributes) {
                        const std::string_view attribute = t.substr(stop, j - stop);
                        if (equals_ignoring_ascii_case(attribute, "hidden"))
                            facts.may_hide = true;
                        style = equals_ignoring_ascii_case(attribute, "style");
                    }
                    continue;
                }
                const char c = t[j];
                if (c == '>')
                    return j + 1;
                if (c != '=') {
                    const std::size_t k = skip_white(j);
                    if (emit)
                        compact_in_tag(j, k);
                    j = k;
                    continue;
                }
                const auto [value, value_end] = value_after<emit>(j + 1);
                if (style && contains_ignoring_case(t.substr(value, value_end - value), "display"))
                    facts.may_hide = true;
                j = value_end;
                style = false;
            }
            return n;
        }

        // The value of an attribute after its "=" (j just after it), with the white space
        // before it compacted where `emit`: where it starts and where it ends. Quotes count
        // only at its start.
        template <bool emit> std::pair<std::size_t, std::size_t> value_after(std::size_t j)
        {
            const std::size_t k = skip_white(j);
            if (emit)
                compact_in_tag(j, k);
            j = k;
            std::size_t value_end = j;
            if (j < n && (t[j] == '"' || t[j] == '\'')) {
                const std::size_t close = next_byte(t.data(), j + 1, n, t[j]);
                value_end = close == n ? n : close + 1;
            } else {
                while (value_end < n && !ends_value[static_cast<unsigned char>(t[value_end])])
                    ++value_end;
            }
            return { j, value_end };
        }

        // White space [j, k) between a tag's parts, compacted; mostly it is none or one space,
        // which stays as it is without a call.
        void compact_in_tag(std::size_t j, std::size_t k)
        {
            if (k > j + 1 || (k == j + 1 && t[j] != ' '))
                compact_runs(t, j, k, final_break, out);
        }

        std::size_t skip_white(std::size_t j) const
        {
            while (j < n && is_white(t[j]))
                ++j;
            return j;
        }

        // Whether "<" + name or "</" + name, followed by what ends a name, stands at i.
        bool tag_named_at(std::size_t i, std::string_view name, bool closing) const
        {
            std::size_t j = i + 1 + (closing ? 1 : 0);
            if (j + name.size() > n || t[i] != '<' || (closing && t[i + 1] != '/'))
                return false;
            if (!equals_ignoring_ascii_case(t.substr(j, name.size()), name))
                return false;
            j += name.size();
            return j == n || ends_name(t[j]);
        }

        // The end of a block kept whole whose opening tag ends at `from`: just after the
        // closing tag of its own kind that closes the first opener, nesting counted; the end
        // of the text when there is none.
        std::size_t kept_block_end(std::size_t from, std::string_view name) const
        {
            if (equals_ignoring_ascii_case(name, "plaintext"))
                return n; // nothing ends it in a browser
            int depth = 1;
            for (std::size_t i = t.find('<', from); i != std::string_view::npos;
                 i = t.find('<', i + 1)) {
                if (tag_named_at(i, name, false)) {
                    ++depth;
                } else if (tag_named_at(i, name, true) && --depth == 0) {
                    const std::size_t close = t.find('>', i);
                    return close == std::string_view::npos ? n : close + 1;
                }
            }
            return n;
        }

        // A block element's tag: inline, as far as its neighbours know, when the element may be
        // hidden or made inline; its closing tag takes after its opener. Only the walk (not a
        // look ahead) keeps count.
        template <bool walk> Look block_tag_look(const TagFacts &facts)
        {
            const bool same = !hiders.empty() && facts.name == hiders.back().name;
            if (!facts.end_tag) {
                if (facts.may_hide) {
                    if (walk)
                        hiders.push_back({ facts.name, 1 });
                    return Look::content;
                }
                if (same && walk)
                    ++hiders.back().depth;
                return Look::block;
            }
            if (!same)
                return Look::block;
            // The opener may be the one that hides, or one of the same name inside it.
            const bool closes_hider = hiders.back().depth == 1;
            if (walk && --hiders.back().depth == 0)
                hiders.pop_back();
            return closes_hider ? Look::content : Look::block;
        }

        // The item at i. The walk (`walk`) also compacts the inside of a tag.
        template <bool walk> Token token_at(std::size_t i)
        {
            if (t[i] == '<' && i + 1 < n) {
                const char next = t[i + 1];
                // Tags first: they are most items.
                if (is_letter(next) || (next == '/' && i + 2 < n && is_letter(t[i + 2]))) {
                    TagFacts facts;
                    const std::size_t end = scan_tag<walk>(i, facts);
                    const Traits traits = facts.traits;
                    const bool block = traits.block;
                    if (!facts.end_tag && traits.kept) {
                        const Look look = block ? (facts.may_hide ? Look::content : Look::block)
                            : traits.nothing    ? Look::through
                                                : Look::content;
                        return { Item::other, kept_block_end(end, trait_table.name_of(facts.name)),
                            look };
                    }
                    Look look = Look::content;
                    if (block)
                        look = block_tag_look<walk>(facts);
                    else if (traits.nothing)
                        look = Look::through;
                    return { Item::other, end, look };
                }
                if (t.substr(i, 4) == "<!--") {
                    std::size_t end;
                    if (t.substr(i + 4, 1) == ">")
                        end = i + 5;
                    else if (t.substr(i + 4, 2) == "->")
                        end = i + 6;
                    else {
                        const std::size_t close = t.find("-->", i + 4);
                        end = close == std::string_view::npos ? n : close + 3;
                    }
                    return { Item::other, end, Look::through };
                }
                if (next == '!' || next == '?') { // a doctype or another declaration
                    const std::size_t close = t.find('>', i);
                    return { Item::other, close == std::string_view::npos ? n : close + 1,
                        Look::through };
                }
            }
            return text_token<walk>(i);
        }

        // Text up to the next "<" (a "<" that opens no tag is text of its own): white space
        // alone, or text, which the walk compacts as it finds its end.
        template <bool walk> Token text_token(std::size_t i)
        {
            std::size_t k = i;
            bool spaces_and_breaks = true;
            if (k < n && is_white(t[k])) // most text starts at once
                k = white_end(t.data(), k, n, spaces_and_breaks);
            if (k > i && (k == n || t[k] == '<'))
                return { Item::white, k, Look::through, spaces_and_breaks };
            const std::size_t end = walk
                ? compact_to_tag(t, t[i] == '<' ? i + 1 : i, final_break, out)
                : next_tag_start(t.data(), std::max(k, i + 1), n);
            return { Item::text, end, Look::content };
        }
    };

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

namespace {

    // A browser that finds no byte order mark and no meta charset in the first 1024 bytes
    // guesses the encoding from the bytes themselves; then moving bytes can change its guess
    // (and can bring a later declaration into those 1024 bytes). Only text that is plain ASCII
    // reads the same in every such guess.
    bool encoding_is_guessed(std::string_view t)
    {
        if (t.starts_with("\xEF\xBB\xBF") || t.starts_with("\xFE\xFF") || t.starts_with("\xFF\xFE"))
            return false;
        const std::string_view head = t.substr(0, 1024);
        for (std::size_t at = 0; at + 5 <= head.size(); ++at) {
            if (head[at] != '<' || !equals_ignoring_ascii_case(head.substr(at, 5), "<meta"))
                continue;
            const std::size_t close = t.find('>', at);
            if (contains_ignoring_case(
                    t.substr(at, close == std::string_view::npos ? close : close - at), "charset"))
                return false;
        }
        // Whole 64-byte blocks ORed without a branch per word, which the compiler vectorizes.
        std::size_t k = 0;
        for (; k + 64 <= t.size(); k += 64) {
            std::uint64_t any = 0;
            for (std::size_t w = 0; w < 64; w += 8) {
                std::uint64_t word;
                std::memcpy(&word, t.data() + k + w, 8);
                any |= word;
            }
            if (any & 0x8080808080808080ULL)
                return true;
        }
        for (; k < t.size(); ++k)
            if (static_cast<unsigned char>(t[k]) >= 0x80)
                return true;
        return false;
    }

}

std::size_t compact_safely_in_place(char *text, std::size_t n, SafeKind kind)
{
    if (kind == SafeKind::css)
        return compact_style_sheet(text, n);
    if (encoding_is_guessed(std::string_view(text, n)))
        return n;
    return HtmlPass(text, n).run();
}

std::string compact_safely(std::string_view text, SafeKind kind)
{
    std::string result(text);
    result.resize(compact_safely_in_place(result.data(), result.size(), kind));
    return result;
}

SafeKind safe_kind_of(std::string_view file_name)
{
    return file_name.size() >= 4
            && equals_ignoring_ascii_case(file_name.substr(file_name.size() - 4), ".css")
        ? SafeKind::css
        : SafeKind::html;
}

}
