// SPDX-License-Identifier: MIT
// Character references as a browser reads them in a page's text: the HTML standard's full list
// of named references, numeric references with their edge cases, and a page's source rewritten
// so that a renderer that knows only a few names shows what a browser shows. Standard library
// only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glyphory {

struct NamedReference {
    std::string_view name; // as written after "&", with its ";" where the form has one
    char32_t first;
    char32_t second; // 0 for the names that stand for one character
};

// The whole list, sorted by the bytes of the name.
std::span<const NamedReference> named_references();

// The form of exactly this name ("amp;" and "amp" are two forms); nothing when there is none.
const NamedReference *find_named_reference(std::string_view name);

// The character that a numeric reference of this value gives: U+FFFD for 0, surrogates and
// values past U+10FFFF; the old Windows characters for most of 0x80 to 0x9F.
char32_t numeric_reference_character(std::uint64_t value);

// A reference at the start of `text` (which starts with "&"), as it reads in text content.
struct Reference {
    std::size_t length; // bytes taken, the "&" included
    char32_t first;
    char32_t second; // 0 when it gives one character
};
std::optional<Reference> match_reference(std::string_view text);

// The page's source with every character reference of its text content resolved. The
// characters "<", ">" and "&" come out as "&lt;", "&gt;" and "&amp;", so that no reference
// turns into markup; a "<" that starts no tag is text and comes out the same way. Tags,
// comments and the contents of script and style elements are passed on untouched.
// Spaces that are not ASCII white space (en space, em space, thin space...) come out in a span
// that keeps white space as it stands: a renderer that collapses every Unicode space would make
// them plain spaces, a browser collapses only ASCII ones.
std::string resolve_references(std::string_view html);

}
