// SPDX-License-Identifier: MIT
// The compaction that does not change what a browser shows (slimtag --safe). Outside protected
// blocks (pre, textarea, script, style and the like) and quoted attribute values, a line break
// (CR LF or LF) becomes a space and every run of spaces one space; the space between two tags
// goes only where a block-level element beside it makes the browser drop it anyway. Nothing is
// appended; a line break that ends the text stays. Linear in the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace slimtag {

enum class SafeKind { html, css };

std::string compact_safely(std::string_view text, SafeKind kind);

// The same on text[0, n), in place (the result is never longer); returns its length.
std::size_t compact_safely_in_place(char *text, std::size_t n, SafeKind kind);

// A file name ending in ".css", any letter case, holds a style sheet.
SafeKind safe_kind_of(std::string_view file_name);

}
