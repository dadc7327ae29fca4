// SPDX-License-Identifier: MIT
// ASCII-only letter case and blank trimming, as the file formats compare names and take their
// values; never the locale's rules. Standard library only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string ascii_lowercase(std::string_view text);

constexpr bool equals_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i]))
            return false;
    }
    return true;
}

// Without the spaces and tabs at either end, as the settings files take their names and values.
std::string_view trimmed(std::string_view text);

}
