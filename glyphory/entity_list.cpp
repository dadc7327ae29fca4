// SPDX-License-Identifier: MIT
#include "entity_list.h"

#include "common/core/files.h"
#include "common/core/text_file.h"

namespace glyphory {

std::optional<Entity> parse_entity_line(std::string_view line)
{
    std::size_t first = line.find('=');
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view body = line.substr(first + 1);
    body = body.substr(0, body.find('='));
    return Entity { std::string(line.substr(0, first)), "&" + std::string(body) + ";" };
}

std::vector<Entity> parse_entity_list(std::string_view text)
{
    namespace tf = common::text_file;
    // Lines are read one at a time, and the list is made no larger than its lines: a large
    // file is not held once more as views of its lines, nor as a table's spare room.
    std::size_t lines = 0;
    for (tf::LineCursor cursor(text); cursor.next();)
        ++lines;
    std::vector<Entity> entities;
    entities.reserve(lines);
    for (tf::LineCursor cursor(text); std::optional<std::string_view> line = cursor.next();) {
        if (std::optional<Entity> entity = parse_entity_line(*line))
            entities.push_back(std::move(*entity));
    }
    return entities;
}

std::vector<Entity> load_entity_list(const std::string &path, common::Status *status)
{
    std::string bytes;
    common::Status read = common::files::read_file(path, bytes);
    if (status)
        *status = read;
    if (read.failed())
        return {};
    // Decoded once, in place where it is UTF-8 already.
    return parse_entity_list(common::text_file::decode(std::move(bytes)).text);
}

}
