// SPDX-License-Identifier: MIT
// The compactor's settings: application "Slimtag", section "Settings", every key with default 1.
#pragma once

#include "pipeline.h"

namespace common {
class SettingsStore;
}

namespace slimtag {

inline constexpr char settings_application[] = "Slimtag";
inline constexpr char settings_section[] = "Settings";

// The pipeline flags as the window would read them at start-up.
Options read_stored_options(const common::SettingsStore &store);

}
