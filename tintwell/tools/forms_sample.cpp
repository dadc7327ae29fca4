// SPDX-License-Identifier: MIT
// Prints every form Copy Color gives for a sample of colours, one line each: the code, the
// form's caption and the copied text, tab-separated. scripts/render-check reads them back in a
// browser.
//   tintwell_forms_sample COUNT SEED
#include "tintwell/color_codes.h"
#include "tintwell/color_forms.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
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
        for (tintwell::CodeForm form : tintwell::code_forms)
            std::printf("%s\t%.*s\t%s\n", tintwell::color_code(color).c_str(),
                int(tintwell::code_form_caption(form).size()),
                tintwell::code_form_caption(form).data(),
                tintwell::color_in_form(color, form).c_str());
}
