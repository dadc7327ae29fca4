// SPDX-License-Identifier: MIT
// CSS colours as a browser reads them: the conversions of CSS Color 4 (hsl, hwb, Lab, LCH,
// OKLab, OKLCH to sRGB and back), the 8-bit channel a browser paints, and a parser of every
// colour value a browser takes.
#pragma once

#include <optional>
#include <string_view>

namespace common::css {

// sRGB channels from 0 to 1; a conversion may land slightly outside for colours at the edge.
struct Srgb {
    double red, green, blue;
};

// Hue in degrees, saturation and lightness from 0 to 1.
Srgb hsl_to_srgb(double hue, double saturation, double lightness);
// Hue in degrees, whiteness and blackness from 0 to 1.
Srgb hwb_to_srgb(double hue, double whiteness, double blackness);
// Lightness from 0 to 1, a and b as OKLab has them.
Srgb oklab_to_srgb(double lightness, double a, double b);
// Lightness from 0 to 1, chroma, hue in degrees.
Srgb oklch_to_srgb(double lightness, double chroma, double hue);
// The same before the sRGB transfer: linear light.
Srgb oklab_to_linear_srgb(double lightness, double a, double b);
// As Chromium converts (measured on version 156 through color-mix() into srgb-linear, to about
// 1e-5): its matrix from LMS to linear sRGB differs from CSS Color 4's by up to 2e-4, which
// moves a dark channel by up to half a step.
Srgb oklab_to_linear_srgb_as_chromium(double lightness, double a, double b);
// CIE Lab under D50, as lab() has it: lightness from 0 to 100.
Srgb lab_to_srgb(double lightness, double a, double b);
Srgb lch_to_srgb(double lightness, double chroma, double hue);

struct Hsl {
    double hue, saturation, lightness; // degrees in [0, 360), 0..1, 0..1
};
Hsl srgb_to_hsl(Srgb color);

struct Oklch {
    double lightness, chroma, hue; // 0..1, from 0, degrees in [0, 360)
};
Oklch srgb_to_oklch(Srgb color);
// The OKLCH that Chromium turns into this colour (the inverse of its matrix).
Oklch srgb_to_oklch_as_chromium(Srgb color);

// sRGB transfer: an encoded channel to linear light and back.
double linear_of(double encoded);
double encoded_of(double linear);

// The 8-bit channel a browser paints for a channel from 0 to 1: clamped, and halves round up
// (rgb(127.5 0 0) is rgb(128, 0, 0) in Chromium).
int channel_8bit(double channel);

// A colour value as a style sheet gives it.
struct Color {
    // The value is the element's own text colour (currentcolor), not a colour of its own.
    bool current_color = false;
    int red = 0, green = 0, blue = 0; // 0..255
    double alpha = 1; // 0..1
};

// Every syntax a browser takes: #RGB, #RGBA, #RRGGBB, #RRGGBBAA; rgb()/rgba() and
// hsl()/hsla() in the comma and the space syntax with alpha; hwb(), lab(), lch(), oklab(),
// oklch(); the named colours, transparent and currentcolor. Letter case is free and white
// space around the value is ignored. Nothing for a value a browser would drop.
std::optional<Color> parse_color(std::string_view text);

}
