// SPDX-License-Identifier: MIT
// The parts of slimtag --safe, each in a file of its own; safe_pass.cpp puts them together.
#pragma once

#include <cstddef>
#include <string_view>

namespace slimtag::safe {

struct PageStyles;

// Each compacts text[0, n) in place and returns the new length; a page by what its styles say.
std::size_t compact_html(char *text, std::size_t n, const PageStyles &styles);
std::size_t compact_style_sheet(char *text, std::size_t n);

// Whether the browser guesses the page's encoding from its bytes, which compacting can change.
bool encoding_is_guessed(std::string_view text);

}
