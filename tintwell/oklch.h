// SPDX-License-Identifier: MIT
// Colours in OKLCH, the polar form of OKLab: a lightness that follows what the eye sees, a
// chroma and a hue, so that a colour can be made lighter or darker without its hue drifting.
// Colours are colour values, 0x00BBGGRR. Standard library only.
#pragma once

#include <cstdint>

namespace tintwell {

struct Oklch {
    double lightness = 0; // 0 black to 1 white
    double chroma = 0; // 0 grey; about 0.32 at most inside sRGB
    double hue = 0; // degrees, 0 to 360; no meaning at chroma 0
};

Oklch oklch_of(std::int32_t color);

// The nearest sRGB colour: where the colour lies outside sRGB its chroma is reduced until it
// fits, so lightness and hue stay; the channels are rounded to 8 bits.
std::int32_t color_of_oklch(const Oklch &color);

}
