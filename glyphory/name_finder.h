// SPDX-License-Identifier: MIT
// Finding characters by their Unicode names, as ICU gives them: every word typed must begin a
// word of the name, in any order and letter case ("heart black" finds BLACK HEART SUIT,
// "frak cap a" MATHEMATICAL FRAKTUR CAPITAL A). The names are read from ICU once, at the first
// search.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace glyphory {

// The characters whose names hold every word, best first: a name that is the words exactly,
// then names whose words are all whole words typed, then the rest; within each, the names with
// the fewest words first, then code point order.
// At most `limit`; nothing for a text without a letter or digit.
std::vector<char32_t> characters_named(std::string_view words, std::size_t limit = 2000);

}
