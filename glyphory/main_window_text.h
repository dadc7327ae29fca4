// SPDX-License-Identifier: MIT
// How glyphory's window shows a character's text, in the parts of the window that show it.
#pragma once

#include "character_references.h"
#include "reference_forms.h"
#include "unicode_names.h"

#include "common/core/utf8.h"

#include <QString>

#include <string>
#include <string_view>

namespace glyphory::detail {

inline QString text_of(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// How a character stands on its own: a combining mark on a dotted circle, nothing for one
// that draws nothing (a soft hyphen shows no "-" where no line breaks at it).
inline QString glyph_text(Characters characters)
{
    if (is_invisible(characters.first))
        return {};
    std::string text;
    if (is_combining(characters.first))
        common::utf8::append(text, 0x25CC);
    text += utf8_of(characters);
    return text_of(text);
}

}
