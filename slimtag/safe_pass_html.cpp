// SPDX-License-Identifier: MIT
// The --safe pass over an HTML page.
#include "safe_pass_attributes.h"
#include "safe_pass_parts.h"
#include "safe_pass_scan.h"
#include "safe_pass_styles.h"
#include "segment_breaks.h"

#include "element_tables.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace slimtag::safe {

namespace {

    using elements::key_of;
    using elements::NameKey;
    using elements::Traits;
    using elements::traits_of;

    enum class Look {
        block, // a block-level element's tag, or a block kept whole that is laid out as one
        content, // text, or anything else that is or may be inline
        through, // renders nothing (a comment, a hidden element, white space): looked through
        none, // the start or the end of the text
    };

    enum class Item { text, white, other };

    struct Token {
        Item item;
        std::size_t end;
        Look look;
        // White space: whether it holds only spaces and line breaks (CR LF or LF), which
        // compact to one space.
        bool spaces_and_breaks = false;
        bool kept = false; // an element kept whole, to its end
    };

    class HtmlPass {
    public:
        explicit HtmlPass(const PageStyles &page_styles)
            : styles(page_styles)
            , zero_width_spaces(page_styles.zero_width_spaces)
        {
        }

        // The whole text, compacted in place.
        std::size_t run(char *text, std::size_t size)
        {
            begin(text, text, size, true);
            return out.finish(walk());
        }

        // A window of the text (see WindowPass): `look_ahead` is how far an item may look.
        std::size_t window(const char *in, std::size_t size, bool last, char *into,
            std::size_t &written, std::size_t ahead)
        {
            if (verbatim) {
                std::memcpy(into, in, size);
                written = size;
                return size;
            }
            look_ahead = ahead;
            begin(in, into, size, last);
            const std::size_t done = walk();
            written = out.finish(done);
            // The look found last stays known, at its place in the next window.
            if (right_at < done) {
                right_from = 1;
                right_at = 0;
            } else {
                right_at -= done;
                right_from = right_from > done ? right_from - done : 0;
            }
            return done;
        }

        bool fell_back() const { return verbatim; }

    private:
        // Where a look past a window's end is told: none for the whole text.
        bool *past_end() { return whole ? nullptr : &looked_too_far; }

        void begin(const char *in, char *into, std::size_t size, bool last)
        {
            t = std::string_view(in, size);
            n = size;
            whole = last;
            final_break = last ? final_break_of(t) : n;
            out = Output(in, into, size);
        }

        // The items from the start of the text on; returns where the walk stopped: the end of
        // the text, or in a window that does not end it, the first item that starts in its
        // last `look_ahead` bytes. An item that reaches further than that, or looks further,
        // is not walked: it and the rest of the text are kept as they are (`verbatim`).
        std::size_t walk()
        {
            const std::size_t stop = whole ? n : n - look_ahead;
            const std::size_t near_end = whole ? n : n - guard;
            std::size_t i = 0;
            while (i < n) {
                if (i >= stop)
                    return i;
                const Output::Mark before = out.mark();
                // Asked before the walk, which may write over the tag.
                const bool wbr = zero_width_spaces && t[i] == '<' && i + 1 < n
                    && (t[i + 1] | 0x20) == 'w' && tag_named_at(t, i, "wbr", false);
                const Token token = token_at<true>(i);
                // Where the page's rules are not all known, white space in text stays as it is.
                if (token.item == Item::white && styles.readable) {
                    // Spaces and line breaks alone are one run, which keeps one of its
                    // characters: a style sheet the pass cannot see may make any element
                    // inline, and then it shows. Only between two blocks, on a page whose
                    // layout the page alone decides, does it go. (The text's final line break,
                    // which stays, is such white space too.)
                    const std::size_t end = std::min(token.end, final_break);
                    if (end > i && token.spaces_and_breaks) {
                        // An inline tag right after it, the most common case, is asked
                        // for before the search that looks through items.
                        if (styles.self_contained && left == Look::block
                            && !(token.end < n && inline_tag_at(token.end))
                            && right_look(token.end, true) == Look::block)
                            out.drop(i, end);
                        else
                            keep_one(i, end);
                    } else {
                        compact_runs(t, i, token.end, final_break, out,
                            SegmentBreaks(i, left_side, styles.self_contained, zero_width_spaces,
                                past_end()));
                    }
                }
                if (!whole && (token.end > near_end || looked_too_far)) {
                    // Kept as it was from this item on; nothing before it changes.
                    out.back_to(before);
                    verbatim = true;
                    return n;
                }
                if (zero_width_spaces)
                    left_side = side_after_item(i, token, wbr);
                if (token.look != Look::through)
                    left = token.look;
                i = token.end;
            }
            return n;
        }

    private:
        // How near a window's end an item may end, or a look ahead start: what reaches the
        // end itself is told apart from what ends there only this far off.
        static constexpr std::size_t guard = 16;

        std::string_view t; // the input: from the reading place on, still unchanged
        std::size_t n = 0;
        std::size_t final_break = 0; // where the line break that ends the text starts, or n
        bool whole = true; // the text's end is n
        std::size_t look_ahead = 0;
        Output out;
        // An item looked further than the window: it and what follows are kept as they are.
        bool looked_too_far = false;
        bool verbatim = false;
        Look left = Look::none;
        const PageStyles &styles;
        // Held apart from `styles`, which the writes into the text might alias: asked per item.
        const bool zero_width_spaces;
        // What the character before the next text is, for a line break at its start.
        Side left_side = Side::plain;
        std::string long_name; // of the last opener whose TagFacts say so
        // The last right-hand look found, and how far it holds: every item before `right_at`
        // from the start of that search on is looked through.
        std::size_t right_from = 1, right_at = 0;
        Look right = Look::none;

        // Block elements that may be hidden or shown inline, still open, innermost last, with
        // how many openers of the same name are open inside each.
        struct Hider {
            NameKey name;
            int depth;
        };
        std::vector<Hider> hiders;

        // The run of spaces and line breaks [i, end) becomes its first line break (CR LF or
        // LF, as written), or one space where it has none: a line break may show where a
        // style sheet keeps line breaks and not spaces.
        void keep_one(std::size_t i, std::size_t end)
        {
            const std::size_t lf = next_byte(t.data(), i, end, '\n');
            if (lf == end) {
                if (end - i > 1 || t[i] != ' ')
                    out.replace(i, end, ' ');
                return;
            }
            const std::size_t from = lf > i && t[lf - 1] == '\r' ? lf - 1 : lf;
            if (from == i && lf + 1 == end)
                return;
            out.drop(i, from);
            out.drop(lf + 1, end);
        }

        // The side of what a line break after the item at i, now walked, has before it: its last
        // character, for text; a tag, a comment and white space are looked through, but for a
        // block's (where the page decides those) and <wbr>, which stands for U+200B.
        Side side_after_item(std::size_t i, const Token &token, bool wbr) const
        {
            if (token.item == Item::text) {
                const std::size_t from = std::max(i, out.kept_from());
                return token.end > from && plain_before(t, token.end)
                    ? Side::plain
                    : side_before(t, from, token.end, Side::unknown);
            }
            if (token.item == Item::white)
                return left_side;
            if (wbr)
                return Side::zero_width;
            if (token.look == Look::block && styles.self_contained)
                return Side::plain;
            // The text of an element kept whole that may be inline ends it.
            if (token.kept && token.look != Look::through)
                return Side::unknown;
            return left_side;
        }

        // The look of the first item from p on that is not looked through; `not_inline`: the
        // caller found no inline tag at p.
        Look right_look(std::size_t p, bool not_inline)
        {
            if (p >= right_from && p <= right_at)
                return right;
            right_from = p;
            for (const std::size_t start = p; p < n;) {
                if (!whole && p + guard > n) {
                    looked_too_far = true;
                    return Look::none;
                }
                // An inline element's tag shows by its name alone; its end does not matter.
                if (!(not_inline && p == start) && inline_tag_at(p)) {
                    right_at = p;
                    right = Look::content;
                    return right;
                }
                const Token token = token_at<false>(p);
                if (token.look != Look::through) {
                    right_at = p;
                    right = token.look;
                    return right;
                }
                p = token.end;
            }
            right_at = n;
            right = Look::none;
            return right;
        }

        // Whether a tag of an element that is neither block-level nor hidden nor kept whole
        // starts at p.
        bool inline_tag_at(std::size_t p)
        {
            if (t[p] != '<' || p + 2 >= n)
                return false;
            std::size_t j = p + 1 + (t[p + 1] == '/');
            if (!is_letter(t[j]))
                return false;
            const std::size_t start = j;
            while (j < n && !ends_name(t[j]))
                ++j;
            if (j == n && !whole)
                looked_too_far = true; // a name the window's end may cut
            const Traits traits = traits_of(key_of(t.data() + start, j - start, n - start));
            return !traits.block && !traits.nothing && !traits.kept;
        }

        // The tag that starts at i ("<" and a letter, or "</" and a letter), to just after its
        // ">" (or the end of the text). Quotes count only around an attribute value. With
        // `emit`, white space in it outside quotes is compacted.
        template <bool emit> std::size_t scan_tag(std::size_t i, TagFacts &facts)
        {
            std::size_t j = i + 1;
            if (t[j] == '/')
                ++j;
            const std::size_t name_start = j;
            while (j < n && !ends_name(t[j]))
                ++j;
            const std::string_view name = t.substr(name_start, j - name_start);
            facts.name = key_of(name.data(), name.size(), n - name_start);
            facts.end_tag = t[i + 1] == '/';
            facts.traits = traits_of(facts.name);
            // Only an opener's attributes count; only a block element's can make it look
            // otherwise, and a class or an id matters where the page's rules name one.
            const bool opener = !facts.end_tag;
            if (opener && name.size() > elements::longest_key) {
                long_name.assign(name);
                facts.long_name = true;
            }
            if (opener && !styles.names.empty() && styles.protects_name(name))
                facts.preserves = true;
            const bool block = opener && facts.traits.block;
            const bool classes_or_ids = styles.names_classes_or_ids();
            Attribute attribute = Attribute::other; // the one being read
            while (j < n) {
                const std::size_t stop = j;
                while (j < n && !in_tag[static_cast<unsigned char>(t[j])])
                    ++j;
                if (j > stop) { // an attribute name; a "/" before it ends the one before
                    std::string_view a = t.substr(stop, j - stop);
                    for (std::size_t k = a.size(); k-- > 0;) // names are short: no call
                        if (a[k] == '/') {
                            a.remove_prefix(k + 1);
                            break;
                        }
                    if (block && equals_ignoring_ascii_case(a, "hidden"))
                        facts.may_hide = true;
                    attribute = opener ? attribute_of(a, classes_or_ids) : Attribute::other;
                    continue;
                }
                const char c = t[j];
                if (c == '>')
                    return j + 1;
                if (c != '=') {
                    const std::size_t k = skip_white(t, j);
                    if (emit)
                        compact_in_tag(j, k);
                    j = k;
                    continue;
                }
                const auto [value, value_end] = value_after<emit>(j + 1);
                if (attribute != Attribute::other)
                    read_value(attribute, unquoted(t, value, value_end), styles, facts);
                j = value_end;
                attribute = Attribute::other;
            }
            return n;
        }

        // The value of an attribute after its "=" (j just after it), with the white space
        // before it compacted where `emit`: where it starts and where it ends. Quotes count
        // only at its start.
        template <bool emit> std::pair<std::size_t, std::size_t> value_after(std::size_t j)
        {
            const std::size_t k = skip_white(t, j);
            if (emit)
                compact_in_tag(j, k);
            j = k;
            std::size_t value_end = j;
            if (j < n && (t[j] == '"' || t[j] == '\'')) {
                const std::size_t close = next_byte(t.data(), j + 1, n, t[j]);
                value_end = close == n ? n : close + 1;
            } else {
                while (value_end < n && !ends_value[static_cast<unsigned char>(t[value_end])])
                    ++value_end;
            }
            return { j, value_end };
        }

        // White space [j, k) between a tag's parts, compacted; mostly it is none or one space,
        // which stays as it is without a call.
        void compact_in_tag(std::size_t j, std::size_t k)
        {
            if (k > j + 1 || (k == j + 1 && t[j] != ' '))
                compact_runs(t, j, k, final_break, out);
        }

        // A block element's tag: inline, as far as its neighbours know, when the element may be
        // hidden or made inline; its closing tag takes after its opener. Only the walk (not a
        // look ahead) keeps count.
        template <bool walk> Look block_tag_look(const TagFacts &facts)
        {
            const bool same = !hiders.empty() && facts.name == hiders.back().name;
            if (!facts.end_tag) {
                if (facts.may_hide) {
                    if (walk)
                        hiders.push_back({ facts.name, 1 });
                    return Look::content;
                }
                if (same && walk)
                    ++hiders.back().depth;
                return Look::block;
            }
            if (!same)
                return Look::block;
            // The opener may be the one that hides, or one of the same name inside it.
            const bool closes_hider = hiders.back().depth == 1;
            if (walk && --hiders.back().depth == 0)
                hiders.pop_back();
            return closes_hider ? Look::content : Look::block;
        }

        // The item at i. The walk (`walk`) also compacts the inside of a tag.
        template <bool walk> Token token_at(std::size_t i)
        {
            if (t[i] == '<' && i + 1 < n) {
                const char next = t[i + 1];
                // Tags first: they are most items.
                if (is_letter(next) || (next == '/' && i + 2 < n && is_letter(t[i + 2]))) {
                    TagFacts facts;
                    const std::size_t end = scan_tag<walk>(i, facts);
                    const Traits traits = facts.traits;
                    const bool block = traits.block;
                    if (!facts.end_tag && (traits.kept || facts.preserves)) {
                        const Look look = block ? (facts.may_hide ? Look::content : Look::block)
                            : traits.nothing    ? Look::through
                                                : Look::content;
                        const std::string name
                            = facts.long_name ? long_name : elements::text_of(facts.name);
                        return { Item::other, kept_block_end(t, end, name), look, false, true };
                    }
                    Look look = Look::content;
                    if (block)
                        look = block_tag_look<walk>(facts);
                    else if (traits.nothing)
                        look = Look::through;
                    return { Item::other, end, look };
                }
                if (t.substr(i, 4) == "<!--") {
                    std::size_t end;
                    if (t.substr(i + 4, 1) == ">")
                        end = i + 5;
                    else if (t.substr(i + 4, 2) == "->")
                        end = i + 6;
                    else {
                        const std::size_t close = t.find("-->", i + 4);
                        end = close == std::string_view::npos ? n : close + 3;
                    }
                    return { Item::other, end, Look::through };
                }
                if (next == '!' || next == '?') { // a doctype or another declaration
                    const std::size_t close = t.find('>', i);
                    return { Item::other, close == std::string_view::npos ? n : close + 1,
                        Look::through };
                }
            }
            return text_token<walk>(i);
        }

        // Text up to the next "<" (a "<" that opens no tag is text of its own): white space
        // alone, or text, which the walk compacts as it finds its end.
        template <bool walk> Token text_token(std::size_t i)
        {
            std::size_t k = i;
            bool spaces_and_breaks = true;
            if (k < n && is_white(t[k])) // most text starts at once
                k = white_end(t.data(), k, n, spaces_and_breaks);
            if (k > i && (k == n || t[k] == '<'))
                return { Item::white, k, Look::through, spaces_and_breaks };
            const std::size_t from = t[i] == '<' ? i + 1 : i;
            // A page without a zero-width space takes the plain loop, which costs nothing more.
            const std::size_t end = !walk || !styles.readable
                ? next_tag_start(t.data(), std::max(k, i + 1), n)
                : zero_width_spaces ? compact_to_tag(t, from, final_break, out,
                      SegmentBreaks(i, left_side, styles.self_contained, true, past_end()))
                                    : compact_to_tag(t, from, final_break, out);
            return { Item::text, end, Look::content };
        }
    };

    class HtmlWindows final : public WindowPass {
    public:
        explicit HtmlWindows(const PageStyles &styles)
            : pass(styles)
        {
        }

        std::size_t window(const char *in, std::size_t n, bool last, char *into,
            std::size_t &written, std::size_t look_ahead) override
        {
            return pass.window(in, n, last, into, written, look_ahead);
        }

        bool fell_back() const override { return pass.fell_back(); }

    private:
        HtmlPass pass;
    };

}

std::size_t compact_html(char *text, std::size_t n, const PageStyles &styles)
{
    return HtmlPass(styles).run(text, n);
}

std::unique_ptr<WindowPass> html_windows(const PageStyles &styles)
{
    return std::make_unique<HtmlWindows>(styles);
}

}
