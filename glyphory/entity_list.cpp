// SPDX-License-Identifier: MIT
#include "entity_list.h"

#include "common/core/files.h"
#include "common/core/text_file.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace glyphory {

static_assert(common::files::data_file_limit <= std::numeric_limits<std::uint32_t>::max(),
    "a row's offsets must reach the end of the largest list read");

EntityTable::EntityTable(std::string text_)
    : text(std::move(text_))
{
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("entity list past 4 GiB");
    namespace tf = common::text_file;
    // The table is made no larger than the lines: no spare room in a large list.
    std::size_t lines = 0;
    for (tf::LineCursor cursor(text); cursor.next();)
        ++lines;
    starts.reserve(lines);
    // Each entity's "name=body;" is written over its own line, front to back: the line holds
    // "name=body" and a line end for the ";". Only a text of one line without a line end grows,
    // by that ";".
    std::size_t out = 0;
    bool grow = false;
    for (tf::LineCursor cursor(text); std::optional<std::string_view> line = cursor.next();) {
        std::size_t first = line->find('=');
        if (first == std::string_view::npos)
            continue;
        std::size_t second = line->find('=', first + 1);
        std::size_t length = second == std::string_view::npos ? line->size() : second;
        starts.push_back(std::uint32_t(out));
        std::memmove(text.data() + out, line->data(), length);
        out += length;
        if (out < text.size())
            text[out] = ';';
        else
            grow = true;
        ++out;
    }
    if (grow)
        text.push_back(';');
    else
        text.resize(out);
}

EntityTable::Fields EntityTable::fields(std::size_t index) const
{
    // "name=body;"; a name holds no "=".
    std::size_t end = index + 1 < starts.size() ? starts[index + 1] : text.size();
    std::string_view entity = std::string_view(text).substr(starts[index], end - starts[index]);
    std::size_t equals = entity.find('=');
    return { entity.substr(0, equals), entity.substr(equals + 1) };
}

std::string EntityTable::code(std::size_t index) const
{
    std::string_view body = key(index);
    std::string out;
    out.reserve(body.size() + 1);
    out += '&';
    out += body;
    return out;
}

common::Result<EntityTable> load_entity_list(const std::string &path)
{
    std::string bytes;
    if (common::Status read = common::files::read_file(path, bytes); read.failed())
        return read;
    // Decoded once, in place where it is UTF-8 already; the bytes of a Latin-1 file are let go
    // before the table is made of its UTF-8 text.
    std::string text = common::text_file::decode(std::move(bytes)).text;
    std::string().swap(bytes);
    return EntityTable(std::move(text));
}

}
