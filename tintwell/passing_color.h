// SPDX-License-Identifier: MIT
// The nearest text colour that reaches a contrast grade against a background: the same hue in
// OKLCH, its lightness moved the least way that passes, darker or lighter. Colours are colour
// values, 0x00BBGGRR. Standard library only.
#pragma once

#include "common/core/css_color.h"

#include <cstdint>
#include <optional>

namespace tintwell {

// The 8-bit colour of an OKLCH colour: where it lies outside sRGB its chroma is reduced until it
// fits, so lightness and hue stay.
std::int32_t color_of_oklch(common::css::Oklch color);

// 4.5 for AA and 7 for AAA. The text colour itself when it passes already; none where neither
// black nor white would pass.
std::optional<std::int32_t> nearest_passing_color(
    std::int32_t text, std::int32_t background, double ratio);

}
