// SPDX-License-Identifier: MIT
// The kernel every build has: eight bytes at a time in a 64-bit word, each class found with the
// zero-byte test, whose high bits are then gathered into the mask.
#include "kernels.h"

#include "byte_steps.h"

#include <cstring>

namespace slimtag {

namespace {

    // The eight high bits gathered into the low byte, byte 0 first.
    inline std::uint64_t gather(std::uint64_t high_bits)
    {
        return ((high_bits >> 7) * 0x0102040810204080ULL) >> 56;
    }

}

void classify_scalar(const unsigned char *block, ByteClasses &classes)
{
    ByteClasses c {};
    for (int k = 0; k < 8; ++k) {
        std::uint64_t word;
        std::memcpy(&word, block + 8 * k, 8);
        if constexpr (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__)
            word = __builtin_bswap64(word);
        const std::uint64_t folded = word | (0x0101010101010101ULL * 0x20);
        const int at = 8 * k;
        c.space |= gather(equal_bytes(word, ' ')) << at;
        c.cr |= gather(equal_bytes(word, '\r')) << at;
        c.lf |= gather(equal_bytes(word, '\n')) << at;
        c.lt |= gather(equal_bytes(word, '<')) << at;
        c.p |= gather(equal_bytes(folded, 'p')) << at;
        c.r |= gather(equal_bytes(folded, 'r')) << at;
        c.e |= gather(equal_bytes(folded, 'e')) << at;
    }
    classes = c;
}

}
