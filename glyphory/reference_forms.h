// SPDX-License-Identifier: MIT
// The three ways a character can be written in a page: by its name ("&eacute;"), in decimal
// ("&#233;") or in hexadecimal ("&#xE9;"), and the code point as Unicode writes it ("U+00E9").
// A reference may stand for two characters; its numeric forms then write both. Standard
// library only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glyphory {

enum class CodeForm { Name, Decimal, Hex };

// What a reference gives: one character, or two where `second` is not 0.
struct Characters {
    char32_t first = 0;
    char32_t second = 0;

    bool operator==(const Characters &) const = default;
};

// The characters of a code that is one whole reference ("&lt;", "&#60;"); nothing when the
// code is anything else ("&;", "&lt;x", a name HTML does not have).
std::optional<Characters> characters_of_code(std::string_view code);

// True when a numeric reference of the character's own number gives the character back in a
// valid page: not for U+0000, surrogates, values past U+10FFFF, the C1 controls that a page
// reads as old Windows characters (&#150; is an en dash in every browser), nor the other
// controls and noncharacters that the standard rejects.
bool numeric_reference_gives(char32_t c);

std::string decimal_reference(Characters characters);
std::string hex_reference(Characters characters); // capital hex digits: "&#xE9;"
std::string code_point_text(Characters characters); // "U+00E9", "U+2242 U+0338"

// The code in the chosen form. The name form is `named_code` exactly as the list has it; the
// numeric forms need the characters and numbers that give them back, and are nothing otherwise.
std::optional<std::string> code_in_form(
    CodeForm form, std::string_view named_code, std::optional<Characters> characters);

// The text of a character reference's characters, UTF-8.
std::string utf8_of(Characters characters);

}
