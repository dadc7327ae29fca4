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

// The three family entries and every installed family name, each once, no empty entry, sorted.
std::vector<std::string> font_entries(const std::vector<std::string> &installed);

}
