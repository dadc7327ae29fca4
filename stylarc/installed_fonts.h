// SPDX-License-Identifier: MIT
// The font families installed on the system, as fontconfig lists them. The toolkit's own list
// adds stand-ins ("Sans Serif", "Serif", "Monospace") that no installed font is called, and
// foundry marks ("C059 [urw]"); neither is a name a style sheet can use.
#pragma once

#include <string>
#include <vector>

namespace stylarc {

// Every family name of every installed font, a font with several names giving each of them
// ("DejaVu Sans" and "DejaVu Sans Condensed"), in fontconfig's order; names may repeat.
std::vector<std::string> installed_families();

}
