// SPDX-License-Identifier: MIT
// The entries of the sorted drop-down lists, above all the font list: the three generic family
// entries among the installed screen fonts, in alphabetical order. Standard library only.
#pragma once

#include <string>
#include <vector>

namespace stylarc {

// Alphabetical without regard to letter case, as a sorted list orders its entries; entries
// that differ only in case keep the order they came in.
void sort_entries(std::vector<std::string> &entries);

// The family name a page can use: where two foundries make a family of the same name, the
// toolkit reports "C059 [urw]" and "C059 [UKWN]", and a style sheet wants "C059".
std::string family_name(const std::string &reported);

// The three family entries and every installed font by its family name, each once, no empty
// entry, sorted.
std::vector<std::string> font_entries(const std::vector<std::string> &installed);

}
