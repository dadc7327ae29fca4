// SPDX-License-Identifier: MIT
#include "reference_forms.h"

#include "character_references.h"

#include "common/core/utf8.h"

#include <cstdio>

namespace glyphory {

namespace {

    std::string formatted(const char *format, char32_t c)
    {
        char text[16];
        std::snprintf(text, sizeof text, format, static_cast<unsigned>(c));
        return text;
    }

    template <typename Write> std::string each(Characters characters, Write write)
    {
        std::string out = write(characters.first);
        if (characters.second)
            out += write(characters.second);
        return out;
    }

}

std::optional<Characters> characters_of_code(std::string_view code)
{
    std::optional<Reference> reference = match_reference(code);
    if (!reference || reference->length != code.size())
        return std::nullopt;
    return Characters { reference->first, reference->second };
}

bool numeric_reference_gives(char32_t c)
{
    if (c == 0 || numeric_reference_character(c) != c)
        return false;
    // Controls other than the white space a page holds, and noncharacters: the standard makes
    // each such reference an error, and a checker flags the page.
    bool control = (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r')
        || (c >= 0x7F && c <= 0x9F);
    bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return !control && !noncharacter;
}

std::string decimal_reference(Characters characters)
{
    return each(characters, [](char32_t c) { return formatted("&#%u;", c); });
}

std::string hex_reference(Characters characters)
{
    return each(characters, [](char32_t c) { return formatted("&#x%X;", c); });
}

std::string code_point_text(Characters characters)
{
    std::string text = formatted("U+%04X", characters.first);
    if (characters.second)
        text += formatted(" U+%04X", characters.second);
    return text;
}

std::optional<std::string> code_in_form(
    CodeForm form, std::string_view named_code, std::optional<Characters> characters)
{
    if (form == CodeForm::Name)
        return named_code.empty() ? std::nullopt : std::optional<std::string>(named_code);
    if (!characters || !numeric_reference_gives(characters->first)
        || (characters->second && !numeric_reference_gives(characters->second)))
        return std::nullopt;
    return form == CodeForm::Decimal ? decimal_reference(*characters) : hex_reference(*characters);
}

std::string utf8_of(Characters characters)
{
    std::string out;
    common::utf8::append(out, characters.first);
    if (characters.second)
        common::utf8::append(out, characters.second);
    return out;
}

}
