// SPDX-License-Identifier: MIT
// What a page's own styles tell --safe: which elements keep their white space as written (a
// white-space that preserves spaces or line breaks, set in a style attribute or by a rule of a
// <style> block), and whether the page alone decides how its elements are laid out (no script,
// no linked style sheet, no rule that sets a display), so that a space between two block-level
// tags may be proved invisible. Plain string work: a page holds few style blocks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace slimtag::safe {

// Whether a list of declarations (a style attribute's value, or the inside of a rule) sets a
// white-space or white-space-collapse that keeps spaces or line breaks (pre, pre-wrap,
// pre-line, break-spaces, preserve...), in any letter case and spacing, !important or not. A
// value it cannot read for sure (an escape, a character reference, var()) counts as keeping.
bool preserves_white_space(std::string_view declarations);

// Whether declarations may lay an element out other than its kind does: a display, a float or
// a position (which may take it out of the flow, so that the text around it meets), by name.
bool may_change_layout(std::string_view declarations);

// Whether an xml:space attribute's value (SVG's and MathML's switch) asks for the element's white
// space to be kept: "preserve" in any letter case, around spaces, or a value with a character
// reference in it, which may spell it.
bool xml_space_preserves(std::string_view value);

// Whether a contenteditable attribute's value makes the element plain-text editable, which
// Chromium shows with the white space of pre-wrap: "plaintext-only" in any letter case, or a
// value with a character reference in it.
bool contenteditable_preserves(std::string_view value);

// The most a page's style facts hold (PageStyles::hold), its linked sheets' rules included.
inline constexpr std::size_t facts_limit = std::size_t(1) << 20;

struct PageStyles {
    // The rules of the <style> blocks and linked sheets could all be read: each one that keeps
    // white space names its element by a class, an id or a tag name. Where one does not (a rule
    // for "*", say), or a sheet could not be read, --safe keeps all white space in text as it
    // is and compacts only inside tags.
    bool readable = true;
    // No script, no template, no linked style sheet, and no style block that may change a
    // layout (may_change_layout) or imports a sheet: the browser's own style sheet decides
    // which elements are blocks.
    bool self_contained = true;
    // Lower-cased: elements with one of these classes, ids or names keep their white space.
    std::vector<std::string> classes, ids, names;
    // The text of each <link> tag that may load a style sheet, and of each <style> block that
    // imports one: the sheets that read_linked_sheets (linked_sheets.h) reads.
    std::vector<std::string> links, import_blocks;
    // Each <base> tag's text, with how many links and import blocks come before it: the first
    // with an href moves where the relative addresses after it start from.
    struct Base {
        std::string tag;
        std::size_t links_before = 0, import_blocks_before = 0;
    };
    std::vector<Base> bases;
    // Why a sheet of the page could not be read, when one could not (readable is then false).
    std::string unread;
    // The bytes the lists above hold. Past facts_limit the rules count as unknown, as for a
    // sheet that cannot be read, and the lists are let go: a page of a million <link> tags or
    // style rules keeps its white space in text and --safe its memory small.
    std::size_t held = 0;
    // Counts one entry of `bytes` more: false where it is not to be kept, past the limit.
    bool hold(std::size_t bytes);
    // The page may hold a zero-width space (raw, as a reference, or a <wbr>), beside which a
    // line break is kept (segment_breaks.h); without one, every line break in text is a space.
    bool zero_width_spaces = true;

    // Whether the page's rules keep the white space of an element named `name` whose class and
    // id attributes are `class_value` and `id_value`: letter case is ignored (quirks mode does),
    // and a value with a character reference in it counts as a match.
    bool protects_name(std::string_view name) const;
    bool protects_class(std::string_view class_value) const;
    bool protects_id(std::string_view id_value) const;
    // Whether some class or id protects an element, so that the pass must read those values.
    bool names_classes_or_ids() const { return !classes.empty() || !ids.empty(); }
};

// A sheet's text with each comment as one space (an unclosed one ends it).
std::string css_without_comments(std::string_view text);

// Reads the rules of a style sheet's text into `styles` as those of a <style> block.
void read_style_rules(std::string_view sheet, PageStyles &styles);

// What page_styles_of reads, from a page given a window at a time (PageStream::windows): each
// scan is of a window, the last one `last`; returns how much of it was read, all of it but at
// most its last `look_ahead` bytes, which open the next window.
class StyleScan {
public:
    StyleScan();
    std::size_t scan(std::string_view window, bool last, std::size_t look_ahead);

    PageStyles styles;

private:
    std::size_t read_on = 0; // where a tag may start that is not in a style block read
};

// The page's <style> blocks (each from the ">" of an opening "<style" to the next "</style",
// letter case ignored, or the end of the text) and its other tags read as PageStyles says.
PageStyles page_styles_of(std::string_view page);

}
