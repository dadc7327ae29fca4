// SPDX-License-Identifier: MIT
// Conversions of stored setting texts into the forms the tools use. A text that does not
// convert gives no value, so the caller can fall back to the key's default.
#pragma once

#include <optional>
#include <string_view>

namespace common {

// "True"/"False" (any letter case), or a decimal number that is false exactly when it is 0.
std::optional<bool> to_boolean(std::string_view text);

// A decimal integer in the 16-bit range; a fraction is rounded half to even.
std::optional<int> to_small_integer(std::string_view text);

// A finite decimal number.
std::optional<double> to_number(std::string_view text);

}
