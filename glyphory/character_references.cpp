// SPDX-License-Identifier: MIT
#include "character_references.h"

#include "common/core/utf8.h"

#include <algorithm>
#include <iterator>

namespace glyphory {

namespace {

    // Static data: nothing is built at start; a name is found by binary search.
    constexpr NamedReference table[] = {
#include "named_references.inc"
    };
    static_assert(std::size(table) == 2231, "the standard's list has 2,231 forms");
    static_assert(std::ranges::is_sorted(table, {}, &NamedReference::name),
        "the lookup needs the rows in byte order of their names");

    // No name of the list is longer, its ";" included.
    constexpr std::size_t longest_name = 33;

    // What 0x80 to 0x9F meant on old Windows pages; five of them stand for themselves.
    constexpr char32_t windows_1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
    };

    bool is_ascii_alphanumeric(char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    bool is_ascii_white_space(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
    }

    int digit_value(char c, bool hexadecimal)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (hexadecimal && c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (hexadecimal && c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Spaces that a browser keeps as they stand but Qt's layout collapses into one plain space.
    bool is_wide_space(char32_t c)
    {
        return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F
            || c == 0x3000;
    }

    // Text for the renderer: markup characters escaped, wide spaces kept in a span of their own.
    class Output {
    public:
        void character(char32_t c)
        {
            // Qt draws a soft hyphen as "-" wherever a line ends at it, even where no word goes
            // on after it; a browser shows it only where a word is broken. One that no word
            // character follows before white space or the end is left out; markup between
            // does not count.
            if (c == soft_hyphen) {
                soft_hyphen_pending = true;
                return;
            }
            if (soft_hyphen_pending) {
                soft_hyphen_pending = false;
                if (!(c < 0x80 && is_ascii_white_space(char(c))))
                    character_now(soft_hyphen);
            }
            character_now(c);
        }
        void bytes(std::string_view raw)
        {
            close_span();
            text += raw;
        }
        std::string finish()
        {
            close_span();
            return std::move(text);
        }

    private:
        static constexpr char32_t soft_hyphen = 0xAD;

        void character_now(char32_t c)
        {
            bool wide = is_wide_space(c);
            if (wide != in_span) {
                text += wide ? "<span style=\"white-space:pre-wrap\">" : "</span>";
                in_span = wide;
            }
            switch (c) {
            case '<':
                text += "&lt;";
                break;
            case '>':
                text += "&gt;";
                break;
            case '&':
                text += "&amp;";
                break;
            default:
                common::utf8::append(text, c);
            }
        }

        void close_span()
        {
            if (in_span)
                text += "</span>";
            in_span = false;
        }

        std::string text;
        bool in_span = false;
        bool soft_hyphen_pending = false;
    };

    // The end of a tag whose name starts at `from`: the byte after its ">", where a ">" inside a
    // quoted attribute value does not count. The end of the text when it never closes.
    std::size_t tag_end(std::string_view html, std::size_t from)
    {
        for (std::size_t j = from; j < html.size(); ++j) {
            if (html[j] == '>')
                return j + 1;
            if (html[j] != '=')
                continue;
            std::size_t k = j + 1;
            while (k < html.size() && is_ascii_white_space(html[k]))
                ++k;
            if (k < html.size() && (html[k] == '"' || html[k] == '\'')) {
                std::size_t close = html.find(html[k], k + 1);
                if (close == std::string_view::npos)
                    return html.size();
                j = close;
            }
        }
        return html.size();
    }

    std::size_t through(std::string_view html, std::string_view end, std::size_t from)
    {
        std::size_t found = html.find(end, from);
        return found == std::string_view::npos ? html.size() : found + end.size();
    }

    // The end of the markup that starts with the "<" at `at`; nothing when that "<" is text.
    std::optional<std::size_t> markup_end(std::string_view html, std::size_t at)
    {
        if (at + 1 >= html.size())
            return std::nullopt;
        char next = html[at + 1];
        if (is_ascii_letter(next))
            return tag_end(html, at + 1);
        if (next == '!') {
            if (html.substr(at, 4) != "<!--")
                return through(html, ">", at + 2);
            // "<!-->" and "<!--->" are comments closed at once.
            if (html.substr(at + 4, 1) == ">")
                return at + 5;
            if (html.substr(at + 4, 2) == "->")
                return at + 6;
            return through(html, "-->", at + 4);
        }
        if (next == '?')
            return through(html, ">", at + 2);
        if (next == '/') {
            if (at + 2 >= html.size())
                return std::nullopt;
            if (is_ascii_letter(html[at + 2]))
                return tag_end(html, at + 2);
            return through(html, ">", at + 2);
        }
        return std::nullopt;
    }

    std::string ascii_lowercase(std::string_view text)
    {
        std::string out(text);
        for (char &c : out) {
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        }
        return out;
    }

    // For a start tag of script or style: where its contents end (at the "<" of the closing tag,
    // or the end of the text); their text is no page text, and references in it stay.
    std::optional<std::size_t> raw_text_end(
        std::string_view html, std::size_t tag_start, std::size_t tag_stop)
    {
        if (!is_ascii_letter(html[tag_start + 1]))
            return std::nullopt;
        std::size_t name_end = tag_start + 1;
        while (name_end < tag_stop && is_ascii_alphanumeric(html[name_end]))
            ++name_end;
        std::string name = ascii_lowercase(html.substr(tag_start + 1, name_end - tag_start - 1));
        if (name != "script" && name != "style")
            return std::nullopt;
        std::string rest = ascii_lowercase(html.substr(tag_stop));
        std::size_t close = rest.find("</" + name);
        return close == std::string::npos ? html.size() : tag_stop + close;
    }

}

std::span<const NamedReference> named_references() { return table; }

const NamedReference *find_named_reference(std::string_view name)
{
    const auto *found = std::ranges::lower_bound(table, name, {}, &NamedReference::name);
    if (found == std::end(table) || found->name != name)
        return nullptr;
    return found;
}

char32_t numeric_reference_character(std::uint64_t value)
{
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    if (value >= 0x80 && value <= 0x9F)
        return windows_1252[value - 0x80];
    return char32_t(value);
}

std::optional<Reference> match_reference(std::string_view text)
{
    if (text.size() < 2 || text[0] != '&')
        return std::nullopt;
    if (text[1] == '#') {
        std::size_t k = 2;
        bool hexadecimal = k < text.size() && (text[k] == 'x' || text[k] == 'X');
        if (hexadecimal)
            ++k;
        std::size_t digits = k;
        std::uint64_t value = 0;
        for (int d; k < text.size() && (d = digit_value(text[k], hexadecimal)) >= 0; ++k)
            // Past the last code point the value only has to stay too large.
            value = std::min<std::uint64_t>(value * (hexadecimal ? 16 : 10) + d, 0x110000);
        // "&#" and "&#x" without a digit are text.
        if (k == digits)
            return std::nullopt;
        if (k < text.size() && text[k] == ';')
            ++k;
        return Reference { k, numeric_reference_character(value), 0 };
    }
    std::size_t run_end = 1;
    while (run_end < text.size() && is_ascii_alphanumeric(text[run_end]))
        ++run_end;
    std::size_t run = run_end - 1;
    if (run == 0)
        return std::nullopt;
    // The longest name that matches: a name with its ";" takes the whole run of letters and
    // digits; otherwise the longest of the old names that stand without it, which may be
    // followed by more letters ("&notit;" is "¬" and "it;").
    if (run_end < text.size() && text[run_end] == ';' && run < longest_name) {
        if (const NamedReference *found = find_named_reference(text.substr(1, run + 1)))
            return Reference { run + 2, found->first, found->second };
    }
    for (std::size_t length = std::min(run, longest_name); length > 0; --length) {
        if (const NamedReference *found = find_named_reference(text.substr(1, length)))
            return Reference { length + 1, found->first, found->second };
    }
    return std::nullopt;
}

std::string resolve_references(std::string_view html)
{
    Output out;
    std::size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '&') {
            if (std::optional<Reference> reference = match_reference(html.substr(i))) {
                out.character(reference->first);
                if (reference->second)
                    out.character(reference->second);
                i += reference->length;
            } else {
                out.character('&');
                ++i;
            }
        } else if (c == '<') {
            std::optional<std::size_t> end = markup_end(html, i);
            if (!end) {
                out.character('<');
                ++i;
                continue;
            }
            out.bytes(html.substr(i, *end - i));
            if (std::optional<std::size_t> contents_end = raw_text_end(html, i, *end)) {
                out.bytes(html.substr(*end, *contents_end - *end));
                i = *contents_end;
            } else {
                i = *end;
            }
        } else if (c == '\0') {
            // A browser drops NUL characters from page text.
            ++i;
        } else {
            std::size_t start = i;
            char32_t character = common::utf8::next(html, i);
            // Bytes that are no character pass on as they are.
            if (character == common::utf8::invalid)
                out.bytes(html.substr(start, i - start));
            else
                out.character(character);
        }
    }
    return out.finish();
}

}
