// SPDX-License-Identifier: MIT
#include "bar_outline.h"

#include "common/twips.h"

#include <algorithm>
#include <cmath>

namespace launcher {

QSize outline_size(
    double width_twips, double height_twips, double twips_per_pixel_x, double twips_per_pixel_y)
{
    return QSize(common::twips_to_pixels(width_twips, twips_per_pixel_x),
        common::twips_to_pixels(height_twips, twips_per_pixel_y));
}

QRegion rounded_rect_region(QSize size, int ellipse_width, int ellipse_height)
{
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0)
        return {};
    const double rx = std::min(ellipse_width / 2.0, w / 2.0);
    const double ry = std::min(ellipse_height / 2.0, h / 2.0);
    if (rx <= 0 || ry <= 0)
        return QRegion(0, 0, w, h);

    // The rows between the corner bands are whole; a row inside a band is inset on both sides
    // by the ellipse at the row's middle.
    const int band = std::min(int(std::ceil(ry)), h / 2);
    QRegion region(0, band, w, h - 2 * band);
    auto add_corner_row = [&](int y, double distance) {
        double reach = std::sqrt(std::max(0.0, 1.0 - (distance * distance) / (ry * ry)));
        int inset = int(std::lround(rx - rx * reach));
        if (w - 2 * inset > 0)
            region += QRect(inset, y, w - 2 * inset, 1);
    };
    for (int y = 0; y < band; ++y) {
        add_corner_row(y, ry - (y + 0.5));
        add_corner_row(h - 1 - y, ry - (y + 0.5));
    }
    return region;
}

}
