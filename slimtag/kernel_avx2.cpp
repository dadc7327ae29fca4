// SPDX-License-Identifier: MIT
// The AVX2 kernel: two 32-byte loads per block. This file alone is compiled for AVX2 and uses
// nothing inline from a shared header (only the intrinsics), so no AVX2 copy of a common
// function can end up in code that an older processor runs.
#include "kernels.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace slimtag {

namespace {

    inline std::uint64_t mask_of(__m256i bytes, char c)
    {
        return static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c))));
    }

}

void classify_avx2(const unsigned char *block, ByteClasses &classes)
{
    ByteClasses c {};
    const __m256i case_bit = _mm256_set1_epi8(0x20);
    for (int k = 0; k < 2; ++k) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(block + 32 * k));
        const __m256i folded = _mm256_or_si256(bytes, case_bit);
        const int at = 32 * k;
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
