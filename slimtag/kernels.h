// SPDX-License-Identifier: MIT
// The byte classifier behind the compaction's fast pass: one 64-byte block of text becomes bit
// masks (bit k stands for byte k), from which the pass finds the few places where it has to
// look at characters one by one. SSE2, which every x86-64 processor has, where the compiler
// targets it; eight bytes in a 64-bit word elsewhere. Both give the same masks.
#pragma once

#include "byte_steps.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace slimtag {

struct ByteClasses {
    std::uint64_t space; // " "
    std::uint64_t cr; // CR
    std::uint64_t lf; // LF
    std::uint64_t lt; // "<"
    std::uint64_t p; // "p" or "P", and the rest of "<pre" below
    std::uint64_t r;
    std::uint64_t e;
};

// Every machine's classifier: each class found with the zero-byte test, whose high bits are
// then gathered into the mask.
inline void classify_scalar(const unsigned char *block, ByteClasses &classes)
{
    // The eight high bits gathered into the low byte, byte 0 first.
    const auto gather
        = [](std::uint64_t high_bits) { return ((high_bits >> 7) * 0x0102040810204080ULL) >> 56; };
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

#if defined(__SSE2__)
// Four 16-byte loads per block.
inline void classify_block(const unsigned char *block, ByteClasses &classes)
{
    const auto mask_of = [](__m128i bytes, char c) {
        return std::uint64_t(
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)))));
    };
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
#else
inline void classify_block(const unsigned char *block, ByteClasses &classes)
{
    classify_scalar(block, classes);
}
#endif

}
