// SPDX-License-Identifier: MIT
// The --safe pass over an HTML page.
#include "safe_pass_parts.h"
#include "safe_pass_scan.h"

#include "element_tables.h"

#include <cstddef>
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
    };

    class HtmlPass {
    public:
        HtmlPass(char *text, std::size_t size)
            : t(text, size)
            , n(size)
            , final_break(final_break_of(t))
            , out(text, size)
        {
        }

        std::size_t run()
        {
            Look left = Look::none;
            std::size_t i = 0;
            while (i < n) {
                const Token token = token_at<true>(i);
                if (token.item == Item::white) {
                    // Only a single space, beside a block, goes: the browser drops it anyway.
                    // Spaces and line breaks alone are one run, which compacts to one space.
                    // (The text's final line break, which stays, is such white space too.)
                    const std::size_t end = std::min(token.end, final_break);
                    if (end > i && token.spaces_and_breaks) {
                        // An inline tag right after it, the most common case, is asked
                        // for before the search that looks through items.
                        if (left == Look::block
                            || (!(token.end < n && inline_tag_at(token.end))
                                && right_look(token.end) == Look::block))
                            out.drop(i, end);
                        else if (end - i > 1 || t[i] != ' ')
                            out.replace(i, end, ' ');
                    } else {
                        compact_runs(t, i, token.end, final_break, out);
                    }
                }
                if (token.look != Look::through)
                    left = token.look;
                i = token.end;
            }
            return out.finish(n);
        }

    private:
        std::string_view t; // the input: from the reading place on, still unchanged
        std::size_t n;
        std::size_t final_break; // where the line break that ends the text starts, or n
        Output out;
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

        // The look of the first item from p on that is not looked through.
        Look right_look(std::size_t p)
        {
            if (p >= right_from && p <= right_at)
                return right;
            right_from = p;
            while (p < n) {
                // An inline element's tag shows by its name alone; its end does not matter.
                if (inline_tag_at(p)) {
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
        bool inline_tag_at(std::size_t p) const
        {
            if (t[p] != '<' || p + 2 >= n)
                return false;
            std::size_t j = p + 1 + (t[p + 1] == '/');
            if (!is_letter(t[j]))
                return false;
            const std::size_t start = j;
            while (j < n && !ends_name(t[j]))
                ++j;
            const Traits traits = traits_of(key_of(t.data() + start, j - start, n - start));
            return !traits.block && !traits.nothing && !traits.kept;
        }

        struct TagFacts {
            NameKey name;
            Traits traits;
            bool end_tag = false;
            bool may_hide = false; // a hidden attribute or a style that sets a display
        };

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
            facts.name = key_of(t.data() + name_start, j - name_start, n - name_start);
            facts.end_tag = t[i + 1] == '/';
            facts.traits = traits_of(facts.name);
            // Only a block element's attributes can make it look otherwise.
            const bool read_attributes = facts.traits.block;
            bool style = false; // whether the attribute being read is a style
            while (j < n) {
                const std::size_t stop = j;
                while (j < n && !in_tag[static_cast<unsigned char>(t[j])])
                    ++j;
                if (j > stop) { // an attribute name (or a stray "/")
                    if (read_attributes) {
                        const std::string_view attribute = t.substr(stop, j - stop);
                        if (equals_ignoring_ascii_case(attribute, "hidden"))
                            facts.may_hide = true;
                        style = equals_ignoring_ascii_case(attribute, "style");
                    }
                    continue;
                }
                const char c = t[j];
                if (c == '>')
                    return j + 1;
                if (c != '=') {
                    const std::size_t k = skip_white(j);
                    if (emit)
                        compact_in_tag(j, k);
                    j = k;
                    continue;
                }
                const auto [value, value_end] = value_after<emit>(j + 1);
                if (style && contains_ignoring_case(t.substr(value, value_end - value), "display"))
                    facts.may_hide = true;
                j = value_end;
                style = false;
            }
            return n;
        }

        // The value of an attribute after its "=" (j just after it), with the white space
        // before it compacted where `emit`: where it starts and where it ends. Quotes count
        // only at its start.
        template <bool emit> std::pair<std::size_t, std::size_t> value_after(std::size_t j)
        {
            const std::size_t k = skip_white(j);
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

        std::size_t skip_white(std::size_t j) const
        {
            while (j < n && is_white(t[j]))
                ++j;
            return j;
        }

        // Whether "<" + name or "</" + name, followed by what ends a name, stands at i.
        bool tag_named_at(std::size_t i, std::string_view name, bool closing) const
        {
            std::size_t j = i + 1 + (closing ? 1 : 0);
            if (j + name.size() > n || t[i] != '<' || (closing && t[i + 1] != '/'))
                return false;
            if (!equals_ignoring_ascii_case(t.substr(j, name.size()), name))
                return false;
            j += name.size();
            return j == n || ends_name(t[j]);
        }

        // The end of a block kept whole whose opening tag ends at `from`: just after the
        // closing tag of its own kind that closes the first opener, nesting counted; the end
        // of the text when there is none.
        std::size_t kept_block_end(std::size_t from, std::string_view name) const
        {
            if (equals_ignoring_ascii_case(name, "plaintext"))
                return n; // nothing ends it in a browser
            int depth = 1;
            for (std::size_t i = t.find('<', from); i != std::string_view::npos;
                 i = t.find('<', i + 1)) {
                if (tag_named_at(i, name, false)) {
                    ++depth;
                } else if (tag_named_at(i, name, true) && --depth == 0) {
                    const std::size_t close = t.find('>', i);
                    return close == std::string_view::npos ? n : close + 1;
                }
            }
            return n;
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
                    if (!facts.end_tag && traits.kept) {
                        const Look look = block ? (facts.may_hide ? Look::content : Look::block)
                            : traits.nothing    ? Look::through
                                                : Look::content;
                        return { Item::other, kept_block_end(end, elements::name_of(facts.name)),
                            look };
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
            const std::size_t end = walk
                ? compact_to_tag(t, t[i] == '<' ? i + 1 : i, final_break, out)
                : next_tag_start(t.data(), std::max(k, i + 1), n);
            return { Item::text, end, Look::content };
        }
    };

}

std::size_t compact_html(char *text, std::size_t n) { return HtmlPass(text, n).run(); }

}
