// SPDX-License-Identifier: MIT
#include "color_history.h"

#include "color_codes.h"

#include "common/core/files.h"

#include <algorithm>
#include <cstdio>

namespace tintwell {

namespace {

    constexpr std::string_view crlf = "\r\n";

    int hex_digit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    bool ends_with_no_case(std::string_view text, std::string_view end)
    {
        if (text.size() < end.size())
            return false;
        return std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()),
            [](char a, char b) { return (a | 0x20) == (b | 0x20); });
    }

}

void remember_color(std::vector<std::int32_t> &history, std::int32_t color)
{
    history.erase(std::remove(history.begin(), history.end(), color), history.end());
    history.insert(history.begin(), color);
    if (history.size() > history_limit)
        history.resize(history_limit);
}

std::string history_text(const std::vector<std::int32_t> &history)
{
    std::string text;
    for (std::int32_t color : history) {
        if (!text.empty())
            text += ' ';
        text += color_code(color).substr(1);
    }
    return text;
}

std::vector<std::int32_t> parse_history(std::string_view text)
{
    std::vector<std::int32_t> history;
    std::size_t at = 0;
    while (at < text.size() && history.size() < history_limit) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (word.size() != 6
            || !std::all_of(word.begin(), word.end(), [](char c) { return hex_digit(c) >= 0; }))
            continue;
        int channels[3];
        for (int i = 0; i < 3; ++i)
            channels[i] = hex_digit(word[2 * i]) * 16 + hex_digit(word[2 * i + 1]);
        std::int32_t color = channels[0] | channels[1] << 8 | channels[2] << 16;
        if (std::find(history.begin(), history.end(), color) == history.end())
            history.push_back(color);
    }
    return history;
}

std::string history_file_text(const std::vector<std::int32_t> &history, HistoryFile form)
{
    std::string text;
    auto line = [&text](std::string_view content) {
        text += content;
        text += crlf;
    };
    if (form == HistoryFile::gimp_palette) {
        line("GIMP Palette");
        line("Name: Tintwell history");
        line("#");
        for (std::int32_t color : history) {
            char channels[16];
            std::snprintf(channels, sizeof channels, "%3d %3d %3d\t", color & 0xFF,
                (color >> 8) & 0xFF, (color >> 16) & 0xFF);
            line(channels + color_code(color));
        }
        return text;
    }
    // Custom properties need a rule to live in; ":root" makes them reach every element.
    line(":root {");
    for (std::size_t i = 0; i < history.size(); ++i)
        line("  --color-" + std::to_string(i + 1) + ": " + color_code(history[i]) + ";");
    line("}");
    return text;
}

HistoryFile history_file_form(std::string_view path, int filter_index)
{
    if (ends_with_no_case(path, ".gpl"))
        return HistoryFile::gimp_palette;
    if (ends_with_no_case(path, ".css"))
        return HistoryFile::css_properties;
    return filter_index == 2 ? HistoryFile::css_properties : HistoryFile::gimp_palette;
}

common::Status export_history(
    const std::string &path, const std::vector<std::int32_t> &history, HistoryFile form)
{
    return common::files::replace_file(path, history_file_text(history, form));
}

}
