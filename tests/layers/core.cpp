// SPDX-License-Identifier: MIT
// The core sees itself only: no Qt layer, no test support, no tool.
#if !__has_include("common/core/files.h")
#error the core does not see itself
#endif
#if __has_include("common/twips.h")
#error the core sees the Qt layer
#endif
#if __has_include("common/testing/file_faults.h")
#error the core sees the test support
#endif
#if __has_include("slimtag/pipeline.h")
#error the core sees a tool
#endif
