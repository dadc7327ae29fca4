// SPDX-License-Identifier: MIT
// The compactor's settings keys, each with its default: the one place their names are written.
// The window writes them at its close in this order.
#pragma once

#include "common/core/setting_key.h"

#include <cstddef>
#include <string_view>

namespace slimtag {

enum class Setting {
    InsertSpace,
    ReplaceSource,
    Remove2Spaces,
    RemoveSpacesBeetweenTags,
    RemoveLineBreaks
};

inline constexpr common::SettingKey setting_keys[] = {
    { "Slimtag", "Settings", "InsertSpace", 1 }, // Boolean
    { "Slimtag", "Settings", "ReplaceSource", 1 }, // Boolean
    { "Slimtag", "Settings", "Remove2Spaces", 1 }, // check-box state
    { "Slimtag", "Settings", "RemoveSpacesBeetweenTags", 1 }, // check-box state
    { "Slimtag", "Settings", "RemoveLineBreaks", 1 }, // check-box state
};

constexpr const common::SettingKey &key_of(Setting setting)
{
    return setting_keys[static_cast<std::size_t>(setting)];
}

static_assert(std::string_view(key_of(Setting::RemoveLineBreaks).key) == "RemoveLineBreaks",
    "the table follows the order of Setting");

}
