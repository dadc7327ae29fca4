// SPDX-License-Identifier: MIT
#include "unicode_names.h"

#include <unicode/uchar.h>

namespace glyphory {

namespace {

    std::string name_of(char32_t c, UCharNameChoice choice)
    {
        char name[128];
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = u_charName(UChar32(c), choice, name, int32_t(sizeof name), &status);
        if (U_FAILURE(status) || length <= 0)
            return {};
        return std::string(name, std::size_t(length));
    }

}

std::string unicode_name(char32_t c)
{
    if (c > 0x10FFFF)
        return {};
    // The controls a page holds: their aliases, which ICU keeps for corrections only.
    switch (c) {
    case 0x09:
        return "CHARACTER TABULATION";
    case 0x0A:
        return "LINE FEED";
    case 0x0D:
        return "CARRIAGE RETURN";
    default:
        break;
    }
    for (UCharNameChoice choice :
        { U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS, U_EXTENDED_CHAR_NAME }) {
        if (std::string name = name_of(c, choice); !name.empty())
            return name;
    }
    return {};
}

bool is_invisible(char32_t c)
{
    switch (u_charType(UChar32(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_UNASSIGNED:
    case U_SURROGATE:
        return true;
    default:
        // Invisible operators and fillers count as letters or symbols in Unicode, yet draw
        // nothing.
        return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

bool is_combining(char32_t c)
{
    int8_t type = u_charType(UChar32(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK
        || type == U_COMBINING_SPACING_MARK;
}

}
