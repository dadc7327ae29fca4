// SPDX-License-Identifier: MIT
// What the --safe HTML pass reads of a tag's attributes: which ones matter (a style, a class or
// an id where the page's rules name one, xml:space, contenteditable) and what their values say
// of the element's white space and layout. Inline: it runs once per attribute.
#pragma once

#include "element_tables.h"
#include "safe_pass_scan.h"
#include "safe_pass_styles.h"

#include <string_view>

namespace slimtag::safe {

// What the reading of a tag tells.
struct TagFacts {
    elements::NameKey name;
    elements::Traits traits;
    bool end_tag = false;
    // A hidden attribute, or a style that may change its layout (a display, a float).
    bool may_hide = false;
    // A white-space that keeps spaces or line breaks, from a style attribute or a rule
    // of the page for its name, class or id: the element is kept whole.
    bool preserves = false;
    // An opener's name too long for a NameKey: copied into long_name, before the walk
    // may write over it.
    bool long_name = false;
};

// What a style attribute's value mentions of the words the HTML pass asks about, in any letter
// case: a white-space (or "plaintext", or a backslash or "&" that may spell one), and with
// `layout` a display, float or position (may_change_layout's words). One look at its bytes.
struct StyleMentions {
    bool white_space = false;
    bool layout = false;
};

inline StyleMentions style_mentions(std::string_view value, bool layout)
{
    StyleMentions found;
    const auto starts = [&](std::size_t k, std::string_view word) {
        return value.size() - k >= word.size()
            && equals_ignoring_ascii_case(value.substr(k, word.size()), word);
    };
    const auto at = [&](std::size_t k) {
        switch (value[k] | 0x20) {
        case 'w':
            found.white_space = found.white_space || starts(k, "white");
            break;
        case 'p':
            found.white_space = found.white_space || starts(k, "plaintext");
            found.layout = found.layout || (layout && starts(k, "position"));
            break;
        case 'd':
            found.layout = found.layout || (layout && starts(k, "display"));
            break;
        case 'f':
            found.layout = found.layout || (layout && starts(k, "float"));
            break;
        default:
            found.white_space = found.white_space || value[k] == '\\' || value[k] == '&';
        }
    };
    std::size_t k = 0;
    for (; value.size() - k >= stretch; k += stretch) {
        const Stretch s(value.data() + k);
        Bits hits = s.equal_letter('w') | s.equal_letter('p') | s.equal('\\') | s.equal('&');
        if (layout)
            hits |= s.equal_letter('d') | s.equal_letter('f');
        for (; hits; hits &= hits - 1)
            at(k + first_of(hits));
    }
    for (; k < value.size(); ++k)
        at(k);
    return found;
}

// The attributes whose values the pass reads; a class or an id only where the page's rules name
// one (`classes_or_ids`).
enum class Attribute { other, style, class_names, id, xml_space, contenteditable };

inline Attribute attribute_of(std::string_view name, bool classes_or_ids)
{
    if (name.size() == 5 && equals_ignoring_ascii_case(name, "style"))
        return Attribute::style;
    if (classes_or_ids && equals_ignoring_ascii_case(name, "class"))
        return Attribute::class_names;
    if (classes_or_ids && equals_ignoring_ascii_case(name, "id"))
        return Attribute::id;
    // SVG and MathML keep the white space of an element that says so, as <pre> does.
    if (name.size() == 9 && equals_ignoring_ascii_case(name, "xml:space"))
        return Attribute::xml_space;
    if (name.size() == 15 && equals_ignoring_ascii_case(name, "contenteditable"))
        return Attribute::contenteditable;
    return Attribute::other;
}

// What the value of such an attribute of the tag says, added to `facts` (whose name and traits
// are read already).
inline void read_value(
    Attribute attribute, std::string_view value, const PageStyles &styles, TagFacts &facts)
{
    if (attribute == Attribute::style) {
        const bool block = facts.traits.block;
        if (!block && facts.preserves)
            return;
        // Most styles hold neither a white-space nor what could spell one.
        const StyleMentions mentions = style_mentions(value, block);
        if (mentions.layout)
            facts.may_hide = true;
        if (!facts.preserves && mentions.white_space)
            facts.preserves = preserves_white_space(value);
    } else if (attribute == Attribute::xml_space) {
        facts.preserves = facts.preserves || xml_space_preserves(value);
    } else if (attribute == Attribute::contenteditable) {
        facts.preserves = facts.preserves || contenteditable_preserves(value);
    } else if (attribute == Attribute::class_names) {
        facts.preserves = facts.preserves || styles.protects_class(value);
    } else {
        facts.preserves = facts.preserves || styles.protects_id(value);
    }
}

}
