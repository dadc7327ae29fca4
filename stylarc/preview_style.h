// SPDX-License-Identifier: MIT
// What a page would make of one rule, as far as the preview line shows it: the rule's
// declarations read the way a browser reads them (names in any letter case, a later declaration
// over an earlier one, a value it cannot take dropped as if it were not there), for the six
// properties the form writes. Standard library only.
#pragma once

#include "common/core/css_color.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stylarc {

using CssColor = common::css::Color;

enum class TextAlign { Left, Center, Right, Justify };

// Size of the page's own text, in CSS pixels: what percentages and em are taken of.
inline constexpr double page_font_pixels = 16;

struct PreviewStyle {
    // Family names in the order to try; the generic families in lower case ("sans-serif").
    // Empty: the page's own font.
    std::vector<std::string> families;
    double pixel_size = page_font_pixels;
    bool size_given = false; // else the element's own size, as a page's style sheet gives it
    std::optional<CssColor> color;
    std::optional<CssColor> background_color;
    // The value of the last colour declaration where it is no colour this reader knows (a
    // mistake a browser drops, or a form such as calc() that it takes): the preview cannot say
    // what a browser shows, and says so. Empty where the last declaration was read.
    std::string unknown_color, unknown_background;
    bool underline = false;
    bool overline = false;
    bool line_through = false;
    bool decoration_given = false; // else the element's own lines (a link's underline)
    TextAlign align = TextAlign::Left;
    bool align_given = false; // else the element's own (a th is centred)
    // The weight and the box, as far as a line of sample text shows them: margin, line-height
    // and box-shadow change nothing that the preview draws.
    int weight = 400;
    bool weight_given = false; // else the element's own (a heading is bold)
    double border_width = 3; // CSS pixels; "medium" until a width is given
    std::string border_style = "none"; // lower case
    std::optional<CssColor> border_color; // none or currentcolor: the text's colour
    double border_radius = 0;
    std::array<double, 4> padding {}; // top, right, bottom, left

    // The width of the line a page draws round the box: none for the styles "none" and "hidden".
    double border_pixels() const
    {
        return border_style == "none" || border_style == "hidden" ? 0 : border_width;
    }
};

// The style of the first rule of the text: the declarations between its "{" and "}". The
// lengths in em are taken of the element's size: the rule's font-size, else `element_pixels`,
// what the element has by default (an h1's 32).
PreviewStyle preview_style(std::string_view rule, double element_pixels = page_font_pixels);

// The single values, each nothing when a browser would drop the declaration.
std::optional<std::vector<std::string>> font_families(std::string_view value);
std::optional<double> font_pixels(std::string_view value);
// Every colour value of CSS Color 4 but those that need a page to resolve (calc(), var(), the
// system colours); keywords in any letter case.
std::optional<CssColor> css_color(std::string_view value);
// 1 to 1000; "normal" 400, "bold" 700, and "bolder"/"lighter" taken of the page's normal text.
std::optional<int> font_weight(std::string_view value);
// A length that may not be negative, in CSS pixels; "em" and "ex" taken of `font_pixels`, the
// element's own size. A percentage is none here: the preview has no containing block.
std::optional<double> length_pixels(std::string_view value, double font_pixels);

}
