// SPDX-License-Identifier: MIT
// What a browser does with each HTML element by default, as far as whitespace between tags is
// concerned. Source: the HTML Living Standard, section "Rendering", its user-agent style sheet
// (15.3 Non-replaced elements: "Hidden elements", "The page", "Flow content", "Sections and
// headings", "Lists", "Tables", "Form controls", "The hr element", "The fieldset and legend
// elements", and 15.5.4 "The details and summary elements"), and the raw-text elements of the
// parsing section.
#pragma once

#include <string_view>

namespace slimtag::elements {

// Laid out as blocks: display block, list-item, table or one of the table parts. Inline-level
// displays (inline-block form controls, ruby) are left out: spaces next to them show. So is
// dialog, which renders nothing until it is opened, and li, which menus and breadcrumbs make
// inline in their own style sheets more often than not.
inline constexpr std::string_view block_level[] = {
    "address",
    "article",
    "aside",
    "blockquote",
    "body",
    "caption",
    "center",
    "col",
    "colgroup",
    "dd",
    "details",
    "dir",
    "div",
    "dl",
    "dt",
    "fieldset",
    "figcaption",
    "figure",
    "footer",
    "form",
    "frame",
    "frameset",
    "h1",
    "h2",
    "h3",
    "h4",
    "h5",
    "h6",
    "header",
    "hgroup",
    "hr",
    "html",
    "legend",
    "listing",
    "main",
    "menu",
    "nav",
    "ol",
    "p",
    "plaintext",
    "pre",
    "search",
    "section",
    "summary",
    "table",
    "tbody",
    "td",
    "tfoot",
    "th",
    "thead",
    "tr",
    "ul",
    "xmp",
};

// display: none: they render nothing, so whitespace looks through them.
inline constexpr std::string_view rendering_nothing[] = {
    "area",
    "base",
    "basefont",
    "datalist",
    "head",
    "link",
    "meta",
    "noembed",
    "noframes",
    "param",
    "rp",
    "script",
    "style",
    "template",
    "title",
};

// Kept whole, from the opening tag through the matching closing tag: their text is shown as
// written (pre, listing, xmp, plaintext, textarea), is code (script, style), or is not shown
// at all but read as text (title, template, datalist, noembed, noframes).
inline constexpr std::string_view protected_blocks[] = {
    "datalist",
    "listing",
    "noembed",
    "noframes",
    "plaintext",
    "pre",
    "script",
    "style",
    "template",
    "textarea",
    "title",
    "xmp",
};

}
