// SPDX-License-Identifier: MIT
// The bar's rounded outline: its size in pixels from its size in twips, and the region of a
// rectangle whose corners are cut by an ellipse, pixel by pixel, as the window shape takes it.
#pragma once

#include <QRegion>
#include <QSize>

namespace launcher {

// Each quotient is rounded to the nearest pixel, halves to even.
QSize outline_size(
    double width_twips, double height_twips, double twips_per_pixel_x, double twips_per_pixel_y);

// The rectangle (0, 0) to (size) with its corners rounded by an ellipse of the given width
// and height in pixels.
QRegion rounded_rect_region(QSize size, int ellipse_width, int ellipse_height);

}
