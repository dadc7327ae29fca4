// SPDX-License-Identifier: MIT
#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tintwell {

namespace {

    // One sRGB channel, 0 to 255, made linear.
    double linear(int channel)
    {
        double c = channel / 255.0;
        // WCAG 2.x writes 0.03928 here; the sRGB standard's 0.04045 gives the same result for
        // every 8-bit value.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }

    constexpr double thresholds[] = { 3.0, 4.5, 7.0 };

}

double relative_luminance(std::int32_t color)
{
    return 0.2126 * linear(color & 0xFF) + 0.7152 * linear((color >> 8) & 0xFF)
        + 0.0722 * linear((color >> 16) & 0xFF);
}

double contrast_ratio(std::int32_t first, std::int32_t second)
{
    double a = relative_luminance(first);
    double b = relative_luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastGrade contrast_grade(double ratio)
{
    if (ratio >= 7.0)
        return ContrastGrade::aaa;
    if (ratio >= 4.5)
        return ContrastGrade::aa;
    if (ratio >= 3.0)
        return ContrastGrade::aa_large_only;
    return ContrastGrade::fails;
}

std::string_view grade_text(ContrastGrade grade)
{
    switch (grade) {
    case ContrastGrade::aaa:
        return "AAA";
    case ContrastGrade::aa:
        return "AA";
    case ContrastGrade::aa_large_only:
        return "AA large text only";
    case ContrastGrade::fails:
        break;
    }
    return "fails";
}

std::string ratio_text(double ratio)
{
    long hundredths = std::lround(ratio * 100);
    for (double threshold : thresholds) {
        if (ratio < threshold && hundredths >= std::lround(threshold * 100))
            hundredths = static_cast<long>(std::floor(ratio * 100));
    }
    char digits[32];
    if (hundredths % 100 == 0)
        std::snprintf(digits, sizeof digits, "%ld:1", hundredths / 100);
    else if (hundredths % 10 == 0)
        std::snprintf(digits, sizeof digits, "%ld.%ld:1", hundredths / 100, hundredths % 100 / 10);
    else
        std::snprintf(digits, sizeof digits, "%ld.%02ld:1", hundredths / 100, hundredths % 100);
    return digits;
}

}
