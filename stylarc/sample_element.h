// SPDX-License-Identifier: MIT
// The element a rule's selector styles, as a page lays it out before any rule of its own: the
// browsers' default style sheet for it (inline or block, the headings' weight and size, the
// link's colour), and a small page that holds the rules and a sample of that element, to be
// opened in a browser. Standard library only.
#pragma once

#include "common/core/css_color.h"

#include <optional>
#include <string>
#include <string_view>

namespace stylarc {

struct ElementLook {
    std::string tag; // lower case; "div" where the selector names no element
    bool block = false; // a block fills its line; an inline element sits in the text
    bool bold = false, italic = false, monospace = false;
    bool underline = false, line_through = false;
    double size_scale = 1; // of the page's text
    std::optional<common::css::Color> color, background; // the default sheet's own colours
    bool centered = false; // th and center
};

// The element of the selector's last compound ("div.note > h2:hover" styles an h2); for a
// selector list, its first selector's.
ElementLook element_look(std::string_view selector);

// A page whose style sheet is the rules and whose body holds the text in an element that the
// selector matches, its ancestors from the selector around it (a td inside a table and a row).
std::string sample_page(std::string_view rules, std::string_view selector, std::string_view text);

}
