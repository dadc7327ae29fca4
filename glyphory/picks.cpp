// SPDX-License-Identifier: MIT
#include "picks.h"

#include <algorithm>

namespace glyphory {

std::string pick_of(std::string_view named_code, const std::optional<Characters> &characters)
{
    if (!named_code.empty())
        return std::string(named_code);
    return characters ? hex_reference(*characters) : std::string();
}

void remember_recent(std::vector<std::string> &recent, std::string_view entry)
{
    std::erase(recent, entry);
    recent.insert(recent.begin(), std::string(entry));
    if (recent.size() > recent_limit)
        recent.resize(recent_limit);
}

bool toggle_favourite(std::vector<std::string> &favourites, std::string_view entry)
{
    if (std::erase(favourites, entry) > 0)
        return false;
    if (favourites.size() >= favourites_limit)
        return false;
    favourites.emplace_back(entry);
    return true;
}

bool is_favourite(const std::vector<std::string> &favourites, std::string_view entry)
{
    return std::find(favourites.begin(), favourites.end(), entry) != favourites.end();
}

std::string picks_text(const std::vector<std::string> &entries)
{
    std::string text;
    for (const std::string &entry : entries) {
        if (!text.empty())
            text += ' ';
        for (char c : entry) {
            if (c == ' ')
                text += "\\s";
            else if (c == '\\')
                text += "\\\\";
            else
                text += c;
        }
    }
    return text;
}

std::vector<std::string> parse_picks(std::string_view text, std::size_t limit)
{
    std::vector<std::string> entries;
    std::string entry;
    auto finish = [&] {
        if (entry.starts_with('&') && entries.size() < limit
            && std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.push_back(entry);
        entry.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ') {
            finish();
        } else if (c == '\\' && i + 1 < text.size()
            && (text[i + 1] == 's' || text[i + 1] == '\\')) {
            entry += text[++i] == 's' ? ' ' : '\\';
        } else {
            entry += c;
        }
    }
    finish();
    return entries;
}

}
