// SPDX-License-Identifier: MIT
#include "css_color.h"

#include "css_color_internal.h"

#include <algorithm>
#include <cmath>

namespace common::css {

using namespace detail;

Srgb hsl_to_srgb(double hue, double saturation, double lightness)
{
    hue = turned(hue);
    // CSS Color 4's conversion, as its sample code has it.
    auto f = [&](double n) {
        // fmod(n + hue / 30, 12), exactly, for a sum below 24.
        double k = n + hue / 30;
        if (k >= 12)
            k -= 12;
        double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({ k - 3, 9 - k, 1.0 }));
    };
    return { f(0), f(8), f(4) };
}

Srgb hwb_to_srgb(double hue, double whiteness, double blackness)
{
    if (whiteness + blackness >= 1) {
        double grey = whiteness / (whiteness + blackness);
        return { grey, grey, grey };
    }
    Srgb c = hsl_to_srgb(hue, 1, 0.5);
    double scale = 1 - whiteness - blackness;
    return { c.red * scale + whiteness, c.green * scale + whiteness, c.blue * scale + whiteness };
}

Srgb oklab_to_srgb(double lightness, double a, double b)
{
    return encoded(oklab_to_linear(lightness, a, b));
}

Srgb oklab_to_linear_srgb(double lightness, double a, double b)
{
    Vector linear = oklab_to_linear(lightness, a, b);
    return { linear.x, linear.y, linear.z };
}

Srgb oklab_to_linear_srgb_as_chromium(double lightness, double a, double b)
{
    Vector linear = oklab_to_linear(lightness, a, b, lms_to_srgb_chromium);
    return { linear.x, linear.y, linear.z };
}

Srgb oklch_to_srgb(double lightness, double chroma, double hue)
{
    double h = hue * pi / 180;
    return oklab_to_srgb(lightness, chroma * std::cos(h), chroma * std::sin(h));
}

Srgb lab_to_srgb(double lightness, double a, double b)
{
    return encoded(times(xyz_to_srgb, times(d50_to_d65, lab_to_xyz_d50(lightness, a, b))));
}

Srgb lch_to_srgb(double lightness, double chroma, double hue)
{
    double h = hue * pi / 180;
    return lab_to_srgb(lightness, chroma * std::cos(h), chroma * std::sin(h));
}

Hsl srgb_to_hsl(Srgb c)
{
    double high = std::max({ c.red, c.green, c.blue });
    double low = std::min({ c.red, c.green, c.blue });
    double lightness = (high + low) / 2;
    double chroma = high - low;
    if (chroma == 0)
        return { 0, 0, lightness };
    double hue;
    if (high == c.red)
        hue = 60 * std::fmod((c.green - c.blue) / chroma + 6, 6.0);
    else if (high == c.green)
        hue = 60 * ((c.blue - c.red) / chroma + 2);
    else
        hue = 60 * ((c.red - c.green) / chroma + 4);
    return { turned(hue), chroma / (1 - std::abs(2 * lightness - 1)), lightness };
}

namespace {

    Matrix inverse(const Matrix &m)
    {
        double det = m[0].x * (m[1].y * m[2].z - m[1].z * m[2].y)
            - m[0].y * (m[1].x * m[2].z - m[1].z * m[2].x)
            + m[0].z * (m[1].x * m[2].y - m[1].y * m[2].x);
        return { { { (m[1].y * m[2].z - m[1].z * m[2].y) / det,
                       (m[0].z * m[2].y - m[0].y * m[2].z) / det,
                       (m[0].y * m[1].z - m[0].z * m[1].y) / det },
            { (m[1].z * m[2].x - m[1].x * m[2].z) / det, (m[0].x * m[2].z - m[0].z * m[2].x) / det,
                (m[0].z * m[1].x - m[0].x * m[1].z) / det },
            { (m[1].x * m[2].y - m[1].y * m[2].x) / det, (m[0].y * m[2].x - m[0].x * m[2].y) / det,
                (m[0].x * m[1].y - m[0].y * m[1].x) / det } } };
    }

    Oklch oklch_through(const Matrix &to_lms, Srgb c)
    {
        Vector lms = times(to_lms, { linear_of(c.red), linear_of(c.green), linear_of(c.blue) });
        Vector lab = times(lms_to_oklab, { std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z) });
        double chroma = std::hypot(lab.y, lab.z);
        return { lab.x, chroma, turned(std::atan2(lab.z, lab.y) * 180 / pi) };
    }

}

Oklch srgb_to_oklch(Srgb c) { return oklch_through(srgb_to_lms, c); }

Oklch srgb_to_oklch_as_chromium(Srgb c)
{
    static const Matrix to_lms = inverse(lms_to_srgb_chromium);
    return oklch_through(to_lms, c);
}

double linear_of(double c)
{
    double a = std::abs(c);
    double linear = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
    return std::copysign(linear, c);
}

double encoded_of(double c)
{
    double a = std::abs(c);
    double encoded = a > 0.0031308 ? 1.055 * std::pow(a, 1 / 2.4) - 0.055 : 12.92 * a;
    return std::copysign(encoded, c);
}

int channel_8bit(double channel)
{
    if (!(channel > 0)) // NaN too
        return 0;
    if (channel >= 1)
        return 255;
    return static_cast<int>(std::floor(channel * 255 + 0.5));
}

}
