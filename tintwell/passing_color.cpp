// SPDX-License-Identifier: MIT
#include "passing_color.h"

#include "contrast.h"
#include "oklch.h"

#include <cmath>

namespace tintwell {

namespace {

    // Steps of lightness small enough that no 8-bit colour in between is missed for long: a
    // step moves a channel by about one unit.
    constexpr double step = 1.0 / 1024;

    // The first colour on the way from `start` towards `direction` (+1 or -1) that passes,
    // with how far its lightness moved.
    struct Found {
        std::int32_t color;
        double distance;
    };

    std::optional<Found> first_passing(
        const Oklch &start, int direction, std::int32_t background, double ratio)
    {
        for (int i = 1;; ++i) {
            Oklch moved = start;
            moved.lightness = start.lightness + direction * i * step;
            bool last = moved.lightness <= 0 || moved.lightness >= 1;
            std::int32_t color = color_of_oklch(moved);
            // The ratio is measured on the 8-bit colour that would be used, never on the
            // exact one, so a suggestion always earns its grade.
            if (contrast_ratio(color, background) >= ratio)
                return Found { color, std::abs(moved.lightness - start.lightness) };
            if (last)
                return std::nullopt;
        }
    }

}

std::optional<std::int32_t> nearest_passing_color(
    std::int32_t text, std::int32_t background, double ratio)
{
    if (contrast_ratio(text, background) >= ratio)
        return text;
    Oklch start = oklch_of(text);
    std::optional<Found> darker = first_passing(start, -1, background, ratio);
    std::optional<Found> lighter = first_passing(start, +1, background, ratio);
    if (darker && lighter)
        return (lighter->distance < darker->distance ? lighter : darker)->color;
    if (darker)
        return darker->color;
    if (lighter)
        return lighter->color;
    return std::nullopt;
}

}
