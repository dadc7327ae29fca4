// SPDX-License-Identifier: MIT
#include "preview_style.h"

#include "common/core/ascii.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace stylarc {

namespace {

    using common::ascii_lowercase;

    bool css_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

    std::string_view trim(std::string_view text)
    {
        while (!text.empty() && css_space(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && css_space(text.back()))
            text.remove_suffix(1);
        return text;
    }

    bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
    bool beyond_ascii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

    // A CSS identifier without escapes: "Arial", "sans-serif", "-x-font", names beyond ASCII.
    bool identifier(std::string_view text)
    {
        std::string_view rest = text;
        if (!rest.empty() && rest.front() == '-')
            rest.remove_prefix(1);
        if (rest.empty()
            || !(ascii_letter(rest.front()) || rest.front() == '_' || rest.front() == '-'
                || beyond_ascii(rest.front())))
            return false;
        return std::all_of(rest.begin(), rest.end(), [](char c) {
            return ascii_letter(c) || ascii_digit(c) || c == '-' || c == '_' || beyond_ascii(c);
        });
    }

    // Where the first of the `wanted` characters stands that is outside quotes and, with
    // `brackets`, outside parentheses; npos when there is none.
    std::size_t find_outside(
        std::string_view text, std::string_view wanted, std::size_t from, bool brackets)
    {
        char quote = 0;
        int depth = 0;
        for (std::size_t i = from; i < text.size(); ++i) {
            char c = text[i];
            if (quote) {
                if (c == '\\')
                    ++i;
                else if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (brackets && c == '(') {
                ++depth;
            } else if (brackets && c == ')' && depth > 0) {
                --depth;
            } else if (depth == 0 && wanted.find(c) != std::string_view::npos) {
                return i;
            }
        }
        return std::string_view::npos;
    }

    // The pieces of a text split at each `separator` that stands outside quotes and brackets.
    std::vector<std::string_view> split_outside(std::string_view text, char separator)
    {
        std::vector<std::string_view> pieces;
        std::size_t start = 0;
        for (std::size_t at;
             (at = find_outside(text, { &separator, 1 }, start, true)) != std::string_view::npos;
             start = at + 1)
            pieces.push_back(text.substr(start, at - start));
        pieces.push_back(text.substr(start));
        return pieces;
    }

    // The value without a trailing "!important", which changes nothing for one rule alone.
    std::string_view without_important(std::string_view value)
    {
        std::size_t bang = value.rfind('!');
        if (bang == std::string_view::npos)
            return value;
        if (ascii_lowercase(trim(value.substr(bang + 1))) != "important")
            return value;
        return trim(value.substr(0, bang));
    }

    // A CSS number at the start of `text`: its value and its length; nothing when none is there.
    // A value past what a double holds is the largest one, a value too small for it zero.
    std::optional<std::pair<double, std::size_t>> leading_number(std::string_view text)
    {
        std::size_t i = 0;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        auto skip_digits = [&text](std::size_t at) {
            while (at < text.size() && ascii_digit(text[at]))
                ++at;
            return at;
        };
        const std::size_t integer_end = skip_digits(i);
        bool digits = integer_end > i;
        i = integer_end;
        if (i + 1 < text.size() && text[i] == '.' && ascii_digit(text[i + 1])) {
            i = skip_digits(i + 1);
            digits = true;
        }
        if (!digits)
            return std::nullopt;
        // An exponent only where digits follow the "e"; otherwise the "e" starts the unit (em).
        bool tiny_exponent = false;
        if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
            std::size_t j = i + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-'))
                ++j;
            if (j < text.size() && ascii_digit(text[j])) {
                tiny_exponent = text[i + 1] == '-';
                i = skip_digits(j);
            }
        }
        // from_chars reads no leading "+", and no locale changes its decimal point.
        const std::size_t from = text.front() == '+' ? 1 : 0;
        double value = 0;
        auto [end, error] = std::from_chars(text.data() + from, text.data() + i, value);
        if (error == std::errc::result_out_of_range)
            value = tiny_exponent ? 0.0 : std::numeric_limits<double>::max();
        else if (error != std::errc() || end != text.data() + i)
            return std::nullopt;
        if (text.front() == '-' && value > 0)
            value = -value;
        return std::pair { value, i };
    }

    // A length in CSS pixels, 96 to the inch, of a lower-case value: em and ex taken of `em`, a
    // percentage of `percent` where the property takes one. Nothing for a negative length or a
    // number other than zero without its unit; a length past what a double holds is the largest.
    std::optional<double> length_of(
        std::string_view lower, double em, std::optional<double> percent)
    {
        const std::pair<std::string_view, double> units[] { { "px", 1 }, { "pt", 96.0 / 72 },
            { "pc", 16 }, { "in", 96 }, { "cm", 96 / 2.54 }, { "mm", 96 / 25.4 },
            { "q", 96 / 101.6 }, { "em", em }, { "rem", page_font_pixels }, { "ex", em / 2 },
            { "ch", em / 2 } };
        auto number = leading_number(lower);
        if (!number || number->first < 0)
            return std::nullopt;
        std::string_view unit = lower.substr(number->second);
        if (unit.empty())
            return number->first == 0 ? std::optional<double>(0) : std::nullopt;
        std::optional<double> scale;
        if (unit == "%" && percent)
            scale = *percent / 100;
        for (const auto &[name, pixels] : units) {
            if (unit == name)
                scale = pixels;
        }
        if (!scale)
            return std::nullopt;
        return std::min(number->first * *scale, std::numeric_limits<double>::max());
    }

    std::optional<std::vector<bool>> text_decoration(std::string_view value)
    {
        static constexpr std::array<std::string_view, 4> lines { "underline", "overline",
            "line-through", "blink" };
        std::string lower = ascii_lowercase(value);
        if (lower == "none")
            return std::vector<bool>(lines.size(), false);
        std::vector<bool> set(lines.size(), false);
        std::string_view rest = lower;
        bool any = false;
        while (!(rest = trim(rest)).empty()) {
            std::size_t end = 0;
            while (end < rest.size() && !css_space(rest[end]))
                ++end;
            auto found = std::find(lines.begin(), lines.end(), rest.substr(0, end));
            if (found == lines.end() || set[found - lines.begin()])
                return std::nullopt;
            set[found - lines.begin()] = true;
            any = true;
            rest.remove_prefix(end);
        }
        if (!any)
            return std::nullopt;
        return set;
    }

    std::optional<TextAlign> text_align(std::string_view value)
    {
        static constexpr std::pair<std::string_view, TextAlign> keywords[] {
            { "left", TextAlign::Left }, { "start", TextAlign::Left },
            { "center", TextAlign::Center }, { "right", TextAlign::Right },
            { "end", TextAlign::Right }, { "justify", TextAlign::Justify }
        };
        std::string lower = ascii_lowercase(value);
        for (const auto &[keyword, align] : keywords) {
            if (lower == keyword)
                return align;
        }
        return std::nullopt;
    }

    // One to four lengths, as padding takes them: the missing sides copy the given ones.
    std::optional<std::array<double, 4>> box_sides(std::string_view value, double font_pixels)
    {
        std::vector<double> sides;
        std::string_view rest = value;
        while (!(rest = trim(rest)).empty()) {
            std::size_t end = 0;
            while (end < rest.size() && !css_space(rest[end]))
                ++end;
            auto pixels = length_pixels(rest.substr(0, end), font_pixels);
            if (!pixels || sides.size() == 4)
                return std::nullopt;
            sides.push_back(*pixels);
            rest.remove_prefix(end);
        }
        if (sides.empty())
            return std::nullopt;
        double top = sides[0];
        double right = sides.size() > 1 ? sides[1] : top;
        double bottom = sides.size() > 2 ? sides[2] : top;
        double left = sides.size() > 3 ? sides[3] : right;
        return std::array<double, 4> { top, right, bottom, left };
    }

    std::optional<std::string> border_style(std::string_view value)
    {
        static constexpr std::array<std::string_view, 10> styles { "none", "hidden", "dotted",
            "dashed", "solid", "double", "groove", "ridge", "inset", "outset" };
        std::string lower = ascii_lowercase(trim(value));
        if (std::find(styles.begin(), styles.end(), lower) == styles.end())
            return std::nullopt;
        return lower;
    }

    // The last values taken of the lengths that may be in em.
    struct Lengths {
        std::optional<std::string_view> border_width, border_radius, padding;
    };

    void apply(
        PreviewStyle &style, Lengths &lengths, std::string_view property, std::string_view value)
    {
        if (property == "font-family") {
            if (auto families = font_families(value))
                style.families = std::move(*families);
        } else if (property == "font-size") {
            if (auto pixels = font_pixels(value)) {
                style.pixel_size = *pixels;
                style.size_given = true;
            }
        } else if (property == "color" || property == "background-color") {
            bool text = property == "color";
            std::optional<CssColor> &color = text ? style.color : style.background_color;
            std::string &unknown = text ? style.unknown_color : style.unknown_background;
            if (auto read = css_color(value)) {
                color = *read;
                unknown.clear();
            } else {
                unknown = std::string(value);
            }
        } else if (property == "text-decoration") {
            if (auto lines = text_decoration(value)) {
                style.underline = (*lines)[0];
                style.overline = (*lines)[1];
                style.line_through = (*lines)[2];
                style.decoration_given = true;
            }
        } else if (property == "text-align") {
            if (auto align = text_align(value)) {
                style.align = *align;
                style.align_given = true;
            }
        } else if (property == "font-weight") {
            if (auto weight = font_weight(value)) {
                style.weight = *weight;
                style.weight_given = true;
            }
        } else if (property == "border-width") {
            // Read once the element's size is known, which a later font-size may set.
            std::string lower = ascii_lowercase(value);
            if (lower == "thin" || lower == "medium" || lower == "thick" || length_pixels(value, 1))
                lengths.border_width = value;
        } else if (property == "border-style") {
            if (auto line = border_style(value))
                style.border_style = std::move(*line);
        } else if (property == "border-color") {
            if (auto color = css_color(value))
                style.border_color = std::move(*color);
        } else if (property == "border-radius") {
            if (length_pixels(value, 1))
                lengths.border_radius = value;
        } else if (property == "padding") {
            if (box_sides(value, 1))
                lengths.padding = value;
        }
    }

}

std::optional<std::vector<std::string>> font_families(std::string_view value)
{
    static constexpr std::array<std::string_view, 6> generic { "serif", "sans-serif", "monospace",
        "cursive", "fantasy", "system-ui" };
    std::vector<std::string> families;
    for (std::string_view item : split_outside(value, ',')) {
        item = trim(item);
        if (item.size() >= 2 && (item.front() == '"' || item.front() == '\'')
            && item.back() == item.front()) {
            families.emplace_back(item.substr(1, item.size() - 2));
            continue;
        }
        // Unquoted: identifiers, any run of white space between them read as one space.
        std::string name;
        std::string_view rest = item;
        while (!(rest = trim(rest)).empty()) {
            std::size_t end = 0;
            while (end < rest.size() && !css_space(rest[end]))
                ++end;
            if (!identifier(rest.substr(0, end)))
                return std::nullopt;
            if (!name.empty())
                name += ' ';
            name += rest.substr(0, end);
            rest.remove_prefix(end);
        }
        if (name.empty())
            return std::nullopt;
        std::string lower = ascii_lowercase(name);
        if (std::find(generic.begin(), generic.end(), lower) != generic.end())
            name = lower;
        families.push_back(std::move(name));
    }
    return families;
}

std::optional<double> font_pixels(std::string_view value)
{
    static constexpr std::pair<std::string_view, double> keywords[] { { "xx-small", 9 },
        { "x-small", 10 }, { "small", 13 }, { "medium", 16 }, { "large", 18 }, { "x-large", 24 },
        { "xx-large", 32 }, { "xxx-large", 48 } };
    std::string lower = ascii_lowercase(value);
    for (const auto &[keyword, pixels] : keywords) {
        if (lower == keyword)
            return pixels;
    }
    // The relative units are taken of the page's own text.
    return length_of(lower, page_font_pixels, page_font_pixels);
}

std::optional<CssColor> css_color(std::string_view value)
{
    return common::css::parse_color(value);
}

std::optional<int> font_weight(std::string_view value)
{
    std::string lower = ascii_lowercase(value);
    if (lower == "normal")
        return 400;
    if (lower == "bold" || lower == "bolder")
        return 700;
    if (lower == "lighter")
        return 100;
    auto number = leading_number(lower);
    if (!number || number->second != lower.size() || number->first < 1 || number->first > 1000)
        return std::nullopt;
    return static_cast<int>(std::lround(number->first));
}

std::optional<double> length_pixels(std::string_view value, double font_pixels)
{
    return length_of(ascii_lowercase(value), font_pixels, std::nullopt);
}

PreviewStyle preview_style(std::string_view rule, double element_pixels)
{
    PreviewStyle style;
    Lengths lengths;
    std::size_t open = find_outside(rule, "{", 0, false);
    if (open == std::string_view::npos)
        return style;
    std::size_t close = find_outside(rule, "}", open + 1, false);
    std::string_view block
        = rule.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    for (std::string_view declaration : split_outside(block, ';')) {
        std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string_view name = trim(declaration.substr(0, colon));
        if (!identifier(name))
            continue;
        apply(style, lengths, ascii_lowercase(name),
            without_important(trim(declaration.substr(colon + 1))));
    }
    const double em = style.size_given ? style.pixel_size : element_pixels;
    if (lengths.border_width) {
        static constexpr std::pair<std::string_view, double> keywords[] { { "thin", 1 },
            { "medium", 3 }, { "thick", 5 } };
        std::string lower = ascii_lowercase(*lengths.border_width);
        for (const auto &[keyword, pixels] : keywords) {
            if (lower == keyword)
                style.border_width = pixels;
        }
        if (auto pixels = length_pixels(*lengths.border_width, em))
            style.border_width = *pixels;
    }
    if (lengths.border_radius)
        style.border_radius = length_pixels(*lengths.border_radius, em).value_or(0);
    if (lengths.padding)
        style.padding = box_sides(*lengths.padding, em).value_or(std::array<double, 4> {});
    return style;
}

}
