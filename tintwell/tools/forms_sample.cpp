// SPDX-License-Identifier: MIT
// Prints every form Copy Color gives for a sample of colours, one line each: the code and the
// form's caption, the copied text, and the colour's channels with its alpha ("225 167 180 1"),
// tab-separated. scripts/render-check reads them back in a browser.
//   tintwell_forms_sample COUNT SEED
#include "tintwell/color_codes.h"
#include "tintwell/color_forms.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tintwell_forms_sample COUNT SEED\n");
        return 2;
    }
    long count = std::strtol(argv[1], nullptr, 10);
    std::mt19937 random(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    // The corners and greys first: where rounding and powerless hues are most likely to slip.
    std::vector<std::int32_t> colors { 0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00,
        0xFF00FF, 0x00FFFF, 0x808080, 0x7F7F7F, 0x010101, 0xFEFEFE, 0xB4A7E1 };
    std::uniform_int_distribution<std::int32_t> any(0, 0xFFFFFF);
    while (long(colors.size()) < count)
        colors.push_back(any(random));
    for (std::int32_t color : colors)
        for (tintwell::CodeForm form : tintwell::code_forms) {
            std::string_view caption = tintwell::code_form_caption(form);
            std::printf("%s %.*s\t%s\t%d %d %d 1\n", tintwell::color_code(color).c_str(),
                int(caption.size()), caption.data(), tintwell::color_in_form(color, form).c_str(),
                color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        }
}
