// SPDX-License-Identifier: MIT
// The entity chart's settings keys, with their defaults.
#pragma once

#include "common/core/setting_key.h"

namespace glyphory::keys {

// The code form, 0 name, 1 decimal, 2 hex; absent: the name, as the list has it.
inline constexpr common::SettingKey CodeForm { "Glyphory", "Options", "CodeForm", 0 };
// The starred entries, in the order starred, and the last 20 copied, newest first: references
// separated by spaces ("&lt; &#x1F600;").
inline constexpr common::SettingKey Favourites { "Glyphory", "Picks", "Favourites", 0 };
inline constexpr common::SettingKey Recent { "Glyphory", "Picks", "Recent", 0 };

}
