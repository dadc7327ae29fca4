// SPDX-License-Identifier: MIT
#include "text_file.h"

#include "core/files.h"

#include <cstdint>

namespace common::text_file {

namespace {

    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

    std::string latin1_to_utf8(std::string_view bytes)
    {
        std::string out;
        out.reserve(bytes.size());
        for (char ch : bytes) {
            auto c = static_cast<unsigned char>(ch);
            if (c < 0x80) {
                out += ch;
            } else {
                out += char(0xC0 | (c >> 6));
                out += char(0x80 | (c & 0x3F));
            }
        }
        return out;
    }

}

bool valid_utf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        if (extra >= 2) {
            auto next = static_cast<unsigned char>(text[i + 1]);
            // Overlong forms, surrogates and code points past U+10FFFF.
            if ((c == 0xE0 && next < 0xA0) || (c == 0xED && next > 0x9F)
                || (c == 0xF0 && next < 0x90) || (c == 0xF4 && next > 0x8F))
                return false;
        }
        i += extra + 1;
    }
    return true;
}

Decoded decode(std::string_view bytes)
{
    if (!valid_utf8(bytes))
        return { latin1_to_utf8(bytes), Encoding::Latin1 };
    // A byte order mark from an editor would otherwise become part of the first line.
    if (bytes.substr(0, byte_order_mark.size()) == byte_order_mark)
        bytes.remove_prefix(byte_order_mark.size());
    return { std::string(bytes), Encoding::Utf8 };
}

std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Only the one CR of a CR LF is part of the line end.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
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

std::string encode(std::string_view utf8, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto c = static_cast<unsigned char>(utf8[i]);
        std::size_t extra = c < 0xC0 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        if (extra == 0 || i + extra >= utf8.size()) {
            // ASCII, or a stray byte of text that was not valid UTF-8: kept as it is.
            out += char(c);
            ++i;
            continue;
        }
        char32_t code = c & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (code <= 0xFF)
            out += char(code);
        else
            out += "&#" + std::to_string(std::uint32_t(code)) + ";";
        i += extra + 1;
    }
    return out;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string ascii_lowercase(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = ascii_lower(c);
    return out;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i]))
            return false;
    }
    return true;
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
    if (!valid_utf8(bytes))
        return { latin1_to_utf8(bytes), Encoding::Latin1 };
    if (std::string_view(bytes).substr(0, byte_order_mark.size()) == byte_order_mark)
        bytes.erase(0, byte_order_mark.size());
    return { std::move(bytes), Encoding::Utf8 };
}

}
