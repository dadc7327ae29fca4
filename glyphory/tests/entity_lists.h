// SPDX-License-Identifier: MIT
// The lists that glyphory's search and code tests read: a list as the window holds it, and
// chars.txt's few entries beside every name of HTML.
#pragma once

#include "glyphory/entity_search.h"

#include <vector>

namespace glyphory::testing {

// A list as the window holds it: captions from chars.txt, old forms without ";", a second name
// for the same character, a code that is no reference, a reference of two characters.
inline const std::vector<SearchEntry> entries = {
    { "lt;", "less than", Characters { U'<' } }, // 0
    { "ntilde;", "n tilde", Characters { U'ñ' } }, // 1
    { "Ntilde;", "N tilde", Characters { U'Ñ' } }, // 2
    { "notin;", "not an element of", Characters { U'∉' } }, // 3
    { "not;", "not", Characters { U'¬' } }, // 4
    { "amp", "", Characters { U'&' } }, // 5
    { "amp;", "", Characters { U'&' } }, // 6
    { "rarr;", "right arrow", Characters { U'→' } }, // 7
    { "srarr;", "", Characters { U'→' } }, // 8
    { "custom;", "my own", std::nullopt }, // 9
    { "ndash;", "en dash", Characters { U'–' } }, // 10
    { "NotEqualTilde;", "", Characters { U'≂', 0x0338 } }, // 11
};

// chars.txt's few entries and every name, for the choice between the two lists.
inline const std::vector<SearchEntry> chosen = {
    { "lt;", "less than", Characters { U'<' } },
    { "eacute;", "e acute", Characters { U'é' } },
};
inline const std::vector<SearchEntry> every = {
    { "amp;", "", Characters { U'&' } },
    { "eacute;", "", Characters { U'é' } },
    { "hearts;", "", Characters { U'♥' } },
    { "lt;", "", Characters { U'<' } },
};

}
