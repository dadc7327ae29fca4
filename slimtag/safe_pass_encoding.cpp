// SPDX-License-Identifier: MIT
// Whether a page's encoding is left to the browser's guess.
#include "safe_pass_parts.h"
#include "safe_pass_scan.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace slimtag::safe {

// A browser that finds no byte order mark and no meta charset in the first 1024 bytes
// guesses the encoding from the bytes themselves; then moving bytes can change its guess
// (and can bring a later declaration into those 1024 bytes). Only text that is plain ASCII
// reads the same in every such guess.
void GuessScan::scan(std::string_view t)
{
    if (opening.size() < opening_most)
        opening.append(t.substr(0, opening_most - opening.size()));
    if (not_ascii)
        return;
    // Whole 64-byte blocks ORed without a branch per word, which the compiler vectorizes.
    std::size_t k = 0;
    for (; k + 64 <= t.size(); k += 64) {
        std::uint64_t any = 0;
        for (std::size_t w = 0; w < 64; w += 8) {
            std::uint64_t word;
            std::memcpy(&word, t.data() + k + w, 8);
            any |= word;
        }
        if (any & 0x8080808080808080ULL) {
            not_ascii = true;
            return;
        }
    }
    for (; k < t.size(); ++k)
        if (static_cast<unsigned char>(t[k]) >= 0x80) {
            not_ascii = true;
            return;
        }
}

bool GuessScan::guessed() const
{
    if (!not_ascii)
        return false;
    const std::string_view t = opening;
    if (t.starts_with("\xEF\xBB\xBF") || t.starts_with("\xFE\xFF") || t.starts_with("\xFF\xFE"))
        return false;
    const std::string_view head = t.substr(0, 1024);
    for (std::size_t at = 0; at + 5 <= head.size(); ++at) {
        if (head[at] != '<' || !equals_ignoring_ascii_case(head.substr(at, 5), "<meta"))
            continue;
        const std::size_t close = t.find('>', at);
        if (contains_ignoring_case(
                t.substr(at, close == std::string_view::npos ? close : close - at), "charset"))
            return false;
    }
    return true;
}

bool encoding_is_guessed(std::string_view t)
{
    GuessScan scan;
    scan.scan(t);
    return scan.guessed();
}

}
