// SPDX-License-Identifier: MIT
// Byte steps that both compaction passes take, in the standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace slimtag {

// The high bit of each byte of `word` that equals `byte`, exactly (no false hits from a borrow,
// unlike the shorter test).
inline std::uint64_t equal_bytes(std::uint64_t word, unsigned char byte)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    const std::uint64_t x = word ^ (ones * byte);
    return ~(((x & ~highs) + ~highs) | x) & highs;
}

// Moves `length` bytes of the text (`n` bytes) from `from` down to `to`, in a pass that writes
// its output into the buffer it reads. Most stretches between two changes are short, too short
// for a call to memmove to pay; where the output lags by 16 or more, whole 16-byte moves are
// safe: what they write past the stretch lies below input not yet read.
inline void move_down(
    char *text, std::size_t to, std::size_t from, std::size_t length, std::size_t n)
{
    if (length <= 64 && from - to >= 16 && n - from >= ((length + 15) & ~std::size_t(15))) {
        for (std::size_t k = 0; k < length; k += 16) {
            char chunk[16];
            std::memcpy(chunk, text + from + k, 16);
            std::memcpy(text + to + k, chunk, 16);
        }
    } else {
        std::memmove(text + to, text + from, length);
    }
}

// Copies `length` bytes to a buffer of their own, from input with `readable` bytes from `from`
// on; short stretches in whole 16-byte copies, where the input has them and the output has 64
// bytes of room past its end.
inline void copy_out(char *to, const char *from, std::size_t length, std::size_t readable)
{
    if (length <= 64 && readable >= ((length + 15) & ~std::size_t(15))) {
        for (std::size_t k = 0; k < length; k += 16)
            std::memcpy(to + k, from + k, 16);
    } else {
        std::memcpy(to, from, length);
    }
}

}
