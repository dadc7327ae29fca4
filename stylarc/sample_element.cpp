// SPDX-License-Identifier: MIT
#include "sample_element.h"

#include "common/core/ascii.h"

#include <algorithm>
#include <array>
#include <vector>

namespace stylarc {

namespace {

    // What the HTML standard's rendering section gives each element by default, for the
    // properties the preview shows.
    enum Trait : unsigned {
        block = 1,
        bold = 2,
        italic = 4,
        monospace = 8,
        underline = 16,
        line_through = 32,
        link = 64,
        centered = 128,
        marked = 256,
    };

    struct Default {
        std::string_view tag;
        unsigned traits;
        double size_scale;
    };

    constexpr Default defaults[] = {
        { "a", underline | link, 1 },
        { "address", block | italic, 1 },
        { "article", block, 1 },
        { "aside", block, 1 },
        { "b", bold, 1 },
        { "big", 0, 1.2 },
        { "blockquote", block, 1 },
        { "body", block, 1 },
        { "caption", block | centered, 1 },
        { "center", block | centered, 1 },
        { "cite", italic, 1 },
        { "code", monospace, 1 },
        { "dd", block, 1 },
        { "del", line_through, 1 },
        { "details", block, 1 },
        { "dfn", italic, 1 },
        { "dialog", block, 1 },
        { "dir", block, 1 },
        { "div", block, 1 },
        { "dl", block, 1 },
        { "dt", block, 1 },
        { "em", italic, 1 },
        { "fieldset", block, 1 },
        { "figcaption", block, 1 },
        { "figure", block, 1 },
        { "footer", block, 1 },
        { "form", block, 1 },
        { "h1", block | bold, 2 },
        { "h2", block | bold, 1.5 },
        { "h3", block | bold, 1.17 },
        { "h4", block | bold, 1 },
        { "h5", block | bold, 0.83 },
        { "h6", block | bold, 0.67 },
        { "header", block, 1 },
        { "hgroup", block, 1 },
        { "html", block, 1 },
        { "i", italic, 1 },
        { "ins", underline, 1 },
        { "kbd", monospace, 1 },
        { "legend", block, 1 },
        { "li", block, 1 },
        { "listing", block | monospace, 1 },
        { "main", block, 1 },
        { "mark", marked, 1 },
        { "menu", block, 1 },
        { "nav", block, 1 },
        { "ol", block, 1 },
        { "p", block, 1 },
        { "plaintext", block | monospace, 1 },
        { "pre", block | monospace, 1 },
        { "s", line_through, 1 },
        { "samp", monospace, 1 },
        { "search", block, 1 },
        { "section", block, 1 },
        { "small", 0, 5.0 / 6 },
        { "strike", line_through, 1 },
        { "strong", bold, 1 },
        { "summary", block, 1 },
        { "table", block, 1 },
        { "td", block, 1 },
        { "th", block | bold | centered, 1 },
        { "tt", monospace, 1 },
        { "u", underline, 1 },
        { "ul", block, 1 },
        { "var", italic, 1 },
        { "xmp", block | monospace, 1 },
    };

    bool name_char(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
    }

    // One compound selector of the chain, as the sample needs it.
    struct Compound {
        std::string tag;
        std::vector<std::string> classes;
        std::string id;
        bool sibling_before = false; // reached through + or ~: a sibling comes first
    };

    std::string name_at(std::string_view text, std::size_t &at)
    {
        std::size_t start = at;
        while (at < text.size() && name_char(text[at]))
            ++at;
        return std::string(text.substr(start, at - start));
    }

    // Skips a bracket or parenthesis group, quotes inside it included.
    void skip_group(std::string_view text, std::size_t &at, char open, char close)
    {
        int depth = 0;
        char quote = 0;
        for (; at < text.size(); ++at) {
            char c = text[at];
            if (quote) {
                if (c == '\\')
                    ++at;
                else if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == open) {
                ++depth;
            } else if (c == close && --depth == 0) {
                ++at;
                return;
            }
        }
    }

    std::vector<Compound> chain_of(std::string_view selector)
    {
        std::vector<Compound> chain(1);
        bool sibling = false;
        std::size_t at = 0;
        auto next = [&] {
            if (!chain.back().tag.empty() || !chain.back().classes.empty()
                || !chain.back().id.empty())
                chain.emplace_back();
            chain.back().sibling_before = sibling;
            sibling = false;
        };
        while (at < selector.size()) {
            char c = selector[at];
            if (c == ',')
                break; // the first selector of a list
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '+'
                || c == '~') {
                if (c == '+' || c == '~')
                    sibling = true;
                ++at;
                std::size_t after = at;
                while (after < selector.size()
                    && std::string_view(" \t\r\n>+~").find(selector[after])
                        != std::string_view::npos) {
                    if (selector[after] == '+' || selector[after] == '~')
                        sibling = true;
                    ++after;
                }
                at = after;
                if (at < selector.size() && selector[at] != ',')
                    next();
            } else if (c == '.') {
                ++at;
                chain.back().classes.push_back(name_at(selector, at));
            } else if (c == '#') {
                ++at;
                chain.back().id = name_at(selector, at);
            } else if (c == '[') {
                skip_group(selector, at, '[', ']');
            } else if (c == ':') {
                while (at < selector.size() && selector[at] == ':')
                    ++at;
                name_at(selector, at);
                if (at < selector.size() && selector[at] == '(')
                    skip_group(selector, at, '(', ')');
            } else if (c == '*') {
                ++at;
            } else if (name_char(c)) {
                chain.back().tag = common::ascii_lowercase(name_at(selector, at));
            } else {
                ++at; // a character no selector holds: passed over
            }
        }
        for (Compound &compound : chain)
            if (compound.tag.empty())
                compound.tag = "div";
        return chain;
    }

    std::string escaped(std::string_view text)
    {
        std::string out;
        for (char c : text) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
            }
        }
        return out;
    }

    std::string open_tag(const Compound &compound)
    {
        std::string tag = "<" + compound.tag;
        if (!compound.id.empty())
            tag += " id=\"" + escaped(compound.id) + "\"";
        if (!compound.classes.empty()) {
            std::string classes;
            for (const std::string &name : compound.classes)
                classes += (classes.empty() ? "" : " ") + name;
            tag += " class=\"" + escaped(classes) + "\"";
        }
        if (compound.tag == "a")
            tag += " href=\"#\"";
        return tag + ">";
    }

    constexpr std::string_view void_elements[] = { "area", "base", "br", "col", "embed", "hr",
        "img", "input", "link", "meta", "source", "track", "wbr" };

    bool is_void(std::string_view tag)
    {
        return std::find(std::begin(void_elements), std::end(void_elements), tag)
            != std::end(void_elements);
    }

    // The parents a page's parser insists on: a cell outside a table is dropped.
    std::pair<std::string, std::string> needed_parents(std::string_view tag)
    {
        if (tag == "td" || tag == "th")
            return { "<table><tr>", "</tr></table>" };
        if (tag == "tr")
            return { "<table>", "</table>" };
        if (tag == "li")
            return { "<ul>", "</ul>" };
        if (tag == "dt" || tag == "dd")
            return { "<dl>", "</dl>" };
        return {};
    }

}

ElementLook element_look(std::string_view selector)
{
    ElementLook look;
    look.tag = chain_of(selector).back().tag;
    auto found = std::find_if(std::begin(defaults), std::end(defaults),
        [&](const Default &d) { return d.tag == look.tag; });
    if (found == std::end(defaults))
        return look;
    unsigned t = found->traits;
    look.block = t & block;
    look.bold = t & bold;
    look.italic = t & italic;
    look.monospace = t & monospace;
    look.underline = t & underline;
    look.line_through = t & line_through;
    look.centered = t & centered;
    look.size_scale = found->size_scale;
    if (t & link)
        look.color = common::css::Color { false, 0, 0, 0xEE, 1 };
    if (t & marked) {
        look.color = common::css::Color { false, 0, 0, 0, 1 };
        look.background = common::css::Color { false, 255, 255, 0, 1 };
    }
    return look;
}

std::string sample_page(std::string_view rules, std::string_view selector, std::string_view text)
{
    // "</" would end the style element early; in CSS "<\/" is the same two characters.
    std::string sheet;
    for (std::size_t k = 0; k < rules.size(); ++k) {
        sheet += rules[k];
        if (rules[k] == '<' && k + 1 < rules.size() && rules[k + 1] == '/')
            sheet += '\\';
    }
    std::vector<Compound> chain = chain_of(selector);
    auto [before, after] = needed_parents(chain.front().tag);
    std::string body = before;
    std::string closing;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const Compound &compound = chain[k];
        std::string close = is_void(compound.tag) ? "" : "</" + compound.tag + ">";
        body += open_tag(compound);
        if (k + 1 == chain.size())
            body += escaped(text) + close;
        else if (chain[k + 1].sibling_before)
            body += close; // "h1 + p": an h1 before the p, not around it
        else
            closing.insert(0, close);
    }
    body += closing + after;
    return "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
           "<title>Style preview</title>\r\n<style>\r\n"
        + sheet + "\r\n</style>\r\n</head>\r\n<body>\r\n" + body + "\r\n</body>\r\n</html>\r\n";
}

}
