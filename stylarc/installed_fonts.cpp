// SPDX-License-Identifier: MIT
#include "installed_fonts.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace stylarc {

std::vector<std::string> installed_families()
{
    std::vector<std::string> families;
    // The configuration the toolkit has loaded already; nothing is read again.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> any(
        FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    if (!any || !wanted)
        return families;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, any.get(), wanted.get()), FcFontSetDestroy);
    if (!fonts)
        return families;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8 *name = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch;
             ++k)
            families.emplace_back(reinterpret_cast<const char *>(name));
    }
    return families;
}

}
