// SPDX-License-Identifier: MIT
#include "oklch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tintwell {

namespace {

    using Rgb = std::array<double, 3>; // linear sRGB, 0 to 1 inside the gamut

    double to_linear(int channel)
    {
        double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }

    int to_channel(double linear)
    {
        linear = std::clamp(linear, 0.0, 1.0);
        double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
        return int(std::lround(c * 255));
    }

    // OKLab's matrices, from linear sRGB through the cone responses.
    Rgb rgb_of_lab(double l, double a, double b)
    {
        double l_ = l + 0.3963377774 * a + 0.2158037573 * b;
        double m_ = l - 0.1055613458 * a - 0.0638541728 * b;
        double s_ = l - 0.0894841775 * a - 1.2914855480 * b;
        double lc = l_ * l_ * l_, mc = m_ * m_ * m_, sc = s_ * s_ * s_;
        return { 4.0767416621 * lc - 3.3077115913 * mc + 0.2309699292 * sc,
            -1.2684380046 * lc + 2.6097574011 * mc - 0.3413193965 * sc,
            -0.0041960863 * lc - 0.7034186147 * mc + 1.7076147010 * sc };
    }

    Rgb rgb_of(const Oklch &color)
    {
        double angle = color.hue * std::numbers::pi / 180;
        return rgb_of_lab(
            color.lightness, color.chroma * std::cos(angle), color.chroma * std::sin(angle));
    }

    bool inside(const Rgb &rgb)
    {
        constexpr double slack = 1e-6;
        return std::all_of(
            rgb.begin(), rgb.end(), [](double c) { return c >= -slack && c <= 1 + slack; });
    }

}

Oklch oklch_of(std::int32_t color)
{
    double r = to_linear(color & 0xFF), g = to_linear((color >> 8) & 0xFF),
           b = to_linear((color >> 16) & 0xFF);
    double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    double lab_l = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    double lab_a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    double lab_b = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    double hue = std::atan2(lab_b, lab_a) * 180 / std::numbers::pi;
    return { lab_l, std::hypot(lab_a, lab_b), hue < 0 ? hue + 360 : hue };
}

std::int32_t color_of_oklch(const Oklch &color)
{
    Oklch fitted = color;
    fitted.lightness = std::clamp(color.lightness, 0.0, 1.0);
    if (!inside(rgb_of(fitted))) {
        // Halving the interval 30 times gives the chroma far finer than 8 bits can show.
        double low = 0, high = fitted.chroma;
        for (int i = 0; i < 30; ++i) {
            fitted.chroma = (low + high) / 2;
            (inside(rgb_of(fitted)) ? low : high) = fitted.chroma;
        }
        fitted.chroma = low;
    }
    Rgb rgb = rgb_of(fitted);
    return to_channel(rgb[0]) | to_channel(rgb[1]) << 8 | to_channel(rgb[2]) << 16;
}

}
