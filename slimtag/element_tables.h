// SPDX-License-Identifier: MIT
// What a browser does with each HTML element by default, as far as whitespace between tags is
// concerned. Source: the HTML Living Standard, section "Rendering", its user-agent style sheet
// (15.3 Non-replaced elements: "Hidden elements", "The page", "Flow content", "Sections and
// headings", "Lists", "Tables", "Form controls", "The hr element", "The fieldset and legend
// elements", and 15.5.4 "The details and summary elements"), and the raw-text elements of the
// parsing section.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace slimtag::elements {

// Laid out as blocks: display block, list-item, table or one of the table parts. Inline-level
// displays (inline-block form controls, ruby) are left out: spaces next to them show. So is
// dialog, which renders nothing until it is opened, and li, which menus and breadcrumbs make
// inline in their own style sheets more often than not.
inline constexpr std::string_view block_level[] = {
    "address",
    "article",
    "aside",
    "blockquote",
    "body",
    "caption",
    "center",
    "col",
    "colgroup",
    "dd",
    "details",
    "dir",
    "div",
    "dl",
    "dt",
    "fieldset",
    "figcaption",
    "figure",
    "footer",
    "form",
    "frame",
    "frameset",
    "h1",
    "h2",
    "h3",
    "h4",
    "h5",
    "h6",
    "header",
    "hgroup",
    "hr",
    "html",
    "legend",
    "listing",
    "main",
    "menu",
    "nav",
    "ol",
    "p",
    "plaintext",
    "pre",
    "search",
    "section",
    "summary",
    "table",
    "tbody",
    "td",
    "tfoot",
    "th",
    "thead",
    "tr",
    "ul",
    "xmp",
};

// display: none: they render nothing, so whitespace looks through them.
inline constexpr std::string_view rendering_nothing[] = {
    "area",
    "base",
    "basefont",
    "datalist",
    "head",
    "link",
    "meta",
    "noembed",
    "noframes",
    "param",
    "rp",
    "script",
    "style",
    "template",
    "title",
};

// Kept whole, from the opening tag through the matching closing tag: their text is shown as
// written (pre, listing, xmp, plaintext, textarea), is code (script, style), or is not shown
// at all but read as text (title, template, datalist, noembed, noframes).
inline constexpr std::string_view protected_blocks[] = {
    "datalist",
    "listing",
    "noembed",
    "noframes",
    "plaintext",
    "pre",
    "script",
    "style",
    "template",
    "textarea",
    "title",
    "xmp",
};

// What the tables say of one name.
struct Traits {
    bool block = false;
    bool nothing = false; // renders nothing
    bool kept = false; // a block kept whole
};

// A tag name of at most 15 bytes as two little-endian words, zero past its end and lowered
// (A to Z only, as the suite's ASCII letter-case helper compares), its size in the top byte, so
// that comparing names costs two word comparisons and the output may write over the text it
// came from. A longer name is all zero: no name in the tables has that key.
struct NameKey {
    std::uint64_t low = 0, high = 0;

    bool operator==(const NameKey &) const = default;
};

inline constexpr std::size_t longest_key = 15;

// The high bit of each byte of `word` that is "A" to "Z" becomes its 0x20 bit.
constexpr std::uint64_t lowered(std::uint64_t word)
{
    constexpr std::uint64_t sevens = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t heptets = word & sevens;
    const std::uint64_t from_a = heptets + 0x0101010101010101ULL * (0x80 - 'A');
    const std::uint64_t past_z = heptets + 0x0101010101010101ULL * (0x80 - 'Z' - 1);
    const std::uint64_t upper = from_a & ~past_z & ~word & 0x8080808080808080ULL;
    return word | (upper >> 2);
}

// The first `count` (1 to 8) bytes of `word`.
constexpr std::uint64_t first_bytes(std::uint64_t word, std::size_t count)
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

// The name a key stands for, in lower case (for a key of a name of at most 15 bytes).
inline std::string text_of(const NameKey &key)
{
    const std::size_t size = static_cast<std::size_t>(key.high >> 56);
    std::string name(size, '\0');
    for (std::size_t k = 0; k < size; ++k)
        name[k]
            = static_cast<char>((k < 8 ? key.low >> (8 * k) : key.high >> (8 * (k - 8))) & 0xFF);
    return name;
}

namespace detail {

    // key_of for a name of the tables, at compile time.
    constexpr NameKey constant_key(std::string_view name)
    {
        std::uint64_t words[2] = {};
        for (std::size_t k = 0; k < name.size(); ++k)
            words[k / 8] |= std::uint64_t(static_cast<unsigned char>(name[k])) << (8 * (k % 8));
        return { lowered(words[0]), lowered(words[1]) | std::uint64_t(name.size()) << 56 };
    }

    struct Entry {
        NameKey key;
        Traits traits;
        std::string_view name;
    };

    // A power of two, for the search below; the places past the names hold a key no name has
    // (no key of a name has a zero top byte) that sorts last.
    inline constexpr std::size_t table_size = 128;
    inline constexpr NameKey filler { ~std::uint64_t(0), 0 };

    constexpr bool keys_fit(std::span<const std::string_view> names)
    {
        for (std::string_view name : names)
            if (name.empty() || name.size() > longest_key)
                return false;
        return true;
    }
    static_assert(
        keys_fit(block_level) && keys_fit(rendering_nothing) && keys_fit(protected_blocks),
        "every name in the element tables must fit a NameKey");
    static_assert(
        std::size(block_level) + std::size(rendering_nothing) + std::size(protected_blocks)
            <= table_size,
        "the merged table must hold every name");

    // The three lists merged, one entry per name, sorted by the first word of the key.
    constexpr std::array<Entry, table_size> merged_table()
    {
        std::array<Entry, table_size> table {};
        for (Entry &e : table)
            e.key = filler;
        std::size_t used = 0;
        const auto add = [&](std::string_view name, bool Traits::*trait) {
            const NameKey key = constant_key(name);
            std::size_t k = 0;
            while (k < used && !(table[k].key == key))
                ++k;
            if (k == used)
                table[used++] = { key, {}, name };
            table[k].traits.*trait = true;
        };
        for (std::string_view name : block_level)
            add(name, &Traits::block);
        for (std::string_view name : rendering_nothing)
            add(name, &Traits::nothing);
        for (std::string_view name : protected_blocks)
            add(name, &Traits::kept);
        std::sort(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(used),
            [](const Entry &a, const Entry &b) { return a.key.low < b.key.low; });
        return table;
    }

    inline constexpr std::array<Entry, table_size> table = merged_table();

    // The hash below is of first words alone: no two names may share one.
    constexpr bool first_words_differ()
    {
        for (std::size_t k = 1; k < table_size; ++k)
            if (table[k].key.low <= table[k - 1].key.low && !(table[k].key == filler))
                return false;
        return true;
    }
    static_assert(first_words_differ(), "two names of the tables share their first eight bytes");

    // A name's place in the table is found by one multiplication of its first word: `slots`
    // holds, for each hash of a name in the tables, its entry, and a filler entry elsewhere. The
    // multiplier is the first of a fixed sequence of odd numbers under which no two names share
    // a slot.
    inline constexpr int hash_bits = 9;
    inline constexpr std::size_t filler_entry = table_size - 1;
    static_assert(table[filler_entry].key == filler, "the table must end in a filler entry");

    constexpr std::size_t slot_of(std::uint64_t low, std::uint64_t multiplier)
    {
        return static_cast<std::size_t>((low * multiplier) >> (64 - hash_bits));
    }

    constexpr std::uint64_t perfect_multiplier()
    {
        for (std::uint64_t multiplier = 0x9E3779B97F4A7C15ULL;;
             multiplier = (multiplier * 0x5851F42D4C957F2DULL + 0x14057B7EF767814FULL) | 1) {
            std::array<bool, std::size_t(1) << hash_bits> taken {};
            bool clash = false;
            for (std::size_t k = 0; k < table_size && !clash && !(table[k].key == filler); ++k) {
                const std::size_t slot = slot_of(table[k].key.low, multiplier);
                clash = taken[slot];
                taken[slot] = true;
            }
            if (!clash)
                return multiplier;
        }
    }

    inline constexpr std::uint64_t multiplier = perfect_multiplier();

    inline constexpr std::array<std::uint8_t, std::size_t(1) << hash_bits> slots = [] {
        std::array<std::uint8_t, std::size_t(1) << hash_bits> in {};
        for (std::uint8_t &slot : in)
            slot = filler_entry;
        for (std::size_t k = 0; k < table_size && !(table[k].key == filler); ++k)
            in[slot_of(table[k].key.low, multiplier)] = static_cast<std::uint8_t>(k);
        return in;
    }();

    // The entry of the name whose key's first word is `low`, or one whose key is not its own.
    inline const Entry &entry_of(std::uint64_t low)
    {
        return table[slots[slot_of(low, multiplier)]];
    }

    // The same with the keys and traits in the slots themselves, for the question asked of every
    // tag: one load fewer before the answer.
    struct Slot {
        NameKey key;
        Traits traits;
    };
    inline constexpr std::array<Slot, std::size_t(1) << hash_bits> keyed_slots = [] {
        std::array<Slot, std::size_t(1) << hash_bits> in {};
        for (std::size_t k = 0; k < in.size(); ++k)
            in[k] = { table[slots[k]].key, table[slots[k]].traits };
        return in;
    }();

}

// The tables' word on the name with the key; none for a name in none of them.
inline Traits traits_of(const NameKey &key)
{
    const detail::Slot &e = detail::keyed_slots[detail::slot_of(key.low, detail::multiplier)];
    return e.key == key ? e.traits : Traits {};
}

// The name in the tables that has the key (in lower case), or "".
inline std::string_view name_of(const NameKey &key)
{
    const detail::Entry &e = detail::entry_of(key.low);
    return e.key == key ? e.name : std::string_view();
}

}
