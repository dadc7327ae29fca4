// SPDX-License-Identifier: MIT
// The contrast between two colours as WCAG 2.x defines it: relative luminance from the sRGB
// channels, the ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, and the grade that
// ratio earns for text. Colours are colour values, 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintwell {

// 0 for black to 1 for white.
double relative_luminance(std::int32_t color);

// From 1 (the same luminance) to 21 (black and white), whichever colour is the lighter.
double contrast_ratio(std::int32_t first, std::int32_t second);

enum class ContrastGrade {
    fails, // under 3:1
    aa_large_only, // 3:1, enough for large text only
    aa, // 4.5:1
    aaa, // 7:1
};

// The thresholds hold for the exact ratio: 4.499 is not 4.5, however it is shown.
ContrastGrade contrast_grade(double ratio);

// "AAA", "AA", "AA large text only", "fails".
std::string_view grade_text(ContrastGrade grade);

// The ratio with up to two decimals, as "4.48:1" or "21:1". A ratio just under a threshold is
// cut, not rounded, so the figure never reaches a grade that the ratio does not.
std::string ratio_text(double ratio);

}
