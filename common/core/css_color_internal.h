// SPDX-License-Identifier: MIT
// What the colour conversions and the parser (css_color.h) share: the matrices between colour
// spaces, the steps through them, and the named colours. Not for use outside them.
#pragma once

#include "css_color.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace common::css::detail {

inline constexpr double pi = 3.14159265358979323846;

struct Vector {
    double x, y, z;
};

using Matrix = std::array<Vector, 3>;

inline Vector times(const Matrix &m, Vector v)
{
    return { m[0].x * v.x + m[0].y * v.y + m[0].z * v.z, m[1].x * v.x + m[1].y * v.y + m[1].z * v.z,
        m[2].x * v.x + m[2].y * v.y + m[2].z * v.z };
}

// OKLab's matrices between linear sRGB, LMS and Lab, as OKLab's author gives them.
inline constexpr Matrix srgb_to_lms { { { 0.4122214708, 0.5363325363, 0.0514459929 },
    { 0.2119034982, 0.6806995451, 0.1073969566 }, { 0.0883024619, 0.2817188376, 0.6299787005 } } };
inline constexpr Matrix lms_to_oklab { { { 0.2104542553, 0.7936177850, -0.0040720468 },
    { 1.9779984951, -2.4285922050, 0.4505937099 },
    { 0.0259040371, 0.7827717662, -0.8086757660 } } };
inline constexpr Matrix oklab_to_lms { { { 1, 0.3963377774, 0.2158037573 },
    { 1, -0.1055613458, -0.0638541728 }, { 1, -0.0894841775, -1.2914855480 } } };
inline constexpr Matrix lms_to_srgb { { { 4.0767416621, -3.3077115913, 0.2309699292 },
    { -1.2684380046, 2.6097574011, -0.3413193965 },
    { -0.0041960863, -0.7034186147, 1.7076147010 } } };

inline constexpr Matrix lms_to_srgb_chromium {
    { { 4.07654878595538, -3.30786127255499, 0.231018007840424 },
        { -1.26848032867036, 2.60993020239300, -0.341329431378067 },
        { -0.00415603209885918, -0.703523607149743, 1.70783919649160 } }
};

// Chromium's from CIE XYZ under D50 to linear sRGB, measured the same way (to 5e-6).
inline constexpr Matrix d50_to_srgb_chromium {
    { { 3.13380139980943, -1.61739271020737, -0.490630523743884 },
        { -0.97869027070021, 1.91627956012056, 0.0334545867373798 },
        { 0.071976228934226, -0.228986037514639, 1.40537714044331 } }
};

// CSS Color 4's XYZ (D65) to linear sRGB, and Bradford's D50 to D65.
inline constexpr Matrix xyz_to_srgb {
    { { 3.2409699419045226, -1.537383177570094, -0.4986107602930034 },
        { -0.9692436362808796, 1.8759675015077202, 0.04155505740717559 },
        { 0.05563007969699366, -0.20397695888897652, 1.0569715142428786 } }
};
inline constexpr Matrix d50_to_d65 {
    { { 0.955473421488075, -0.02309845494876471, 0.06325924320057072 },
        { -0.0283697093338637, 1.0099953980813041, 0.021041441191917323 },
        { 0.012314014864481998, -0.020507649298898964, 1.330365926242124 } }
};

inline Srgb encoded(Vector linear)
{
    return { encoded_of(linear.x), encoded_of(linear.y), encoded_of(linear.z) };
}

inline Vector oklab_to_linear(
    double lightness, double a, double b, const Matrix &to_srgb = lms_to_srgb)
{
    Vector lms = times(oklab_to_lms, { lightness, a, b });
    return times(to_srgb, { lms.x * lms.x * lms.x, lms.y * lms.y * lms.y, lms.z * lms.z * lms.z });
}

inline Vector lab_to_xyz_d50(double lightness, double a, double b)
{
    constexpr double kappa = 24389.0 / 27, epsilon = 216.0 / 24389;
    constexpr Vector white { 0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585 };
    double f1 = (lightness + 16) / 116;
    double f0 = a / 500 + f1;
    double f2 = f1 - b / 200;
    auto cube_or_line
        = [&](double f) { return f * f * f > epsilon ? f * f * f : (116 * f - 16) / kappa; };
    return { cube_or_line(f0) * white.x,
        (lightness > kappa * epsilon ? f1 * f1 * f1 : lightness / kappa) * white.y,
        cube_or_line(f2) * white.z };
}

inline double turned(double hue)
{
    hue = std::fmod(hue, 360.0);
    return hue < 0 ? hue + 360 : hue;
}

// The colour a name stands for (lower case), as 0xRRGGBB; none for a name that is no colour.
std::optional<std::uint32_t> named_color(std::string_view name);

}
