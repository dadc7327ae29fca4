// SPDX-License-Identifier: MIT
// The launcher's settings keys, with their defaults.
#pragma once

#include "common/core/setting_key.h"

namespace launcher::keys {

// A stored position of exactly this stands for "no position stored".
inline constexpr int no_position = 5326;

inline constexpr common::SettingKey Left { "Launcher", "WindowPos", "Left", no_position };
inline constexpr common::SettingKey Top { "Launcher", "WindowPos", "Top", no_position };
inline constexpr common::SettingKey AlwaysOnTop { "Launcher", "WindowPos", "AlwaysOnTop", 1 };

}
