// SPDX-License-Identifier: MIT
// Finding entries of the chart by what a user types: an entity name or its prefix ("ntilde",
// "&ntilde;", "Nt"; letter case as HTML has it), the character itself ("é", "♥"), or its code
// point ("U+00E9", "&#233;", "&#xE9;", "233"), or words of its Unicode name ("black heart").
// The standard library only, and ICU's names.
#pragma once

#include "entity_list.h"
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

// One entry of a list as the search sees it, viewing the list that holds it: its key is the
// code without its "&" ("lt;", or "lt" for an old form without ";"), its caption the name a
// list shows beside it (empty where the key is all it shows), its characters what the code
// gives, where it is one reference.
struct SearchEntry {
    std::string_view key;
    std::string_view caption;
    std::optional<Characters> characters;
};

// A list the search reads an entry at a time, so that a large list is never copied into
// entries to be searched.
class SearchList {
public:
    virtual ~SearchList() = default;
    virtual std::size_t size() const = 0;
    // The entry's key and caption; its characters only where `with_characters`, which costs a
    // look-up that only a search by character needs.
    virtual SearchEntry entry(std::size_t index, bool with_characters) const = 0;
};

// Entries held as such.
class SearchEntries final : public SearchList {
public:
    explicit SearchEntries(std::span<const SearchEntry> entries_)
        : entries(entries_)
    {
    }
    std::size_t size() const override { return entries.size(); }
    SearchEntry entry(std::size_t index, bool) const override { return entries[index]; }

private:
    std::span<const SearchEntry> entries;
};

// The entities of chars.txt, each caption its name.
class EntitySearchList final : public SearchList {
public:
    explicit EntitySearchList(const EntityTable &table_)
        : table(table_)
    {
    }
    std::size_t size() const override { return table.size(); }
    SearchEntry entry(std::size_t index, bool with_characters) const override;

private:
    const EntityTable &table;
};

// Every name of HTML, without captions.
class EveryNameList final : public SearchList {
public:
    std::size_t size() const override;
    SearchEntry entry(std::size_t index, bool with_characters) const override;
};

// The indices of the entries that match, best first: for a name, the whole name before the
// names it begins, each with its ";" before the old form without one; for a character or a
// number, the forms with ";" before those without. Entries of equal rank stay in list order.
// A caption holding the query's text (ASCII letters compared without case) matches last.
std::vector<std::size_t> find_matches(const Query &query, const SearchList &entries);

// The chart's two lists: chars.txt, or every name of HTML.
enum class Listing { Chosen, Every };

// What a search over both lists shows. chars.txt is searched first unless the user asked for
// every name; a match only every name has switches the list to it, and the next search that
// chars.txt answers switches it back, so the list follows what is typed.
struct SearchOutcome {
    enum class Kind {
        Nothing, // nothing to search yet: the window stays as it is
        Found, // `matches` in `listing`
        Unnamed, // a character no name stands for: shown by its numbers
        NoReference, // a character no reference may give (a C1 control, a noncharacter)
        NotCharacter, // a number that is no character at all
        Named, // `named`: characters found by their Unicode names
        NoMatch,
    };
    Kind kind = Kind::Nothing;
    Listing listing = Listing::Chosen;
    bool listing_by_search = false; // every name is listed because a search needed it
    std::vector<std::size_t> matches; // best first, indices into `listing`
    Characters characters; // Unnamed and NoReference
    // Named, best first: each character's row in `listing`, or none where no name of the list
    // stands for it (the window offers its numbers).
    struct NamedMatch {
        std::optional<std::size_t> row;
        Characters characters;
    };
    std::vector<NamedMatch> named;
};

// `listing` is the list shown now and `listing_by_search` whether a search chose it. A text that
// no name, caption or character of either list answers is looked for among the Unicode names;
// the list switches to every name where a character found has a name only there.
SearchOutcome search_lists(const Query &query, const SearchList &chosen, const SearchList &every,
    Listing listing, bool listing_by_search);

}
