// SPDX-License-Identifier: MIT
// UTF-8, decoded and encoded in one place for the whole suite. Standard library only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common::utf8 {

// What next() gives for a byte that starts no valid sequence.
inline constexpr char32_t invalid = 0xFFFFFFFF;

// The character at `at`, moving `at` past it. Bytes that form no character give `invalid`, and
// `at` moves past them: a byte that starts no sequence (a stray continuation byte, C0, F5) on its
// own; a sequence cut short by its lead and the continuation bytes it has; a whole sequence
// that names an overlong form, a surrogate or a code point past U+10FFFF. A caller that keeps
// such bytes as they are takes the bytes it moved over.
char32_t next(std::string_view text, std::size_t &at);

bool valid(std::string_view text);

// Appends the character's UTF-8 form.
void append(std::string &out, char32_t c);

}
