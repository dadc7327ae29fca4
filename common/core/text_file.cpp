// SPDX-License-Identifier: MIT
#include "text_file.h"

#include "files.h"
#include "utf8.h"

#include <cstdint>

namespace common::text_file {

std::string latin1_to_utf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes)
        utf8::append(out, static_cast<unsigned char>(c));
    return out;
}

Decoded decode(std::string_view bytes)
{
    if (!utf8::valid(bytes))
        return { latin1_to_utf8(bytes), Encoding::Latin1 };
    // A byte order mark from an editor would otherwise become part of the first line.
    if (bytes.substr(0, byte_order_mark.size()) == byte_order_mark)
        bytes.remove_prefix(byte_order_mark.size());
    return { std::string(bytes), Encoding::Utf8 };
}

std::optional<std::string_view> LineCursor::next()
{
    if (rest.empty())
        return std::nullopt;
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest.remove_prefix(rest.size());
        return line;
    }
    rest.remove_prefix(end + 1);
    // Only the one CR of a CR LF is part of the line end.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    while (std::optional<std::string_view> line = cursor.next())
        lines.push_back(*line);
    return lines;
}

bool ends_inside_line(std::string_view bytes) { return !bytes.empty() && bytes.back() != '\n'; }

std::string with_crlf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string join_crlf(const std::vector<std::string> &lines)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}

std::string encode(std::string_view utf8_text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return std::string(utf8_text);
    std::string out;
    out.reserve(utf8_text.size());
    for (std::size_t at = 0; at < utf8_text.size();) {
        const std::size_t start = at;
        const char32_t code = utf8::next(utf8_text, at);
        if (code == utf8::invalid)
            out += utf8_text.substr(start, at - start); // bytes that were not UTF-8: kept
        else if (code <= 0xFF)
            out += char(code);
        else
            out += "&#" + std::to_string(std::uint32_t(code)) + ";";
    }
    return out;
}

std::optional<std::string> read_bytes(const std::string &path)
{
    std::string bytes;
    if (files::read_file(path, bytes).failed())
        return std::nullopt;
    return bytes;
}

Decoded decode(std::string &&bytes)
{
    if (!utf8::valid(bytes))
        return { latin1_to_utf8(bytes), Encoding::Latin1 };
    if (std::string_view(bytes).substr(0, byte_order_mark.size()) == byte_order_mark)
        bytes.erase(0, byte_order_mark.size());
    return { std::move(bytes), Encoding::Utf8 };
}

}
