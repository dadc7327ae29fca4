// SPDX-License-Identifier: MIT
// ASCII-only letter case and blank trimming, as the file formats compare names and take their
// values; never the locale's rules. Standard library only.
#pragma once

#include <string>
#include <string_view>

namespace common {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string ascii_lowercase(std::string_view text);

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

// Without the spaces and tabs at either end, as the settings files take their names and values.
std::string_view trimmed(std::string_view text);

}
