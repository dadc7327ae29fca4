// SPDX-License-Identifier: MIT
#include "safe_pass.h"

#include "element_tables.h"

#include <cstddef>
#include <vector>

namespace slimtag {

namespace {

    inline char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

    inline bool is_letter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

    // White space as the HTML parser knows it (CR included: it reads CR as a line end).
    inline bool is_white(char c)
    {
        return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
    }

    // What ends a tag name.
    inline bool ends_name(char c) { return is_white(c) || c == '/' || c == '>'; }

    bool equals_ignoring_case(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (lower(a[k]) != lower(b[k]))
                return false;
        return true;
    }

    template <std::size_t size>
    bool named_in(std::string_view name, const std::string_view (&table)[size])
    {
        for (std::string_view entry : table)
            if (equals_ignoring_case(name, entry))
                return true;
        return false;
    }

    bool contains_ignoring_case(std::string_view text, std::string_view word)
    {
        for (std::size_t k = 0; k + word.size() <= text.size(); ++k)
            if (equals_ignoring_case(text.substr(k, word.size()), word))
                return true;
        return false;
    }

    // How an item looks to the whitespace between tags beside it.
    enum class Look {
        block, // a block-level element's tag, or a block kept whole that is laid out as one
        content, // text, or anything else that is or may be inline
        through, // renders nothing (a comment, a hidden element, white space): looked through
        none, // the start or the end of the text
    };

    enum class Item { text, white, tag, kept };

    struct Token {
        Item item;
        std::size_t end;
        Look look;
    };

    class HtmlPass {
    public:
        explicit HtmlPass(std::string_view text)
            : t(text)
            , n(text.size())
            , final_break(final_break_of(text))
        {
        }

        std::string run()
        {
            out.reserve(n);
            Look left = Look::none;
            std::size_t i = 0;
            while (i < n) {
                const Token token = token_at(i);
                switch (token.item) {
                case Item::text:
                    compact_run(i, token.end);
                    break;
                case Item::white: {
                    const std::size_t mark = out.size();
                    compact_run(i, token.end);
                    // Only a single space, beside a block, goes: the browser drops it anyway.
                    // The text's final line break, which stays, may follow it.
                    const std::size_t tail = token.end == n ? n - final_break : 0;
                    if (out.size() == mark + 1 + tail && out[mark] == ' '
                        && (left == Look::block || right_look(token.end) == Look::block))
                        out.erase(mark, 1);
                    break;
                }
                case Item::tag:
                    scan_tag(i, nullptr, true);
                    break;
                case Item::kept:
                    out.append(t.substr(i, token.end - i));
                    break;
                }
                if (token.look != Look::through)
                    left = token.look;
                i = token.end;
            }
            return std::move(out);
        }

    private:
        std::string_view t;
        std::size_t n;
        std::size_t final_break; // where the line break that ends the text starts, or n
        std::string out;
        // The last right-hand look found, and how far it holds: every item before `right_at`
        // from the start of that search on is looked through.
        std::size_t right_from = 1, right_at = 0;
        Look right = Look::none;

        static std::size_t final_break_of(std::string_view text)
        {
            if (text.ends_with("\r\n"))
                return text.size() - 2;
            if (text.ends_with('\n'))
                return text.size() - 1;
            return text.size();
        }

        // The look of the first item from p on that is not looked through.
        Look right_look(std::size_t p)
        {
            if (p >= right_from && p <= right_at)
                return right;
            right_from = p;
            // Looking ahead changes no count; the walk reads the same tags again.
            counting = false;
            struct Restore {
                bool &flag;
                ~Restore() { flag = true; }
            } restore { counting };
            while (p < n) {
                const Token token = token_at(p);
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

        // Spaces and line breaks (CR LF or LF) from i to end as one space each run; everything
        // else, and the text's final line break, as it is.
        void compact_run(std::size_t i, std::size_t end)
        {
            while (i < end) {
                if (i >= final_break) {
                    out.append(t.substr(i, end - i));
                    return;
                }
                const char c = t[i];
                const bool breaks = c == '\n' || (c == '\r' && i + 1 < n && t[i + 1] == '\n');
                if (c != ' ' && !breaks) {
                    out += c;
                    ++i;
                    continue;
                }
                while (i < end && i < final_break) {
                    if (t[i] == ' ' || t[i] == '\n')
                        ++i;
                    else if (t[i] == '\r' && i + 1 < n && t[i + 1] == '\n')
                        i += 2;
                    else
                        break;
                }
                out += ' ';
            }
        }

        struct TagFacts {
            std::string_view name;
            bool end_tag = false;
            bool may_hide = false; // a hidden attribute or a style that sets a display
        };

        // The tag that starts at i ("<" and a letter, or "</" and a letter), to just after its
        // ">" (or the end of the text). Quotes count only around an attribute value. With
        // `emit`, the tag goes to the output, white space outside quotes compacted.
        std::size_t scan_tag(std::size_t i, TagFacts *facts, bool emit)
        {
            std::size_t j = i + 1;
            if (t[j] == '/')
                ++j;
            const std::size_t name_start = j;
            while (j < n && !ends_name(t[j]))
                ++j;
            if (facts) {
                facts->name = t.substr(name_start, j - name_start);
                facts->end_tag = t[i + 1] == '/';
            }
            if (emit)
                out.append(t.substr(i, j - i));
            std::string_view attribute; // the name of the attribute being read
            while (j < n) {
                const char c = t[j];
                if (c == '>') {
                    if (emit)
                        out += '>';
                    return j + 1;
                }
                if (is_white(c)) {
                    std::size_t k = j;
                    while (k < n && is_white(t[k]))
                        ++k;
                    if (emit)
                        compact_run(j, k);
                    j = k;
                    continue;
                }
                if (c == '=') {
                    if (emit)
                        out += '=';
                    ++j;
                    std::size_t k = j;
                    while (k < n && is_white(t[k]))
                        ++k;
                    if (emit)
                        compact_run(j, k);
                    j = k;
                    std::size_t value_end = j;
                    if (j < n && (t[j] == '"' || t[j] == '\'')) {
                        const std::size_t close = t.find(t[j], j + 1);
                        value_end = close == std::string_view::npos ? n : close + 1;
                    } else {
                        while (value_end < n && !is_white(t[value_end]) && t[value_end] != '>')
                            ++value_end;
                    }
                    if (facts && equals_ignoring_case(attribute, "style")
                        && contains_ignoring_case(t.substr(j, value_end - j), "display"))
                        facts->may_hide = true;
                    if (emit)
                        out.append(t.substr(j, value_end - j));
                    j = value_end;
                    attribute = {};
                    continue;
                }
                // An attribute name (or a stray "/").
                std::size_t k = j;
                while (k < n && !is_white(t[k]) && t[k] != '=' && t[k] != '>')
                    ++k;
                attribute = t.substr(j, k - j);
                if (facts && equals_ignoring_case(attribute, "hidden"))
                    facts->may_hide = true;
                if (emit)
                    out.append(attribute);
                j = k;
            }
            return n;
        }

        // Whether "<" + name or "</" + name, followed by what ends a name, stands at i.
        bool tag_named_at(std::size_t i, std::string_view name, bool closing) const
        {
            std::size_t j = i + 1 + (closing ? 1 : 0);
            if (j + name.size() > n || t[i] != '<' || (closing && t[i + 1] != '/'))
                return false;
            if (!equals_ignoring_case(t.substr(j, name.size()), name))
                return false;
            j += name.size();
            return j == n || ends_name(t[j]);
        }

        // The end of a block kept whole whose opening tag ends at `from`: just after the
        // closing tag of its own kind that closes the first opener, nesting counted; the end
        // of the text when there is none.
        std::size_t kept_block_end(std::size_t from, std::string_view name)
        {
            if (equals_ignoring_case(name, "plaintext"))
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

        // Block elements that may be hidden or shown inline, still open, innermost last, with
        // how many openers of the same name are open inside each.
        struct Hider {
            std::string_view name;
            int depth;
        };
        std::vector<Hider> hiders;
        // The main walk and a look ahead both read tags; only the walk keeps count.
        bool counting = true;

        // A block element's tag: inline, as far as its neighbours know, when the element may be
        // hidden or made inline; its closing tag takes after its opener.
        Look block_tag_look(const TagFacts &facts)
        {
            const bool same
                = !hiders.empty() && equals_ignoring_case(facts.name, hiders.back().name);
            if (!facts.end_tag) {
                if (facts.may_hide) {
                    if (counting)
                        hiders.push_back({ facts.name, 1 });
                    return Look::content;
                }
                if (same && counting)
                    ++hiders.back().depth;
                return Look::block;
            }
            if (!same)
                return Look::block;
            // The opener may be the one that hides, or one of the same name inside it.
            const bool closes_hider = hiders.back().depth == 1;
            if (counting && --hiders.back().depth == 0)
                hiders.pop_back();
            return closes_hider ? Look::content : Look::block;
        }

        Token token_at(std::size_t i)
        {
            if (t[i] == '<' && i + 1 < n) {
                const char next = t[i + 1];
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
                    return { Item::kept, end, Look::through };
                }
                if (next == '!' || next == '?') { // a doctype or another declaration
                    const std::size_t close = t.find('>', i);
                    return { Item::kept, close == std::string_view::npos ? n : close + 1,
                        Look::through };
                }
                if (is_letter(next) || (next == '/' && i + 2 < n && is_letter(t[i + 2]))) {
                    TagFacts facts;
                    const std::size_t end = scan_tag(i, &facts, false);
                    if (!facts.end_tag && named_in(facts.name, elements::protected_blocks)) {
                        const Look look = named_in(facts.name, elements::block_level)
                            ? (facts.may_hide ? Look::content : Look::block)
                            : named_in(facts.name, elements::rendering_nothing) ? Look::through
                                                                                : Look::content;
                        return { Item::kept, kept_block_end(end, facts.name), look };
                    }
                    Look look = Look::content;
                    if (named_in(facts.name, elements::block_level))
                        look = block_tag_look(facts);
                    else if (named_in(facts.name, elements::rendering_nothing))
                        look = Look::through;
                    return { Item::tag, end, look };
                }
            }
            // Text up to the next "<" (a "<" that opens no tag is text of its own).
            std::size_t end = t.find('<', i + 1);
            if (end == std::string_view::npos)
                end = n;
            bool white = true;
            for (std::size_t k = i; k < end && white; ++k)
                white = is_white(t[k]);
            return { white ? Item::white : Item::text, end, white ? Look::through : Look::content };
        }
    };

    // A style sheet: white space compacted outside strings and comments; a line break right
    // after a backslash stays, and so does the one that ends the text.
    std::string compact_style_sheet(std::string_view t)
    {
        const std::size_t n = t.size();
        const std::size_t final_break = t.ends_with("\r\n") ? n - 2 : t.ends_with('\n') ? n - 1 : n;
        std::string out;
        out.reserve(n);
        std::size_t i = 0;
        while (i < n) {
            const char c = t[i];
            if (i >= final_break) {
                out.append(t.substr(i));
                break;
            }
            if (c == '"' || c == '\'') {
                // To the closing quote; a backslash escapes the next character, and a line
                // break that is not escaped ends a string that was never closed.
                std::size_t k = i + 1;
                while (k < n && t[k] != c && t[k] != '\n') {
                    if (t[k] == '\\' && k + 1 < n)
                        ++k;
                    ++k;
                }
                k = k < n ? k + 1 : n;
                out.append(t.substr(i, k - i));
                i = k;
                continue;
            }
            if (c == '/' && i + 1 < n && t[i + 1] == '*') {
                const std::size_t close = t.find("*/", i + 2);
                const std::size_t k = close == std::string_view::npos ? n : close + 2;
                out.append(t.substr(i, k - i));
                i = k;
                continue;
            }
            if (c == '\\' && i + 1 < n) {
                // An escape: the next character as it is, a line break included.
                const std::size_t k = t.substr(i + 1, 2) == "\r\n" ? i + 3 : i + 2;
                out.append(t.substr(i, k - i));
                i = k;
                continue;
            }
            const bool breaks = c == '\n' || (c == '\r' && i + 1 < n && t[i + 1] == '\n');
            if (c != ' ' && !breaks) {
                out += c;
                ++i;
                continue;
            }
            while (i < final_break) {
                if (t[i] == ' ' || t[i] == '\n')
                    ++i;
                else if (t[i] == '\r' && i + 1 < n && t[i + 1] == '\n')
                    i += 2;
                else
                    break;
            }
            out += ' ';
        }
        return out;
    }

}

std::string compact_safely(std::string_view text, SafeKind kind)
{
    if (kind == SafeKind::css)
        return compact_style_sheet(text);
    return HtmlPass(text).run();
}

SafeKind safe_kind_of(std::string_view file_name)
{
    return file_name.size() >= 4
            && equals_ignoring_case(file_name.substr(file_name.size() - 4), ".css")
        ? SafeKind::css
        : SafeKind::html;
}

}
