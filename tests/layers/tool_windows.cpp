// SPDX-License-Identifier: MIT
// A tool's windows see the tool and the common layers, and no other tool.
#if !__has_include("common/twips.h") || !__has_include(HANDTOOLS_OWN_HEADER)
#error a window does not see its tool and the common layer
#endif
#if __has_include(HANDTOOLS_OTHER_HEADER)
#error one tool sees another
#endif
