// SPDX-License-Identifier: MIT
#include "color_codes.h"

#include "common/core/ascii.h"

#include <algorithm>
#include <array>

namespace tintwell {

namespace {

    struct Step {
        std::string_view pair;
        int value;
    };

    constexpr std::array<Step, 6> steps { {
        { "00", 0 },
        { "33", 51 },
        { "66", 102 },
        { "99", 153 },
        { "CC", 204 },
        { "FF", 255 },
    } };

    std::optional<int> hex_digit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return std::nullopt;
    }

    std::optional<int> hex_pair(std::string_view text, std::size_t at)
    {
        if (text.size() < at + 2)
            return std::nullopt;
        auto high = hex_digit(text[at]);
        auto low = hex_digit(text[at + 1]);
        if (!high || !low)
            return std::nullopt;
        return *high * 16 + *low;
    }

}

std::string hex_text(std::int32_t value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    auto bits = static_cast<std::uint32_t>(value);
    std::string text;
    do {
        text.insert(text.begin(), digits[bits % 16]);
        bits /= 16;
    } while (bits != 0);
    return text;
}

std::string reorder_hex(std::string_view text, std::string_view mode)
{
    std::string red, green, blue;
    // Characters counted from 1 at the left, as the pairs are named by position.
    auto chars = [&](std::size_t from, std::size_t count) {
        return std::string(text.substr(from - 1, count));
    };
    switch (text.size()) {
    case 0:
        red = green = blue = "00";
        break;
    case 1:
        red = "0" + chars(1, 1);
        green = blue = "00";
        break;
    case 2:
        red = chars(1, 2);
        green = blue = "00";
        break;
    case 3:
        red = chars(2, 2);
        green = "0" + chars(1, 1);
        blue = "00";
        break;
    case 4:
        red = chars(3, 2);
        green = chars(1, 2);
        blue = "00";
        break;
    case 5:
        red = chars(4, 2);
        green = chars(2, 2);
        blue = "0" + chars(1, 1);
        break;
    case 6:
        red = chars(5, 2);
        green = chars(3, 2);
        blue = chars(1, 2);
        break;
    default:
        break;
    }
    if (common::equals_ignoring_ascii_case(mode, "red"))
        return red;
    if (common::equals_ignoring_ascii_case(mode, "green"))
        return green;
    if (common::equals_ignoring_ascii_case(mode, "blue"))
        return blue;
    if (common::equals_ignoring_ascii_case(mode, "normal"))
        return red + green + blue;
    return {};
}

std::string color_code(std::int32_t value) { return "#" + reorder_hex(hex_text(value), "NORMAL"); }

std::string_view step_pair(int position)
{
    if (position < 0 || position >= int(steps.size()))
        return {};
    return steps[std::size_t(position)].pair;
}

int step_value(std::string_view pair)
{
    for (const Step &step : steps) {
        if (step.pair == pair)
            return step.value;
    }
    return 0;
}

bool is_code(std::string_view text) { return text.size() == 7 && text.front() == '#'; }

std::optional<std::int32_t> color_of_code(std::string_view code)
{
    auto red = hex_pair(code, 1);
    auto green = hex_pair(code, 3);
    auto blue = hex_pair(code, 5);
    if (!red || !green || !blue)
        return std::nullopt;
    return *red + 256 * *green + 65536 * *blue;
}

}
