// SPDX-License-Identifier: MIT
// The forms in which a colour can be copied for a style sheet: "#RRGGBB", "#RGB" where the short
// form is exact, "rgb(R, G, B)" and "hsl(H, S%, L%)". Colours are colour values, 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintwell {

enum class CodeForm { hex, short_hex, rgb, hsl };

inline constexpr CodeForm code_forms[]
    = { CodeForm::hex, CodeForm::short_hex, CodeForm::rgb, CodeForm::hsl };

// What the choice shows: "#RRGGBB", "#RGB", "rgb(R, G, B)", "hsl(H, S%, L%)".
std::string_view code_form_caption(CodeForm form);

// The colour in that form. "#RGB" falls back to "#RRGGBB" when a channel's two digits differ;
// the hue is whole degrees from 0 to 359 and the percentages whole numbers, each rounded to the
// nearest (halves up).
std::string color_in_form(std::int32_t color, CodeForm form);

// What a copy gives for the code field's text: a code ("#" and six hexadecimal digits, either
// case) in the chosen form; anything else, a colour name above all, as it stands.
std::string copied_text(std::string_view field_text, CodeForm form);

}
