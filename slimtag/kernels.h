// SPDX-License-Identifier: MIT
// The byte classifier behind the compaction's fast pass: one 64-byte block of text becomes bit
// masks (bit k stands for byte k), from which the pass finds the few places where it has to
// look at characters one by one. One kernel per instruction set, chosen once at start; each
// gives the same masks.
#pragma once

#include <cstdint>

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

using ClassifyBlock = void (*)(const unsigned char *block, ByteClasses &classes);

// Every kernel is built where its instruction set can be; SLIMTAG_KERNEL=scalar|sse2|avx2 forces
// one that this processor runs.
enum class Kernel { scalar, sse2, avx2 };

const char *kernel_name(Kernel kernel);
// Whether this build has the kernel and this processor runs it.
bool kernel_available(Kernel kernel);
// Makes the compaction use the kernel; false (and no change) when it is not available.
bool use_kernel(Kernel kernel);
Kernel current_kernel();
ClassifyBlock current_classifier();

// The kernels themselves; the SSE2 and AVX2 ones exist on x86 only.
void classify_scalar(const unsigned char *block, ByteClasses &classes);
void classify_sse2(const unsigned char *block, ByteClasses &classes);
void classify_avx2(const unsigned char *block, ByteClasses &classes);

}
