// SPDX-License-Identifier: MIT
#include "entity_search.h"

#include "character_references.h"
#include "name_finder.h"

#include "common/core/ascii.h"
#include "common/core/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace glyphory {

namespace {

    bool is_ascii_alphanumeric(char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    bool all_of(std::string_view text, bool (*test)(char))
    {
        return !text.empty() && std::ranges::all_of(text, test);
    }

    bool is_digit(char c) { return c >= '0' && c <= '9'; }
    bool is_hex_digit(char c)
    {
        return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    std::string_view without_white_space(std::string_view text)
    {
        constexpr std::string_view white = " \t\r\n\f";
        std::size_t start = text.find_first_not_of(white);
        if (start == std::string_view::npos)
            return {};
        return text.substr(start, text.find_last_not_of(white) - start + 1);
    }

    // The digits' value, saturated past U+10FFFF so that long numbers stay invalid, not wrap.
    std::uint64_t number(std::string_view digits, int base)
    {
        std::uint64_t value = 0;
        for (char c : digits) {
            int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            value = std::min<std::uint64_t>(
                value * std::uint64_t(base) + std::uint64_t(digit), 0x110000);
        }
        return value;
    }

    Query code_point(Query query, std::uint64_t value)
    {
        query.kind = Query::Kind::CodePoint;
        query.valid = value > 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        query.characters = { query.valid ? char32_t(value) : 0, 0 };
        return query;
    }

    // Up to three characters of UTF-8; nothing for invalid bytes or more characters.
    std::optional<std::vector<char32_t>> characters_in(std::string_view text)
    {
        std::vector<char32_t> found;
        std::size_t at = 0;
        while (at < text.size() && found.size() < 3) {
            char32_t c = common::utf8::next(text, at);
            if (c == common::utf8::invalid)
                return std::nullopt;
            found.push_back(c);
        }
        if (at < text.size())
            return std::nullopt;
        return found;
    }

    bool caption_holds(std::string_view caption, std::string_view text)
    {
        if (caption.empty() || text.empty())
            return false;
        // Compared in place: a long list is searched without a lowered copy of each caption.
        return !std::ranges::search(caption, text, {}, common::ascii_lower, common::ascii_lower)
                    .empty();
    }

    constexpr int no_match = -1;
    constexpr int ranks = 5; // 0, the best, to 4

    int name_rank(const Query &query, std::string_view key)
    {
        bool semicolon = !key.empty() && key.back() == ';';
        std::string_view name = semicolon ? key.substr(0, key.size() - 1) : key;
        if (name == query.name)
            return semicolon ? 0 : (query.closed ? no_match : 1);
        if (!query.closed && name.starts_with(query.name))
            return semicolon ? 2 : 3;
        return no_match;
    }

    bool by_characters(const Query &query)
    {
        return query.kind == Query::Kind::Character || query.kind == Query::Kind::CodePoint;
    }

    int rank(const Query &query, const SearchEntry &entry)
    {
        bool semicolon = !entry.key.empty() && entry.key.back() == ';';
        switch (query.kind) {
        case Query::Kind::Name:
            if (int r = name_rank(query, entry.key); r != no_match)
                return r;
            break;
        case Query::Kind::Character:
        case Query::Kind::CodePoint:
            if (query.valid && entry.characters == query.characters)
                return semicolon ? 0 : 1;
            return no_match;
        case Query::Kind::Words:
            break;
        case Query::Kind::Nothing:
            return no_match;
        }
        return caption_holds(entry.caption, query.text) ? 4 : no_match;
    }

}

Query parse_query(std::string_view text)
{
    Query query;
    text = without_white_space(text);
    query.text = std::string(text);
    if (text.empty())
        return query;

    if (text.size() > 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+'
        && text.size() <= 2 + 8 && all_of(text.substr(2), is_hex_digit))
        return code_point(std::move(query), number(text.substr(2), 16));

    // "&#233;", "&#xE9;", and the same without "&" or ";": what the reference gives in a page.
    std::string_view numeric = text;
    if (numeric.starts_with('&'))
        numeric.remove_prefix(1);
    if (numeric.starts_with('#') && numeric.size() > 1) {
        numeric.remove_prefix(1);
        if (numeric.ends_with(';'))
            numeric.remove_suffix(1);
        bool hex = !numeric.empty() && (numeric[0] == 'x' || numeric[0] == 'X');
        std::string_view digits = hex ? numeric.substr(1) : numeric;
        if (digits.empty() && !text.ends_with(';'))
            return query; // still being typed
        if (all_of(digits, hex ? is_hex_digit : is_digit)) {
            Query found = code_point(std::move(query), number(digits, hex ? 16 : 10));
            if (found.valid)
                found.characters.first = numeric_reference_character(found.characters.first);
            return found;
        }
    } else if (text == "&#" || text == "U+" || text == "u+") {
        return query; // still being typed
    }

    if (all_of(text, is_digit))
        return code_point(std::move(query), number(text, 10));

    std::string_view name = text;
    if (name.size() > 1 && name.starts_with('&'))
        name.remove_prefix(1);
    bool closed = name.size() > 1 && name.ends_with(';');
    if (closed)
        name.remove_suffix(1);
    if (all_of(name, is_ascii_alphanumeric)) {
        query.kind = Query::Kind::Name;
        query.name = std::string(name);
        query.closed = closed;
        return query;
    }

    if (std::optional<std::vector<char32_t>> characters = characters_in(text);
        characters && characters->size() <= 2) {
        query.kind = Query::Kind::Character;
        query.characters = { (*characters)[0], characters->size() == 2 ? (*characters)[1] : 0 };
        return query;
    }
    query.kind = Query::Kind::Words;
    return query;
}

SearchEntry EntitySearchList::entry(std::size_t index, bool with_characters) const
{
    auto [name, key] = table.fields(index);
    if (!with_characters)
        return { key, name, std::nullopt };
    std::string code;
    code.reserve(key.size() + 1);
    code += '&';
    code += key;
    return { key, name, characters_of_code(code) };
}

std::size_t EveryNameList::size() const { return named_references().size(); }

SearchEntry EveryNameList::entry(std::size_t index, bool) const
{
    const NamedReference &reference = named_references()[index];
    return { reference.name, {}, Characters { reference.first, reference.second } };
}

std::vector<std::size_t> find_matches(const Query &query, const SearchList &entries)
{
    if (query.kind == Query::Kind::Nothing)
        return {};
    bool with_characters = by_characters(query);
    // A byte an entry for its rank, then each match put in its rank's place: a search that
    // matches most of a long list holds no pair a match and sorts nothing.
    std::vector<std::int8_t> rank_of(entries.size());
    std::array<std::size_t, ranks> place {};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        int r = rank(query, entries.entry(i, with_characters));
        rank_of[i] = std::int8_t(r);
        if (r != no_match)
            ++place[std::size_t(r)];
    }
    std::size_t total = 0;
    for (std::size_t &start : place)
        total += std::exchange(start, total);
    std::vector<std::size_t> indices(total);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (rank_of[i] != no_match)
            indices[place[std::size_t(rank_of[i])]++] = i;
    }
    return indices;
}

SearchOutcome search_lists(const Query &query, const SearchList &chosen, const SearchList &every,
    Listing listing, bool listing_by_search)
{
    using Kind = SearchOutcome::Kind;
    SearchOutcome outcome;
    outcome.listing = listing;
    outcome.listing_by_search = listing_by_search;
    if (query.kind == Query::Kind::Nothing)
        return outcome;
    bool user_chose_every = listing == Listing::Every && !listing_by_search;
    if (!user_chose_every) {
        outcome.matches = find_matches(query, chosen);
        if (!outcome.matches.empty()) {
            outcome.kind = Kind::Found;
            outcome.listing = Listing::Chosen;
            outcome.listing_by_search = false;
            return outcome;
        }
    }
    outcome.matches = find_matches(query, every);
    if (!outcome.matches.empty()) {
        outcome.kind = Kind::Found;
        if (listing == Listing::Chosen) {
            outcome.listing = Listing::Every;
            outcome.listing_by_search = true;
        }
        return outcome;
    }
    if (!by_characters(query)) {
        std::vector<char32_t> found = characters_named(query.text);
        if (found.empty()) {
            outcome.kind = Kind::NoMatch;
            return outcome;
        }
        // Each character's row: where a list has it, the entry with ";" first.
        auto rows_in = [&](const SearchList &list) {
            std::map<char32_t, std::size_t> rows;
            for (std::size_t i = 0; i < list.size(); ++i) {
                SearchEntry entry = list.entry(i, true);
                if (!entry.characters || entry.characters->second != 0)
                    continue;
                auto [at, added] = rows.emplace(entry.characters->first, i);
                if (!added && entry.key.ends_with(';')
                    && !list.entry(at->second, false).key.ends_with(';'))
                    at->second = i;
            }
            return rows;
        };
        std::map<char32_t, std::size_t> every_rows = rows_in(every);
        if (!user_chose_every) {
            std::map<char32_t, std::size_t> chosen_rows = rows_in(chosen);
            bool all_in_chosen = std::all_of(found.begin(), found.end(),
                [&](char32_t c) { return !every_rows.contains(c) || chosen_rows.contains(c); });
            outcome.listing = all_in_chosen ? Listing::Chosen : Listing::Every;
            outcome.listing_by_search = !all_in_chosen;
            if (all_in_chosen)
                every_rows = std::move(chosen_rows);
        }
        for (char32_t c : found) {
            auto row = every_rows.find(c);
            outcome.named.push_back(
                { row == every_rows.end() ? std::nullopt : std::optional<std::size_t>(row->second),
                    Characters { c, 0 } });
        }
        outcome.kind = Kind::Named;
        return outcome;
    }
    outcome.characters = query.characters;
    if (!query.valid)
        outcome.kind = Kind::NotCharacter;
    else if (!code_in_form(CodeForm::Decimal, {}, query.characters))
        outcome.kind = Kind::NoReference;
    else
        outcome.kind = Kind::Unnamed;
    return outcome;
}

}
