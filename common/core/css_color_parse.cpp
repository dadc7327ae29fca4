// SPDX-License-Identifier: MIT
// The parser of colour values: names, hex codes and the colour functions.
#include "css_color.h"

#include "ascii.h"
#include "css_color_internal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace common::css {

using namespace detail;

namespace {

    // The parts of a colour function's argument list.
    struct Token {
        enum class Kind { number, percentage, dimension, none, comma, slash } kind;
        double value = 0;
        std::string unit; // a dimension's unit, lower case
    };

    bool is_digit(char c) { return c >= '0' && c <= '9'; }
    bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
    bool is_name_char(char c)
    {
        return is_letter(c) || is_digit(c) || c == '-' || c == '_'
            || static_cast<unsigned char>(c) >= 0x80;
    }

    // A CSS number at the start of text: [+-] digits [. digits] [e [+-] digits], or [+-] .
    // digits.
    std::optional<double> take_number(std::string_view &text)
    {
        std::size_t at = 0;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        std::size_t start = at;
        while (at < text.size() && is_digit(text[at]))
            ++at;
        bool whole = at > start;
        if (at + 1 < text.size() && text[at] == '.' && is_digit(text[at + 1])) {
            at += 2;
            while (at < text.size() && is_digit(text[at]))
                ++at;
        } else if (!whole)
            return std::nullopt;
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            std::size_t e = at + 1;
            if (e < text.size() && (text[e] == '+' || text[e] == '-'))
                ++e;
            if (e < text.size() && is_digit(text[e])) {
                at = e;
                while (at < text.size() && is_digit(text[at]))
                    ++at;
            }
        }
        double value = 0;
        std::string digits(text.substr(start, at - start));
        if (digits.front() == '.')
            digits.insert(digits.begin(), '0');
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc::result_out_of_range)
            value = std::numeric_limits<double>::max();
        else if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        text.remove_prefix(at);
        return negative ? -value : value;
    }

    std::optional<std::vector<Token>> tokens_of(std::string_view text)
    {
        std::vector<Token> tokens;
        while (true) {
            while (!text.empty() && is_space(text.front()))
                text.remove_prefix(1);
            if (text.empty())
                return tokens;
            char c = text.front();
            if (c == ',' || c == '/') {
                tokens.push_back({ c == ',' ? Token::Kind::comma : Token::Kind::slash, 0, {} });
                text.remove_prefix(1);
            } else if (std::optional<double> number = take_number(text)) {
                Token token { Token::Kind::number, *number, {} };
                if (!text.empty() && text.front() == '%') {
                    token.kind = Token::Kind::percentage;
                    text.remove_prefix(1);
                } else if (!text.empty() && (is_letter(text.front()) || text.front() == '_')) {
                    token.kind = Token::Kind::dimension;
                    while (!text.empty() && is_name_char(text.front())) {
                        token.unit += ascii_lower(text.front());
                        text.remove_prefix(1);
                    }
                }
                tokens.push_back(std::move(token));
            } else {
                std::string word;
                while (!text.empty() && is_name_char(text.front())) {
                    word += ascii_lower(text.front());
                    text.remove_prefix(1);
                }
                if (word != "none")
                    return std::nullopt; // calc(), var() and the like are beyond this reader
                tokens.push_back({ Token::Kind::none, 0, {} });
            }
            // A value ends at white space, a comma or a slash; a separator may touch anything.
            bool value = tokens.back().kind != Token::Kind::comma
                && tokens.back().kind != Token::Kind::slash;
            if (value && !text.empty() && !is_space(text.front()) && text.front() != ','
                && text.front() != '/')
                return std::nullopt;
        }
    }

    // The arguments: three channels and an optional alpha, in the comma syntax (none not
    // allowed, every separator a comma) or the space syntax (alpha after a slash).
    struct Arguments {
        std::array<Token, 3> channels;
        std::optional<Token> alpha;
        bool legacy = false;
    };

    std::optional<Arguments> arguments_of(const std::vector<Token> &tokens)
    {
        auto is_value = [](const Token &t) {
            return t.kind != Token::Kind::comma && t.kind != Token::Kind::slash;
        };
        Arguments arguments;
        if (tokens.size() >= 2 && tokens[1].kind == Token::Kind::comma) {
            arguments.legacy = true;
            if (tokens.size() != 5 && tokens.size() != 7)
                return std::nullopt;
            for (std::size_t k = 0; k < tokens.size(); ++k) {
                bool comma = k % 2 == 1;
                if (comma != (tokens[k].kind == Token::Kind::comma)
                    || (!comma && (!is_value(tokens[k]) || tokens[k].kind == Token::Kind::none)))
                    return std::nullopt;
            }
            arguments.channels = { tokens[0], tokens[2], tokens[4] };
            if (tokens.size() == 7)
                arguments.alpha = tokens[6];
            return arguments;
        }
        if (tokens.size() != 3 && tokens.size() != 5)
            return std::nullopt;
        for (std::size_t k = 0; k < 3; ++k)
            if (!is_value(tokens[k]))
                return std::nullopt;
        arguments.channels = { tokens[0], tokens[1], tokens[2] };
        if (tokens.size() == 5) {
            if (tokens[3].kind != Token::Kind::slash || !is_value(tokens[4]))
                return std::nullopt;
            arguments.alpha = tokens[4];
        }
        return arguments;
    }

    // A number, or a percentage scaled so that 100% is full; none is 0.
    std::optional<double> amount(const Token &t, double full)
    {
        switch (t.kind) {
        case Token::Kind::number:
            return t.value;
        case Token::Kind::percentage:
            return t.value / 100 * full;
        case Token::Kind::none:
            return 0;
        default:
            return std::nullopt;
        }
    }

    std::optional<double> hue_of(const Token &t)
    {
        if (t.kind == Token::Kind::number || t.kind == Token::Kind::none)
            return t.value;
        if (t.kind != Token::Kind::dimension)
            return std::nullopt;
        if (t.unit == "deg")
            return t.value;
        if (t.unit == "grad")
            return t.value * 0.9;
        if (t.unit == "rad")
            return t.value * 180 / pi;
        if (t.unit == "turn")
            return t.value * 360;
        return std::nullopt;
    }

    std::optional<Color> with_alpha(Srgb srgb, const std::optional<Token> &alpha)
    {
        Color color { false, channel_8bit(srgb.red), channel_8bit(srgb.green),
            channel_8bit(srgb.blue), 1 };
        if (alpha) {
            std::optional<double> a = amount(*alpha, 1);
            if (!a)
                return std::nullopt;
            color.alpha = std::clamp(*a, 0.0, 1.0);
        }
        return color;
    }

    std::optional<Color> rgb_function(const Arguments &args)
    {
        double channel[3];
        for (int k = 0; k < 3; ++k) {
            const Token &t = args.channels[k];
            // The comma syntax takes three numbers or three percentages, never a mixture.
            if (args.legacy && t.kind != args.channels[0].kind)
                return std::nullopt;
            std::optional<double> value = amount(t, 255);
            if (!value)
                return std::nullopt;
            channel[k] = *value / 255;
        }
        return with_alpha({ channel[0], channel[1], channel[2] }, args.alpha);
    }

    // hsl() and hwb(): a hue and two amounts, percentages or (in the space syntax) numbers of
    // 100.
    std::optional<Color> hue_function(const Arguments &args, bool whiteness_blackness)
    {
        std::optional<double> hue = hue_of(args.channels[0]);
        if (!hue)
            return std::nullopt;
        double part[2];
        for (int k = 0; k < 2; ++k) {
            const Token &t = args.channels[k + 1];
            if (args.legacy && t.kind != Token::Kind::percentage)
                return std::nullopt;
            std::optional<double> value = amount(t, 100);
            if (!value)
                return std::nullopt;
            part[k] = std::clamp(*value / 100, 0.0, 1.0);
        }
        if (whiteness_blackness)
            return with_alpha(hwb_to_srgb(*hue, part[0], part[1]), args.alpha);
        return with_alpha(hsl_to_srgb(*hue, part[0], part[1]), args.alpha);
    }

    // lab(), lch(), oklab(), oklch(): space syntax only; full is what 100% stands for in each.
    std::optional<Color> lab_function(const Arguments &args, bool ok, bool polar)
    {
        if (args.legacy)
            return std::nullopt;
        std::optional<double> lightness = amount(args.channels[0], ok ? 1 : 100);
        std::optional<double> second = amount(args.channels[1], ok ? 0.4 : polar ? 150 : 125);
        std::optional<double> third
            = polar ? hue_of(args.channels[2]) : amount(args.channels[2], ok ? 0.4 : 125);
        if (!lightness || !second || !third)
            return std::nullopt;
        double l = std::clamp(*lightness, 0.0, ok ? 1.0 : 100.0);
        double s = polar ? std::max(*second, 0.0) : *second;
        // What the page shows is Chromium's conversion, a step away from CSS Color 4's at
        // times: its matrices, measured.
        double x = s, y = *third;
        if (polar) {
            x = s * std::cos(*third * pi / 180);
            y = s * std::sin(*third * pi / 180);
        }
        Srgb srgb = ok ? encoded(oklab_to_linear(l, x, y, lms_to_srgb_chromium))
                       : encoded(times(d50_to_srgb_chromium, lab_to_xyz_d50(l, x, y)));
        return with_alpha(srgb, args.alpha);
    }

    std::optional<Color> hex_color(std::string_view digits)
    {
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
            return std::nullopt;
        int value[8];
        for (std::size_t k = 0; k < digits.size(); ++k) {
            char c = ascii_lower(digits[k]);
            if (is_digit(c))
                value[k] = c - '0';
            else if (c >= 'a' && c <= 'f')
                value[k] = c - 'a' + 10;
            else
                return std::nullopt;
        }
        int channel[4] = { 0, 0, 0, 255 };
        bool one_digit = digits.size() <= 4;
        int count = static_cast<int>(one_digit ? digits.size() : digits.size() / 2);
        for (int k = 0; k < count; ++k)
            channel[k] = one_digit ? value[k] * 17 : value[2 * k] * 16 + value[2 * k + 1];
        return Color { false, channel[0], channel[1], channel[2], channel[3] / 255.0 };
    }
}

std::optional<Color> parse_color(std::string_view text)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    if (text.front() == '#')
        return hex_color(text.substr(1));
    std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        std::string name = ascii_lowercase(text);
        if (name == "transparent")
            return Color { false, 0, 0, 0, 0 };
        if (name == "currentcolor")
            return Color { true };
        const std::optional<std::uint32_t> rgb = named_color(name);
        if (!rgb)
            return std::nullopt;
        return Color { false, int(*rgb >> 16), int((*rgb >> 8) & 0xFF), int(*rgb & 0xFF), 1 };
    }
    if (text.back() != ')')
        return std::nullopt;
    std::string function = ascii_lowercase(text.substr(0, open));
    std::optional<std::vector<Token>> tokens
        = tokens_of(text.substr(open + 1, text.size() - open - 2));
    if (!tokens)
        return std::nullopt;
    std::optional<Arguments> args = arguments_of(*tokens);
    if (!args)
        return std::nullopt;
    if (function == "rgb" || function == "rgba")
        return rgb_function(*args);
    if (function == "hsl" || function == "hsla")
        return hue_function(*args, false);
    if (function == "hwb" && !args->legacy)
        return hue_function(*args, true);
    if (function == "lab")
        return lab_function(*args, false, false);
    if (function == "lch")
        return lab_function(*args, false, true);
    if (function == "oklab")
        return lab_function(*args, true, false);
    if (function == "oklch")
        return lab_function(*args, true, true);
    return std::nullopt;
}
}
