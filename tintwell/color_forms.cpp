// SPDX-License-Identifier: MIT
#include "color_forms.h"

#include "color_codes.h"

#include "common/core/css_color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tintwell {

namespace {

    namespace css = common::css;

    struct Channels {
        int red, green, blue;
    };

    Channels channels_of(std::int32_t color)
    {
        return { color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF };
    }

    constexpr std::int64_t powers_of_ten[] = { 1, 10, 100, 1000, 10000, 100000, 1000000 };

    // A number as it is written: mantissa / 10^places.
    struct Decimal {
        std::int64_t mantissa;
        int places;
        double value() const { return double(mantissa) / double(powers_of_ten[places]); }
    };

    Decimal rounded(double value, int places)
    {
        return { std::int64_t(std::floor(value * double(powers_of_ten[places]) + 0.5)), places };
    }

    // Trailing zeros go: 49.0 is 49.
    Decimal shortened(Decimal d)
    {
        while (d.places > 0 && d.mantissa % 10 == 0) {
            d.mantissa /= 10;
            --d.places;
        }
        return d;
    }

    // The length of text_of(d), counted without making the text.
    std::size_t text_length(Decimal d)
    {
        d = shortened(d);
        std::size_t length = d.mantissa < 0 ? 1 : 0;
        int digits = 1;
        for (std::int64_t m = d.mantissa < 0 ? -d.mantissa : d.mantissa; m >= 10; m /= 10)
            ++digits;
        if (d.places == 0)
            return length + std::size_t(digits);
        return length + std::size_t(std::max(digits, d.places + 1) + 1);
    }

    std::string text_of(Decimal d)
    {
        d = shortened(d);
        bool negative = d.mantissa < 0;
        std::string digits = std::to_string(negative ? -d.mantissa : d.mantissa);
        if (d.places > 0) {
            if (int(digits.size()) <= d.places)
                digits.insert(0, std::size_t(d.places + 1 - int(digits.size())), '0');
            digits.insert(digits.size() - std::size_t(d.places), 1, '.');
        }
        return negative ? "-" + digits : digits;
    }

    // The values a channel may take on its way to the 8-bit value n and still be painted as n,
    // in whichever scale the check works in; kept clear of the rounding boundary by margin
    // (a fraction of one step). 0 and 255 are bounded too: a colour far outside sRGB would be
    // brought into it by a browser's gamut mapping, not cut at the edge.
    struct Window {
        double low, high;
    };

    template <typename Scale>
    std::array<Window, 3> windows_of(Channels c, double margin, Scale scale)
    {
        auto window = [&](int n) {
            return Window { scale((n - 0.5 + margin) / 255), scale((n + 0.5 - margin) / 255) };
        };
        return { window(c.red), window(c.green), window(c.blue) };
    }

    bool inside(const std::array<Window, 3> &w, css::Srgb c)
    {
        return c.red >= w[0].low && c.red <= w[0].high && c.green >= w[1].low
            && c.green <= w[1].high && c.blue >= w[2].low && c.blue <= w[2].high;
    }

    // The decimals with places digits either side of value: the nearest below and above.
    // The nearer one first.
    std::array<Decimal, 2> neighbours(double value, int places)
    {
        double scaled = value * double(powers_of_ten[places]);
        Decimal below { std::int64_t(std::floor(scaled)), places };
        Decimal above { std::int64_t(std::ceil(scaled)), places };
        if (scaled - std::floor(scaled) < 0.5)
            return { below, above };
        return { above, below };
    }

    // The three numbers of a form, with the fewest decimals that still land on the colour, and
    // of those the shortest text. fits takes the numbers as written; hue is the index of the
    // number that is a hue (turned back to 0 at 360, and 0 where powerless: where the number
    // before it is written as 0). Where a number of a given length lands, the nearest one
    // either side of the exact value does too, so those two are all that is tried.
    template <typename Fits>
    std::optional<std::array<Decimal, 3>> fewest_decimals(
        std::array<double, 3> exact, std::array<int, 3> most, int hue, Fits fits)
    {
        auto lands = [&](std::array<Decimal, 3> &d) {
            Decimal &h = d[hue];
            if (h.mantissa >= 360 * powers_of_ten[h.places])
                h.mantissa -= 360 * powers_of_ten[h.places];
            if (d[hue - 1].mantissa == 0)
                h = { 0, 0 };
            return fits(d[0].value(), d[1].value(), d[2].value());
        };
        // Each number needs at least the decimals with which it lands while the others are
        // exact; the search starts there, so that a few tries find the answer.
        std::array<int, 3> least {};
        for (int k = 0; k < 3; ++k) {
            least[k] = most[k];
            for (int places = 0; places < most[k] && least[k] == most[k]; ++places)
                for (Decimal near : neighbours(exact[k], places)) {
                    std::array<double, 3> values = exact;
                    values[k] = near.value();
                    if (fits(values[0], values[1], values[2])) {
                        least[k] = places;
                        break;
                    }
                }
        }
        // At each count of decimals the rounded numbers first, then their neighbours.
        for (int total = least[0] + least[1] + least[2]; total <= most[0] + most[1] + most[2];
             ++total)
            for (bool near_only : { true, false }) {
                std::optional<std::array<Decimal, 3>> best;
                std::size_t best_length = 0;
                for (int a = least[0]; a <= most[0]; ++a)
                    for (int b = least[1]; b <= most[1]; ++b) {
                        int c = total - a - b;
                        if (c < least[2] || c > most[2])
                            continue;
                        auto consider = [&](std::array<Decimal, 3> d) {
                            if (!lands(d))
                                return;
                            std::size_t length
                                = text_length(d[0]) + text_length(d[1]) + text_length(d[2]);
                            if (!best || length < best_length) {
                                best = d;
                                best_length = length;
                            }
                        };
                        if (near_only) {
                            consider({ rounded(exact[0], a), rounded(exact[1], b),
                                rounded(exact[2], c) });
                            continue;
                        }
                        for (Decimal x : neighbours(exact[0], a))
                            for (Decimal y : neighbours(exact[1], b))
                                for (Decimal z : neighbours(exact[2], c))
                                    consider({ x, y, z });
                    }
                if (best)
                    return best;
            }
        return std::nullopt;
    }

    double channel(int n) { return n / 255.0; }

    // hsl() works in encoded sRGB: the conversion is plain arithmetic, a small margin does.
    std::array<Decimal, 3> hsl_numbers(Channels c)
    {
        css::Hsl hsl = css::srgb_to_hsl({ channel(c.red), channel(c.green), channel(c.blue) });
        std::array<Window, 3> windows = windows_of(c, 0.005, [](double x) { return x; });
        std::array<double, 3> exact { hsl.hue, hsl.saturation * 100, hsl.lightness * 100 };
        // Browsers clamp saturation and lightness to 100%: a number above it is no shortcut.
        auto fits = [&](double h, double s, double l) {
            return s >= 0 && s <= 100 && l >= 0 && l <= 100
                && inside(windows, css::hsl_to_srgb(h, s / 100, l / 100));
        };
        // Saturation comes first in the hue's place check: the hue is powerless without it.
        // Four decimals always land (the loop over every colour proves it).
        std::array<Decimal, 3> d = fewest_decimals({ exact[1], exact[0], exact[2] }, { 4, 4, 4 }, 1,
            [&](double s, double h, double l) { return fits(h, s, l); })
                                       .value_or(std::array<Decimal, 3> { rounded(exact[1], 4),
                                           rounded(exact[0], 4), rounded(exact[2], 4) });
        return { d[1], d[0], d[2] };
    }

    // oklch() passes through cube roots and matrices that browsers carry in their own
    // precision: a wider margin, both CSS Color 4's matrices and Chromium's, checked in linear
    // light so that no power is taken per try.
    std::array<Decimal, 3> oklch_numbers(Channels c)
    {
        css::Oklch lch = css::srgb_to_oklch({ channel(c.red), channel(c.green), channel(c.blue) });
        std::array<Window, 3> windows = windows_of(c, 0.05, css::linear_of);
        // Most tries keep the hue: its cosine and sine are kept with it.
        double last_hue = -1, cosine = 1, sine = 0;
        auto fits = [&](double l, double ch, double h, bool both) {
            if (h != last_hue) {
                last_hue = h;
                cosine = std::cos(h * 3.14159265358979323846 / 180);
                sine = std::sin(h * 3.14159265358979323846 / 180);
            }
            double a = ch * cosine, b = ch * sine;
            return inside(windows, css::oklab_to_linear_srgb_as_chromium(l, a, b))
                && (!both || inside(windows, css::oklab_to_linear_srgb(l, a, b)));
        };
        std::array<double, 3> exact { lch.lightness, lch.chroma, lch.hue };
        std::array<int, 3> most { 6, 6, 4 };
        if (auto d = fewest_decimals(exact, most, 2,
                [&](double l, double ch, double h) { return fits(l, ch, h, true); }))
            return *d;
        // Where the two disagree by half a step (a dark channel of a bright colour, about one
        // colour in 4,000), the browser's reading is the one that counts.
        css::Oklch chromium
            = css::srgb_to_oklch_as_chromium({ channel(c.red), channel(c.green), channel(c.blue) });
        exact = { chromium.lightness, chromium.chroma, chromium.hue };
        if (auto d = fewest_decimals(exact, most, 2,
                [&](double l, double ch, double h) { return fits(l, ch, h, false); }))
            return *d;
        return { rounded(exact[0], most[0]), rounded(exact[1], most[1]),
            rounded(exact[2], most[2]) };
    }

    std::string rgb_text(Channels c, std::string_view between)
    {
        std::string text = "rgb(" + std::to_string(c.red);
        text += between;
        text += std::to_string(c.green);
        text += between;
        return text + std::to_string(c.blue) + ")";
    }

    std::string hsl_text(Channels c, bool spaces)
    {
        std::array<Decimal, 3> d = hsl_numbers(c);
        if (spaces)
            return "hsl(" + text_of(d[0]) + "deg " + text_of(d[1]) + "% " + text_of(d[2]) + "%)";
        return "hsl(" + text_of(d[0]) + ", " + text_of(d[1]) + "%, " + text_of(d[2]) + "%)";
    }

    std::string oklch_text(Channels c)
    {
        std::array<Decimal, 3> d = oklch_numbers(c);
        return "oklch(" + text_of(d[0]) + " " + text_of(d[1]) + " " + text_of(d[2]) + ")";
    }

}

std::string_view code_form_caption(CodeForm form)
{
    switch (form) {
    case CodeForm::short_hex:
        return "#RGB";
    case CodeForm::rgb:
        return "rgb(R, G, B)";
    case CodeForm::hsl:
        return "hsl(H, S%, L%)";
    case CodeForm::rgb_spaces:
        return "rgb(R G B)";
    case CodeForm::hsl_spaces:
        return "hsl(Hdeg S% L%)";
    case CodeForm::oklch:
        return "oklch(L C H)";
    case CodeForm::hex:
        break;
    }
    return "#RRGGBB";
}

std::string color_in_form(std::int32_t color, CodeForm form)
{
    color &= 0xFFFFFF;
    Channels c = channels_of(color);
    switch (form) {
    case CodeForm::short_hex: {
        std::string code = color_code(color);
        if (code[1] == code[2] && code[3] == code[4] && code[5] == code[6])
            return { '#', code[1], code[3], code[5] };
        return code;
    }
    case CodeForm::rgb:
        return rgb_text(c, ", ");
    case CodeForm::rgb_spaces:
        return rgb_text(c, " ");
    case CodeForm::hsl:
        return hsl_text(c, false);
    case CodeForm::hsl_spaces:
        return hsl_text(c, true);
    case CodeForm::oklch:
        return oklch_text(c);
    case CodeForm::hex:
        break;
    }
    return color_code(color);
}

std::string copied_text(std::string_view field_text, CodeForm form)
{
    // The default form copies the field exactly, a code typed in lower case included.
    if (form == CodeForm::hex || !is_code(field_text))
        return std::string(field_text);
    std::optional<std::int32_t> color = color_of_code(field_text);
    if (!color)
        return std::string(field_text);
    return color_in_form(*color, form);
}

}
