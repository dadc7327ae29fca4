// SPDX-License-Identifier: MIT
// The Qt layer sees the core and itself, and no tool.
#if !__has_include("common/core/files.h") || !__has_include("common/twips.h")
#error the common layer does not see the core and itself
#endif
#if __has_include("tintwell/main_window.h") || __has_include("launcher/main_window.h")
#error the common layer sees a tool
#endif
