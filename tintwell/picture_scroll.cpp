// SPDX-License-Identifier: MIT
#include "picture_scroll.h"

#include <algorithm>
#include <cmath>

namespace tintwell {

BarRange bar_range(double picture, double view)
{
    BarRange range;
    // The nearest whole number, as a bar takes its maximum.
    double excess = std::nearbyint(picture - view);
    if (!(excess > 0))
        return range;
    range.excess = excess;
    range.twips_per_unit = static_cast<int>(std::ceil(excess / bar_value_limit));
    range.maximum = static_cast<int>(std::ceil(excess / range.twips_per_unit));
    range.large_step
        = std::max(1, static_cast<int>(std::lround(large_step_twips / range.twips_per_unit)));
    range.small_step
        = std::max(1, static_cast<int>(std::lround(small_step_twips / range.twips_per_unit)));
    return range;
}

double picture_offset(const BarRange &range, int value)
{
    // The last unit may stand for fewer twips than the others: the bar's end shows the
    // picture's end, never the space beyond it.
    return std::clamp(static_cast<double>(value) * range.twips_per_unit, 0.0, range.excess);
}

}
