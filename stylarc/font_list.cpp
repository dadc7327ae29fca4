// SPDX-License-Identifier: MIT
#include "font_list.h"

#include "common/core/ascii.h"

#include <algorithm>

namespace stylarc {

void sort_entries(std::vector<std::string> &entries)
{
    std::stable_sort(
        entries.begin(), entries.end(), [](const std::string &a, const std::string &b) {
            return std::lexicographical_compare(
                a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                    // Bytes beyond ASCII sort after it, as their code points do.
                    return static_cast<unsigned char>(common::ascii_lower(x))
                        < static_cast<unsigned char>(common::ascii_lower(y));
                });
        });
}

std::vector<std::string> font_entries(const std::vector<std::string> &installed)
{
    // The generic families; the box's starting text, which writes them in lower case, is no
    // entry of its own.
    std::vector<std::string> entries { "Helvetica,Arial,SANS-SERIF", "SERIF",
        "Courier,MONOSPACED" };
    for (const std::string &name : installed) {
        if (!name.empty() && std::find(entries.begin(), entries.end(), name) == entries.end())
            entries.push_back(name);
    }
    sort_entries(entries);
    return entries;
}

}
