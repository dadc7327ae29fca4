// SPDX-License-Identifier: MIT
#include "css_color.h"

#include "ascii.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace common::css {

namespace {

    constexpr double pi = 3.14159265358979323846;

    struct Vector {
        double x, y, z;
    };

    using Matrix = std::array<Vector, 3>;

    Vector times(const Matrix &m, Vector v)
    {
        return { m[0].x * v.x + m[0].y * v.y + m[0].z * v.z,
            m[1].x * v.x + m[1].y * v.y + m[1].z * v.z,
            m[2].x * v.x + m[2].y * v.y + m[2].z * v.z };
    }

    // OKLab's matrices between linear sRGB, LMS and Lab, as OKLab's author gives them.
    constexpr Matrix srgb_to_lms { { { 0.4122214708, 0.5363325363, 0.0514459929 },
        { 0.2119034982, 0.6806995451, 0.1073969566 },
        { 0.0883024619, 0.2817188376, 0.6299787005 } } };
    constexpr Matrix lms_to_oklab { { { 0.2104542553, 0.7936177850, -0.0040720468 },
        { 1.9779984951, -2.4285922050, 0.4505937099 },
        { 0.0259040371, 0.7827717662, -0.8086757660 } } };
    constexpr Matrix oklab_to_lms { { { 1, 0.3963377774, 0.2158037573 },
        { 1, -0.1055613458, -0.0638541728 }, { 1, -0.0894841775, -1.2914855480 } } };
    constexpr Matrix lms_to_srgb { { { 4.0767416621, -3.3077115913, 0.2309699292 },
        { -1.2684380046, 2.6097574011, -0.3413193965 },
        { -0.0041960863, -0.7034186147, 1.7076147010 } } };

    constexpr Matrix lms_to_srgb_chromium {
        { { 4.07654878595538, -3.30786127255499, 0.231018007840424 },
            { -1.26848032867036, 2.60993020239300, -0.341329431378067 },
            { -0.00415603209885918, -0.703523607149743, 1.70783919649160 } }
    };

    // Chromium's from CIE XYZ under D50 to linear sRGB, measured the same way (to 5e-6).
    constexpr Matrix d50_to_srgb_chromium {
        { { 3.13380139980943, -1.61739271020737, -0.490630523743884 },
            { -0.97869027070021, 1.91627956012056, 0.0334545867373798 },
            { 0.071976228934226, -0.228986037514639, 1.40537714044331 } }
    };

    // CSS Color 4's XYZ (D65) to linear sRGB, and Bradford's D50 to D65.
    constexpr Matrix xyz_to_srgb {
        { { 3.2409699419045226, -1.537383177570094, -0.4986107602930034 },
            { -0.9692436362808796, 1.8759675015077202, 0.04155505740717559 },
            { 0.05563007969699366, -0.20397695888897652, 1.0569715142428786 } }
    };
    constexpr Matrix d50_to_d65 {
        { { 0.955473421488075, -0.02309845494876471, 0.06325924320057072 },
            { -0.0283697093338637, 1.0099953980813041, 0.021041441191917323 },
            { 0.012314014864481998, -0.020507649298898964, 1.330365926242124 } }
    };

    Srgb encoded(Vector linear)
    {
        return { encoded_of(linear.x), encoded_of(linear.y), encoded_of(linear.z) };
    }

    Vector oklab_to_linear(
        double lightness, double a, double b, const Matrix &to_srgb = lms_to_srgb)
    {
        Vector lms = times(oklab_to_lms, { lightness, a, b });
        return times(
            to_srgb, { lms.x * lms.x * lms.x, lms.y * lms.y * lms.y, lms.z * lms.z * lms.z });
    }

    Vector lab_to_xyz_d50(double lightness, double a, double b)
    {
        constexpr double kappa = 24389.0 / 27, epsilon = 216.0 / 24389;
        constexpr Vector white { 0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585 };
        double f1 = (lightness + 16) / 116;
        double f0 = a / 500 + f1;
        double f2 = f1 - b / 200;
        auto cube_or_line
            = [&](double f) { return f * f * f > epsilon ? f * f * f : (116 * f - 16) / kappa; };
        return { cube_or_line(f0) * white.x,
            (lightness > kappa * epsilon ? f1 * f1 * f1 : lightness / kappa) * white.y,
            cube_or_line(f2) * white.z };
    }

    double turned(double hue)
    {
        hue = std::fmod(hue, 360.0);
        return hue < 0 ? hue + 360 : hue;
    }

    struct Named {
        std::string_view name;
        std::uint32_t rgb;
    };

    // CSS Color 4's named colours, in order.
    constexpr Named named_colors[] = {
        { "aliceblue", 0xF0F8FF },
        { "antiquewhite", 0xFAEBD7 },
        { "aqua", 0x00FFFF },
        { "aquamarine", 0x7FFFD4 },
        { "azure", 0xF0FFFF },
        { "beige", 0xF5F5DC },
        { "bisque", 0xFFE4C4 },
        { "black", 0x000000 },
        { "blanchedalmond", 0xFFEBCD },
        { "blue", 0x0000FF },
        { "blueviolet", 0x8A2BE2 },
        { "brown", 0xA52A2A },
        { "burlywood", 0xDEB887 },
        { "cadetblue", 0x5F9EA0 },
        { "chartreuse", 0x7FFF00 },
        { "chocolate", 0xD2691E },
        { "coral", 0xFF7F50 },
        { "cornflowerblue", 0x6495ED },
        { "cornsilk", 0xFFF8DC },
        { "crimson", 0xDC143C },
        { "cyan", 0x00FFFF },
        { "darkblue", 0x00008B },
        { "darkcyan", 0x008B8B },
        { "darkgoldenrod", 0xB8860B },
        { "darkgray", 0xA9A9A9 },
        { "darkgreen", 0x006400 },
        { "darkgrey", 0xA9A9A9 },
        { "darkkhaki", 0xBDB76B },
        { "darkmagenta", 0x8B008B },
        { "darkolivegreen", 0x556B2F },
        { "darkorange", 0xFF8C00 },
        { "darkorchid", 0x9932CC },
        { "darkred", 0x8B0000 },
        { "darksalmon", 0xE9967A },
        { "darkseagreen", 0x8FBC8F },
        { "darkslateblue", 0x483D8B },
        { "darkslategray", 0x2F4F4F },
        { "darkslategrey", 0x2F4F4F },
        { "darkturquoise", 0x00CED1 },
        { "darkviolet", 0x9400D3 },
        { "deeppink", 0xFF1493 },
        { "deepskyblue", 0x00BFFF },
        { "dimgray", 0x696969 },
        { "dimgrey", 0x696969 },
        { "dodgerblue", 0x1E90FF },
        { "firebrick", 0xB22222 },
        { "floralwhite", 0xFFFAF0 },
        { "forestgreen", 0x228B22 },
        { "fuchsia", 0xFF00FF },
        { "gainsboro", 0xDCDCDC },
        { "ghostwhite", 0xF8F8FF },
        { "gold", 0xFFD700 },
        { "goldenrod", 0xDAA520 },
        { "gray", 0x808080 },
        { "green", 0x008000 },
        { "greenyellow", 0xADFF2F },
        { "grey", 0x808080 },
        { "honeydew", 0xF0FFF0 },
        { "hotpink", 0xFF69B4 },
        { "indianred", 0xCD5C5C },
        { "indigo", 0x4B0082 },
        { "ivory", 0xFFFFF0 },
        { "khaki", 0xF0E68C },
        { "lavender", 0xE6E6FA },
        { "lavenderblush", 0xFFF0F5 },
        { "lawngreen", 0x7CFC00 },
        { "lemonchiffon", 0xFFFACD },
        { "lightblue", 0xADD8E6 },
        { "lightcoral", 0xF08080 },
        { "lightcyan", 0xE0FFFF },
        { "lightgoldenrodyellow", 0xFAFAD2 },
        { "lightgray", 0xD3D3D3 },
        { "lightgreen", 0x90EE90 },
        { "lightgrey", 0xD3D3D3 },
        { "lightpink", 0xFFB6C1 },
        { "lightsalmon", 0xFFA07A },
        { "lightseagreen", 0x20B2AA },
        { "lightskyblue", 0x87CEFA },
        { "lightslategray", 0x778899 },
        { "lightslategrey", 0x778899 },
        { "lightsteelblue", 0xB0C4DE },
        { "lightyellow", 0xFFFFE0 },
        { "lime", 0x00FF00 },
        { "limegreen", 0x32CD32 },
        { "linen", 0xFAF0E6 },
        { "magenta", 0xFF00FF },
        { "maroon", 0x800000 },
        { "mediumaquamarine", 0x66CDAA },
        { "mediumblue", 0x0000CD },
        { "mediumorchid", 0xBA55D3 },
        { "mediumpurple", 0x9370DB },
        { "mediumseagreen", 0x3CB371 },
        { "mediumslateblue", 0x7B68EE },
        { "mediumspringgreen", 0x00FA9A },
        { "mediumturquoise", 0x48D1CC },
        { "mediumvioletred", 0xC71585 },
        { "midnightblue", 0x191970 },
        { "mintcream", 0xF5FFFA },
        { "mistyrose", 0xFFE4E1 },
        { "moccasin", 0xFFE4B5 },
        { "navajowhite", 0xFFDEAD },
        { "navy", 0x000080 },
        { "oldlace", 0xFDF5E6 },
        { "olive", 0x808000 },
        { "olivedrab", 0x6B8E23 },
        { "orange", 0xFFA500 },
        { "orangered", 0xFF4500 },
        { "orchid", 0xDA70D6 },
        { "palegoldenrod", 0xEEE8AA },
        { "palegreen", 0x98FB98 },
        { "paleturquoise", 0xAFEEEE },
        { "palevioletred", 0xDB7093 },
        { "papayawhip", 0xFFEFD5 },
        { "peachpuff", 0xFFDAB9 },
        { "peru", 0xCD853F },
        { "pink", 0xFFC0CB },
        { "plum", 0xDDA0DD },
        { "powderblue", 0xB0E0E6 },
        { "purple", 0x800080 },
        { "rebeccapurple", 0x663399 },
        { "red", 0xFF0000 },
        { "rosybrown", 0xBC8F8F },
        { "royalblue", 0x4169E1 },
        { "saddlebrown", 0x8B4513 },
        { "salmon", 0xFA8072 },
        { "sandybrown", 0xF4A460 },
        { "seagreen", 0x2E8B57 },
        { "seashell", 0xFFF5EE },
        { "sienna", 0xA0522D },
        { "silver", 0xC0C0C0 },
        { "skyblue", 0x87CEEB },
        { "slateblue", 0x6A5ACD },
        { "slategray", 0x708090 },
        { "slategrey", 0x708090 },
        { "snow", 0xFFFAFA },
        { "springgreen", 0x00FF7F },
        { "steelblue", 0x4682B4 },
        { "tan", 0xD2B48C },
        { "teal", 0x008080 },
        { "thistle", 0xD8BFD8 },
        { "tomato", 0xFF6347 },
        { "turquoise", 0x40E0D0 },
        { "violet", 0xEE82EE },
        { "wheat", 0xF5DEB3 },
        { "white", 0xFFFFFF },
        { "whitesmoke", 0xF5F5F5 },
        { "yellow", 0xFFFF00 },
        { "yellowgreen", 0x9ACD32 },
    };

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

Srgb hsl_to_srgb(double hue, double saturation, double lightness)
{
    hue = turned(hue);
    // CSS Color 4's conversion, as its sample code has it.
    auto f = [&](double n) {
        // fmod(n + hue / 30, 12), exactly, for a sum below 24.
        double k = n + hue / 30;
        if (k >= 12)
            k -= 12;
        double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({ k - 3, 9 - k, 1.0 }));
    };
    return { f(0), f(8), f(4) };
}

Srgb hwb_to_srgb(double hue, double whiteness, double blackness)
{
    if (whiteness + blackness >= 1) {
        double grey = whiteness / (whiteness + blackness);
        return { grey, grey, grey };
    }
    Srgb c = hsl_to_srgb(hue, 1, 0.5);
    double scale = 1 - whiteness - blackness;
    return { c.red * scale + whiteness, c.green * scale + whiteness, c.blue * scale + whiteness };
}

Srgb oklab_to_srgb(double lightness, double a, double b)
{
    return encoded(oklab_to_linear(lightness, a, b));
}

Srgb oklab_to_linear_srgb(double lightness, double a, double b)
{
    Vector linear = oklab_to_linear(lightness, a, b);
    return { linear.x, linear.y, linear.z };
}

Srgb oklab_to_linear_srgb_as_chromium(double lightness, double a, double b)
{
    Vector linear = oklab_to_linear(lightness, a, b, lms_to_srgb_chromium);
    return { linear.x, linear.y, linear.z };
}

Srgb oklch_to_srgb(double lightness, double chroma, double hue)
{
    double h = hue * pi / 180;
    return oklab_to_srgb(lightness, chroma * std::cos(h), chroma * std::sin(h));
}

Srgb lab_to_srgb(double lightness, double a, double b)
{
    return encoded(times(xyz_to_srgb, times(d50_to_d65, lab_to_xyz_d50(lightness, a, b))));
}

Srgb lch_to_srgb(double lightness, double chroma, double hue)
{
    double h = hue * pi / 180;
    return lab_to_srgb(lightness, chroma * std::cos(h), chroma * std::sin(h));
}

Hsl srgb_to_hsl(Srgb c)
{
    double high = std::max({ c.red, c.green, c.blue });
    double low = std::min({ c.red, c.green, c.blue });
    double lightness = (high + low) / 2;
    double chroma = high - low;
    if (chroma == 0)
        return { 0, 0, lightness };
    double hue;
    if (high == c.red)
        hue = 60 * std::fmod((c.green - c.blue) / chroma + 6, 6.0);
    else if (high == c.green)
        hue = 60 * ((c.blue - c.red) / chroma + 2);
    else
        hue = 60 * ((c.red - c.green) / chroma + 4);
    return { turned(hue), chroma / (1 - std::abs(2 * lightness - 1)), lightness };
}

namespace {

    Matrix inverse(const Matrix &m)
    {
        double det = m[0].x * (m[1].y * m[2].z - m[1].z * m[2].y)
            - m[0].y * (m[1].x * m[2].z - m[1].z * m[2].x)
            + m[0].z * (m[1].x * m[2].y - m[1].y * m[2].x);
        return { { { (m[1].y * m[2].z - m[1].z * m[2].y) / det,
                       (m[0].z * m[2].y - m[0].y * m[2].z) / det,
                       (m[0].y * m[1].z - m[0].z * m[1].y) / det },
            { (m[1].z * m[2].x - m[1].x * m[2].z) / det, (m[0].x * m[2].z - m[0].z * m[2].x) / det,
                (m[0].z * m[1].x - m[0].x * m[1].z) / det },
            { (m[1].x * m[2].y - m[1].y * m[2].x) / det, (m[0].y * m[2].x - m[0].x * m[2].y) / det,
                (m[0].x * m[1].y - m[0].y * m[1].x) / det } } };
    }

    Oklch oklch_through(const Matrix &to_lms, Srgb c)
    {
        Vector lms = times(to_lms, { linear_of(c.red), linear_of(c.green), linear_of(c.blue) });
        Vector lab = times(lms_to_oklab, { std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z) });
        double chroma = std::hypot(lab.y, lab.z);
        return { lab.x, chroma, turned(std::atan2(lab.z, lab.y) * 180 / pi) };
    }

}

Oklch srgb_to_oklch(Srgb c) { return oklch_through(srgb_to_lms, c); }

Oklch srgb_to_oklch_as_chromium(Srgb c)
{
    static const Matrix to_lms = inverse(lms_to_srgb_chromium);
    return oklch_through(to_lms, c);
}

double linear_of(double c)
{
    double a = std::abs(c);
    double linear = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
    return std::copysign(linear, c);
}

double encoded_of(double c)
{
    double a = std::abs(c);
    double encoded = a > 0.0031308 ? 1.055 * std::pow(a, 1 / 2.4) - 0.055 : 12.92 * a;
    return std::copysign(encoded, c);
}

int channel_8bit(double channel)
{
    if (!(channel > 0)) // NaN too
        return 0;
    if (channel >= 1)
        return 255;
    return static_cast<int>(std::floor(channel * 255 + 0.5));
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
        auto found = std::lower_bound(std::begin(named_colors), std::end(named_colors), name,
            [](const Named &n, const std::string &key) { return n.name < key; });
        if (found == std::end(named_colors) || found->name != name)
            return std::nullopt;
        return Color { false, int(found->rgb >> 16), int((found->rgb >> 8) & 0xFF),
            int(found->rgb & 0xFF), 1 };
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
