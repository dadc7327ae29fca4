// SPDX-License-Identifier: MIT
// The entity chart's settings keys, with their defaults.
#pragma once

#include "common/core/setting_key.h"

namespace glyphory::keys {

// The code form, 0 name, 1 decimal, 2 hex; absent: the name, as the list has it.
inline constexpr common::SettingKey CodeForm { "Glyphory", "Options", "CodeForm", 0 };

}
