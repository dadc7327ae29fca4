// SPDX-License-Identifier: MIT
// What a page would make of one rule, as far as the preview line shows it: the rule's
// declarations read the way a browser reads them (names in any letter case, a later declaration
// over an earlier one, a value it cannot take dropped as if it were not there), for the six
// properties the form writes. Standard library only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stylarc {

struct Rgba {
    int red = 0, green = 0, blue = 0, alpha = 255;
};

// A colour value: a hexadecimal code is resolved here; a keyword ("white", "Navy") is handed on
// in lower case, for the toolkit's table of named colours to resolve.
struct CssColor {
    std::optional<Rgba> code;
    std::string keyword;
};

enum class TextAlign { Left, Center, Right, Justify };

// Size of the page's own text, in CSS pixels: what percentages and em are taken of.
inline constexpr double page_font_pixels = 16;

struct PreviewStyle {
    // Family names in the order to try; the generic families in lower case ("sans-serif").
    // Empty: the page's own font.
    std::vector<std::string> families;
    double pixel_size = page_font_pixels;
    std::optional<CssColor> color;
    std::optional<CssColor> background_color;
    bool underline = false;
    bool overline = false;
    bool line_through = false;
    TextAlign align = TextAlign::Left;
    // The weight and the box, as far as a line of sample text shows them: margin, line-height
    // and box-shadow change nothing that the preview draws.
    int weight = 400;
    double border_width = 3; // CSS pixels; "medium" until a width is given
    std::string border_style = "none"; // lower case
    std::optional<CssColor> border_color; // none: the text's colour, as in a page
    double border_radius = 0;
    std::array<double, 4> padding {}; // top, right, bottom, left

    // The width of the line a page draws round the box: none for the styles "none" and "hidden".
    double border_pixels() const
    {
        return border_style == "none" || border_style == "hidden" ? 0 : border_width;
    }
};

// The style of the first rule of the text: the declarations between its "{" and "}".
PreviewStyle preview_style(std::string_view rule);

// The single values, each nothing when a browser would drop the declaration.
std::optional<std::vector<std::string>> font_families(std::string_view value);
std::optional<double> font_pixels(std::string_view value);
std::optional<CssColor> css_color(std::string_view value);
// 1 to 1000; "normal" 400, "bold" 700, and "bolder"/"lighter" taken of the page's normal text.
std::optional<int> font_weight(std::string_view value);
// A length that may not be negative, in CSS pixels; "em" and "ex" taken of `font_pixels`, the
// element's own size. A percentage is none here: the preview has no containing block.
std::optional<double> length_pixels(std::string_view value, double font_pixels);

}
