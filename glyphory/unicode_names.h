// SPDX-License-Identifier: MIT
// What Unicode says about a character, from ICU: its name ("LATIN SMALL LETTER E WITH ACUTE")
// and whether it draws anything on its own.
#pragma once

#include <string>

namespace glyphory {

// The character's name; for characters without one (controls), its alias ("CHARACTER
// TABULATION") or else the label Unicode gives it ("<control-0080>"); empty for no character.
std::string unicode_name(char32_t c);

// Spaces, controls, format characters and other characters that draw no ink of their own: a
// soft hyphen is invisible where the line does not break at it.
bool is_invisible(char32_t c);

// A combining mark, drawn on the character before it.
bool is_combining(char32_t c);

}
