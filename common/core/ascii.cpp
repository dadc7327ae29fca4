// SPDX-License-Identifier: MIT
#include "ascii.h"

namespace common {

std::string ascii_lowercase(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = ascii_lower(c);
    return out;
}

}
