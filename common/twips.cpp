// SPDX-License-Identifier: MIT
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace common {

double screen_twips_per_pixel()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? twips_per_inch / dpi : 15.0;
}

int twips_to_pixels(double twips, double twips_per_pixel)
{
    // nearbyint rounds half to even in the default rounding mode. A damaged stored place can be
    // any size: it is clamped to what an X11 window coordinate holds (16 bits), since a wider
    // value would wrap there, and a double beyond int's range cannot be converted at all.
    double pixels = std::nearbyint(twips / twips_per_pixel);
    if (std::isnan(pixels))
        return 0;
    return int(std::clamp(pixels, double(min_pixel), double(max_pixel)));
}

double pixels_to_twips(double pixels, double twips_per_pixel) { return pixels * twips_per_pixel; }

QRect twips_rect(double left, double top, double width, double height, double twips_per_pixel)
{
    return QRect(twips_to_pixels(left, twips_per_pixel), twips_to_pixels(top, twips_per_pixel),
        twips_to_pixels(width, twips_per_pixel), twips_to_pixels(height, twips_per_pixel));
}

}
