// SPDX-License-Identifier: MIT
// Finding entries of the chart by what a user types: an entity name or its prefix ("ntilde",
// "&ntilde;", "Nt"; letter case as HTML has it), the character itself ("é", "♥"), or its code
// point ("U+00E9", "&#233;", "&#xE9;", "233"). Standard library only.
#pragma once

#include "reference_forms.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glyphory {

struct Query {
    enum class Kind {
        Nothing, // empty, or a reference begun but not yet a number ("&#", "&#x")
        Name, // "ntilde", "&ntilde", "&ntilde;"
        Character, // one or two characters, as a reference gives them
        CodePoint, // a number
        Words, // anything else: only the list's own captions can hold it
    };
    Kind kind = Kind::Nothing;
    std::string text; // the query without the white space at either end
    std::string name; // Name: without "&" and ";"
    bool closed = false; // Name: ended by ";", so the name is whole, no prefix
    Characters characters; // Character and CodePoint
    bool valid = true; // CodePoint: a number that is a character at all
};

Query parse_query(std::string_view text);

// One entry of a list as the search sees it.
struct SearchEntry {
    std::string key; // the code without its "&": "lt;", or "lt" for an old form without ";"
    std::string caption; // the name a list shows beside it; empty where the key is all it shows
    std::optional<Characters> characters; // what the code gives, where it is one reference
};

// The indices of the entries that match, best first: for a name, the whole name before the
// names it begins, each with its ";" before the old form without one; for a character or a
// number, the forms with ";" before those without. Entries of equal rank stay in list order.
// A caption holding the query's text (ASCII letters compared without case) matches last.
std::vector<std::size_t> find_matches(const Query &query, std::span<const SearchEntry> entries);

}
