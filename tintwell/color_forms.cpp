// SPDX-License-Identifier: MIT
#include "color_forms.h"

#include "color_codes.h"

#include <algorithm>
#include <cmath>

namespace tintwell {

namespace {

    struct Channels {
        int red, green, blue;
    };

    Channels channels_of(std::int32_t color)
    {
        return { color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF };
    }

    int rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

    std::string hsl_text(Channels c)
    {
        int high = std::max({ c.red, c.green, c.blue });
        int low = std::min({ c.red, c.green, c.blue });
        double lightness = (high + low) / 510.0;
        double chroma = (high - low) / 255.0;
        double hue = 0;
        double saturation = 0;
        if (high != low) {
            saturation = chroma / (1 - std::abs(2 * lightness - 1));
            if (high == c.red)
                hue = 60 * std::fmod((c.green - c.blue) / 255.0 / chroma + 6, 6.0);
            else if (high == c.green)
                hue = 60 * ((c.blue - c.red) / 255.0 / chroma + 2);
            else
                hue = 60 * ((c.red - c.green) / 255.0 / chroma + 4);
        }
        // A hue that rounds up to a full turn is the turn's start.
        int degrees = rounded(hue) % 360;
        return "hsl(" + std::to_string(degrees) + ", " + std::to_string(rounded(saturation * 100))
            + "%, " + std::to_string(rounded(lightness * 100)) + "%)";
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
        return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", "
            + std::to_string(c.blue) + ")";
    case CodeForm::hsl:
        return hsl_text(c);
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
