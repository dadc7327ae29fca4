// SPDX-License-Identifier: MIT
// A tool's Qt-free units see the tool and the core: no Qt layer, no other tool.
#if !__has_include("common/core/files.h") || !__has_include(HANDTOOLS_OWN_HEADER)
#error a Qt-free unit does not see its tool and the core
#endif
#if __has_include("common/twips.h")
#error a Qt-free unit sees the Qt layer
#endif
#if __has_include(HANDTOOLS_OTHER_HEADER)
#error one tool sees another
#endif
