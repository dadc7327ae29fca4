// SPDX-License-Identifier: MIT
// The forms in which a colour can be copied for a style sheet: "#RRGGBB", "#RGB" where the short
// form is exact, "rgb(R, G, B)", "hsl(H, S%, L%)", the space-separated "rgb(R G B)" and
// "hsl(Hdeg S% L%)", and "oklch(L C H)". Each gives the very colour back in a browser: the
// numbers carry as many decimals as that colour needs, and no more. Colours are colour values,
// 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintwell {

// The order is the Format list's, whose place is stored: new forms go at the end.
enum class CodeForm { hex, short_hex, rgb, hsl, rgb_spaces, hsl_spaces, oklch };

inline constexpr CodeForm code_forms[] = { CodeForm::hex, CodeForm::short_hex, CodeForm::rgb,
    CodeForm::hsl, CodeForm::rgb_spaces, CodeForm::hsl_spaces, CodeForm::oklch };

// What the choice shows: "#RRGGBB", "#RGB", "rgb(R, G, B)", "hsl(H, S%, L%)", "rgb(R G B)",
// "hsl(Hdeg S% L%)", "oklch(L C H)".
std::string_view code_form_caption(CodeForm form);

// The colour in that form. "#RGB" falls back to "#RRGGBB" when a channel's two digits differ.
// hsl() and oklch() give the fewest decimals with which CSS Color 4's conversion, rounded to
// 8 bits as a browser paints (halves up), lands on each channel, clear of the rounding
// boundary by a margin that leaves room for a browser's single-precision arithmetic; a hue
// that no longer matters (no saturation, no chroma) is 0.
std::string color_in_form(std::int32_t color, CodeForm form);

// What a copy gives for the code field's text: a code ("#" and six hexadecimal digits, either
// case) in the chosen form; anything else, a colour name above all, as it stands.
std::string copied_text(std::string_view field_text, CodeForm form);

}
