// SPDX-License-Identifier: MIT
// Windows are laid out in twips, 1440 to the inch. The conversions take the twips per pixel as
// a parameter so that other screen scales can be tested; rounding is half to even.
#pragma once

#include <QRect>

namespace common {

inline constexpr double twips_per_inch = 1440.0;

// 1440 / the screen's logical dots per inch: 15 on every Qt 6 screen, which reports 96.
double screen_twips_per_pixel();

// The range of an X11 window coordinate, in pixels.
inline constexpr int min_pixel = -32768;
inline constexpr int max_pixel = 32767;

// Rounded half to even, and clamped to the range above.
int twips_to_pixels(double twips, double twips_per_pixel);
double pixels_to_twips(double pixels, double twips_per_pixel);
QRect twips_rect(double left, double top, double width, double height, double twips_per_pixel);

}
