// SPDX-License-Identifier: MIT
// The SSE2 kernel, which every x86-64 processor runs: four 16-byte loads per block.
#include "kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace slimtag {

namespace {

    inline std::uint64_t mask_of(__m128i bytes, char c)
    {
        return static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
    }

}

void classify_sse2(const unsigned char *block, ByteClasses &classes)
{
    ByteClasses c {};
    const __m128i case_bit = _mm_set1_epi8(0x20);
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * k));
        const __m128i folded = _mm_or_si128(bytes, case_bit);
        const int at = 16 * k;
        c.space |= mask_of(bytes, ' ') << at;
        c.cr |= mask_of(bytes, '\r') << at;
        c.lf |= mask_of(bytes, '\n') << at;
        c.lt |= mask_of(bytes, '<') << at;
        c.p |= mask_of(folded, 'p') << at;
        c.r |= mask_of(folded, 'r') << at;
        c.e |= mask_of(folded, 'e') << at;
    }
    classes = c;
}

}
#endif
