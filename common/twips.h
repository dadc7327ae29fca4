// SPDX-License-Identifier: MIT
// Windows are laid out in twips, 1440 to the inch. The conversions take the twips per pixel as
// a parameter so that other screen scales can be tested; rounding is half to even.
#pragma once

#include <QRect>
#include <span>

class QWidget;

namespace common {

inline constexpr double twips_per_inch = 1440.0;

// 1440 / the screen's logical dots per inch: 15 on every Qt 6 screen, which reports 96.
double screen_twips_per_pixel();

int twips_to_pixels(double twips, double twips_per_pixel);
double pixels_to_twips(double pixels, double twips_per_pixel);
QRect twips_rect(double left, double top, double width, double height, double twips_per_pixel);

// Puts a control at its design place, in twips relative to its parent.
void place(QWidget *widget, double left, double top, double width, double height);

// A window's design places, one row a control: its objectName and its place in twips.
struct ControlPlace {
    const char *name;
    double left, top, width, height;
};

// Puts each named child of the window at its place, and gives the window its fixed client size.
void place_controls(QWidget *window, std::span<const ControlPlace> places, double width,
                    double height);

}
