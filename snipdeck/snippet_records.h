// SPDX-License-Identifier: MIT
// What the snippet file's reader (snippet_file.cpp) and its changes (snippet_changes.cpp) share:
// the separator line and the text of a file's bytes. Standard library only.
#pragma once

#include "snippet_file.h"

#include "common/core/text_file.h"

#include <string>
#include <string_view>

namespace snipdeck {

inline constexpr std::string_view separator = "%";

// The text of bytes in a known encoding.
std::string text_of(std::string_view bytes, common::text_file::Encoding encoding);

// The library of the bytes; `owned`, when given, holds them and is taken over as the text
// where they are UTF-8.
Library parse_in(
    std::string_view bytes, common::text_file::Encoding encoding, std::string *owned = nullptr);

}
