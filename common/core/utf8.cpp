// SPDX-License-Identifier: MIT
#include "utf8.h"

namespace common::utf8 {

char32_t next(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    const std::size_t extra = lead >= 0xC2 && lead <= 0xDF ? 1
        : lead >= 0xE0 && lead <= 0xEF                     ? 2
        : lead >= 0xF0 && lead <= 0xF4                     ? 3
                                                           : 0;
    if (extra == 0)
        return invalid;
    char32_t code = lead & (0x3F >> extra);
    for (std::size_t k = 0; k < extra; ++k) {
        if (at + k >= text.size() || (static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) {
            at += k;
            return invalid;
        }
        code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    at += extra;
    static constexpr char32_t smallest[] = { 0, 0x80, 0x800, 0x10000 };
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return invalid;
    return code;
}

bool valid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        // The ASCII run in one step, the common case of every data file.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        if (next(text, at) == invalid)
            return false;
    }
    return true;
}

void append(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}
