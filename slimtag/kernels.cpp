// SPDX-License-Identifier: MIT
#include "kernels.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace slimtag {

namespace {

    struct Choice {
        Kernel kernel;
        ClassifyBlock classify;
    };

    ClassifyBlock classifier_of(Kernel kernel)
    {
        switch (kernel) {
#if defined(SLIMTAG_HAVE_SSE2)
        case Kernel::sse2:
            return classify_sse2;
#endif
#if defined(SLIMTAG_HAVE_AVX2)
        case Kernel::avx2:
            return classify_avx2;
#endif
        default:
            return classify_scalar;
        }
    }

    // The best kernel the processor runs, unless SLIMTAG_KERNEL names another it runs.
    Choice first_choice()
    {
        const char *forced = std::getenv("SLIMTAG_KERNEL");
        for (Kernel kernel : { Kernel::scalar, Kernel::sse2, Kernel::avx2 })
            if (forced && std::strcmp(forced, kernel_name(kernel)) == 0 && kernel_available(kernel))
                return { kernel, classifier_of(kernel) };
        for (Kernel kernel : { Kernel::avx2, Kernel::sse2 })
            if (kernel_available(kernel))
                return { kernel, classifier_of(kernel) };
        return { Kernel::scalar, classify_scalar };
    }

    Choice &choice()
    {
        static Choice chosen = first_choice();
        return chosen;
    }

}

const char *kernel_name(Kernel kernel)
{
    switch (kernel) {
    case Kernel::sse2:
        return "sse2";
    case Kernel::avx2:
        return "avx2";
    default:
        return "scalar";
    }
}

bool kernel_available(Kernel kernel)
{
    switch (kernel) {
    case Kernel::scalar:
        return true;
    case Kernel::sse2:
#if defined(SLIMTAG_HAVE_SSE2)
        return true;
#else
        return false;
#endif
    case Kernel::avx2:
#if defined(SLIMTAG_HAVE_AVX2)
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

bool use_kernel(Kernel kernel)
{
    if (!kernel_available(kernel))
        return false;
    choice() = { kernel, classifier_of(kernel) };
    return true;
}

Kernel current_kernel() { return choice().kernel; }

ClassifyBlock current_classifier() { return choice().classify; }

}
