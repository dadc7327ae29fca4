// SPDX-License-Identifier: MIT
// The colour tool's settings keys, with their defaults.
#pragma once

#include "common/core/setting_key.h"

namespace tintwell::keys {

inline constexpr common::SettingKey Check1 { "Tintwell", "Replacement", "Check1", 1 };
inline constexpr common::SettingKey optSimple { "Tintwell", "Replacement", "optSimple", 1 };
inline constexpr common::SettingKey optAdvanced { "Tintwell", "Replacement", "optAdvanced", 0 };
// The form Copy Color and Copy && Exit give a code in: its place in the Format list, from 0.
inline constexpr common::SettingKey Format { "Tintwell", "Copy", "Format", 0 };
// The colours copied or picked last, newest first: "RRGGBB" codes separated by spaces.
inline constexpr common::SettingKey History { "Tintwell", "History", "Colors", 0 };
// The contrast checker's background, as a colour value (0x00BBGGRR, decimal); white at first.
inline constexpr common::SettingKey ContrastBackground { "Tintwell", "Contrast", "Background",
    0xFFFFFF };

}
