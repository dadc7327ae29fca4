// SPDX-License-Identifier: MIT
#include "bar_outline.h"

#include "common/twips.h"

#include <algorithm>
#include <cmath>

namespace launcher {

QSize outline_size(double width_twips, double height_twips, double twips_per_pixel_x,
                   double twips_per_pixel_y)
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

    // Row by row: a row inside a corner band is inset by the ellipse at the row's middle.
    QRegion region;
    const int band = int(std::ceil(ry));
    for (int y = 0; y < h; ++y) {
        double distance = 0; // from the ellipse's centre line, in rows
        if (y < band)
            distance = ry - (y + 0.5);
        else if (y >= h - band)
            distance = (y + 0.5) - (h - ry);
        else {
            region += QRect(0, band, w, std::max(0, h - 2 * band));
            y = h - band - 1;
            continue;
        }
        double reach = distance <= 0 ? 1.0 : std::sqrt(std::max(0.0, 1.0 - (distance * distance) / (ry * ry)));
        int inset = int(std::lround(rx - rx * reach));
        if (w - 2 * inset > 0)
            region += QRect(inset, y, w - 2 * inset, 1);
    }
    return region;
}

}
