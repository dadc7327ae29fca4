// SPDX-License-Identifier: MIT
// Prints what stylarc's preview makes of each colour value on standard input, one per line:
// the value twice (as label and text) and "R G B ALPHA", or "unknown" where the preview marks
// the value as one it cannot read; tab-separated. scripts/render-check compares it with what a
// browser makes of the same values.
//   stylarc_preview_colors < values
#include "stylarc/preview_style.h"

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::optional<stylarc::CssColor> color = stylarc::css_color(line);
        if (!color)
            std::printf("%s\t%s\tunknown\n", line.c_str(), line.c_str());
        else if (color->current_color) // the text's own colour: the page's black
            std::printf("%s\t%s\t0 0 0 1\n", line.c_str(), line.c_str());
        else
            std::printf("%s\t%s\t%d %d %d %.6g\n", line.c_str(), line.c_str(), color->red,
                color->green, color->blue, color->alpha);
    }
}
