// SPDX-License-Identifier: MIT
// Conversions between colour values (0x00BBGGRR, red in the low byte), the "#RRGGBB" codes that
// web pages use, and the six web-safe steps of one channel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintwell {

// Base 16, upper-case digits, no leading zeros ("0" for zero); a negative value gives the eight
// digits of its 32-bit two's complement.
std::string hex_text(std::int32_t value);

// From the hexadecimal text of a colour value (blue digits first, leading zeros dropped): the
// "red", "green" or "blue" pair, or "normal" for red + green + blue. The mode is compared
// without regard to case; any other mode, or a text of seven digits or more, gives pairs that
// are empty.
std::string reorder_hex(std::string_view text, std::string_view mode);

// "#RRGGBB" for 0 to 16777215; "#" alone for a value outside that range.
std::string color_code(std::int32_t value);

// The web-safe step of a slider position 0 to 5 as its pair ("00" to "FF"); empty outside.
std::string_view step_pair(int position);

// The value of a step pair, compared exactly ("CC" is 204, "cc" is none of them): 0 for a text
// that is no step pair.
int step_value(std::string_view pair);

// A text counts as a code when it is "#" and six more characters.
bool is_code(std::string_view text);

// The colour of a code read by position: red from characters 2-3, green 4-5, blue 6-7, each
// a pair of hexadecimal digits in either case. No colour when a pair is not two hex digits.
// The code test of is_code() is not made here.
std::optional<std::int32_t> color_of_code(std::string_view code);

}
