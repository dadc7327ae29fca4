// SPDX-License-Identifier: MIT
#include "passing_color.h"

#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace tintwell {

namespace {

    namespace css = common::css;
    using css::Oklch;

    css::Srgb srgb_of(const Oklch &color)
    {
        return css::oklch_to_srgb(color.lightness, color.chroma, color.hue);
    }

    bool inside(const css::Srgb &c)
    {
        constexpr double slack = 1e-6;
        return std::min({ c.red, c.green, c.blue }) >= -slack
            && std::max({ c.red, c.green, c.blue }) <= 1 + slack;
    }

    Oklch oklch_of(std::int32_t color)
    {
        return css::srgb_to_oklch({ (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
            ((color >> 16) & 0xFF) / 255.0 });
    }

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

std::int32_t color_of_oklch(Oklch color)
{
    color.lightness = std::clamp(color.lightness, 0.0, 1.0);
    if (!inside(srgb_of(color))) {
        // Halving the interval 30 times gives the chroma far finer than 8 bits can show.
        double low = 0, high = color.chroma;
        for (int i = 0; i < 30; ++i) {
            color.chroma = (low + high) / 2;
            (inside(srgb_of(color)) ? low : high) = color.chroma;
        }
        color.chroma = low;
    }
    css::Srgb c = srgb_of(color);
    return css::channel_8bit(c.red) | css::channel_8bit(c.green) << 8
        | css::channel_8bit(c.blue) << 16;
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
