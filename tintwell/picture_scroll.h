// SPDX-License-Identifier: MIT
// How the picture window's scroll bars cover a picture: their values are 16-bit, in twips, so
// one unit of a bar is one twip as long as the picture exceeds the view by at most 32767 twips.
// Beyond that a unit stands for several twips, so that the whole picture can still be reached
// and the steps still move the picture by the same distance.
#pragma once

namespace tintwell {

inline constexpr int bar_value_limit = 32767;
inline constexpr double large_step_twips = 1000;
inline constexpr double small_step_twips = 500;

struct BarRange {
    int maximum = 0; // the bar runs from 0 to this
    int large_step = 0;
    int small_step = 0;
    int twips_per_unit = 1;
    double excess = 0; // twips of the picture beyond the view, 0 when it fits
};

// The range of a bar whose view is `view` twips long over a picture `picture` twips long. A
// picture that fits in the view gives a bar that cannot move.
BarRange bar_range(double picture, double view);

// The picture's offset into the view, in twips (0 up to the excess), at a bar value.
double picture_offset(const BarRange &range, int value);

}
