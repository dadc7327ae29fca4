// SPDX-License-Identifier: MIT
// The entity list, chars.txt: one "name=body" a line, the name listed and "&" + body + ";"
// kept as the entity's code. Fields are used exactly as they stand; text after a second "=" is
// ignored. A line without "=", which a blank line is too, names no entity and is left out, so
// that every list row's code is at the row's own index. Standard library only.
#pragma once

#include "common/core/result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glyphory {

// The entities of a list, in file order. The decoded text is held once, packed as each
// entity's "name=body;" in a row, and an entity costs one number more: a list costs about its
// size, not a string or two per row.
class EntityTable {
public:
    EntityTable() = default;
    // The entities of a text (UTF-8, CR LF or LF line ends, at most 4 GiB), which the table
    // takes over and packs in place.
    explicit EntityTable(std::string text);

    std::size_t size() const { return starts.size(); }
    bool empty() const { return starts.empty(); }
    // The name the list shows, and the code without its "&": the body and ";".
    struct Fields {
        std::string_view name;
        std::string_view key;
    };
    Fields fields(std::size_t index) const;
    std::string_view name(std::size_t index) const { return fields(index).name; }
    std::string_view key(std::size_t index) const { return fields(index).key; }
    // "&" + body + ";".
    std::string code(std::size_t index) const;

private:
    std::string text;
    std::vector<std::uint32_t> starts; // where each entity's "name=body;" starts
};

inline EntityTable parse_entity_list(std::string text) { return EntityTable(std::move(text)); }

// The file's entities, or why it was not read. A file that is not UTF-8 is read as Latin-1.
common::Result<EntityTable> load_entity_list(const std::string &path);

}
