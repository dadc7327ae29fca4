// SPDX-License-Identifier: MIT
#include "setting_values.h"

#include "ascii.h"

#include <charconv>
#include <cmath>

namespace common {

std::optional<double> to_number(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(
        text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> to_small_integer(std::string_view text)
{
    auto number = to_number(text);
    if (!number)
        return std::nullopt;
    double rounded = std::nearbyint(*number);
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return int(rounded);
}

std::optional<bool> to_boolean(std::string_view text)
{
    if (equals_ignoring_ascii_case(trimmed(text), "true"))
        return true;
    if (equals_ignoring_ascii_case(trimmed(text), "false"))
        return false;
    auto number = to_number(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

}
