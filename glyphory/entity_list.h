// SPDX-License-Identifier: MIT
// The entity list, chars.txt: one "name=body" a line, the name listed and "&" + body + ";"
// kept as the entity's code. Fields are used exactly as they stand; text after a second "=" is
// ignored. Standard library only.
#pragma once

#include "common/core/status.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphory {

struct Entity {
    std::string name;
    std::string code;

    bool operator==(const Entity &) const = default;
};

// One line; nothing for a line without "=", which a blank line is too: it names no entity,
// and leaving it out keeps every list row's code at the row's own index.
std::optional<Entity> parse_entity_line(std::string_view line);

// The entities of a text (UTF-8, CR LF or LF line ends), in file order.
std::vector<Entity> parse_entity_list(std::string_view text);

// The file's entities; a missing or unreadable file gives none. A file that is not UTF-8 is
// read as Latin-1.
std::vector<Entity> load_entity_list(const std::string &path, common::Status *status = nullptr);

}
