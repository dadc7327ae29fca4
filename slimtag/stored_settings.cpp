// SPDX-License-Identifier: MIT
#include "stored_settings.h"

#include "settings_keys.h"

#include "common/core/ascii.h"
#include "common/core/setting_values.h"
#include "common/core/text_file.h"

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace slimtag {

namespace {

    using common::trimmed;

    int hex_digit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            return (c | 0x20) - 'a' + 10;
        return -1;
    }

    // Section and key names: the store writes characters outside plain ASCII as %XX.
    std::string unescaped_name(std::string_view text)
    {
        std::string name;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0
                && hex_digit(text[i + 2]) >= 0) {
                name += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
                i += 2;
            } else {
                name += text[i];
            }
        }
        return name;
    }

    // A value as the store reads it back: quotes and backslash escapes taken off, ";" starts a
    // comment outside quotes, and a list (items apart by commas) joined again by commas.
    std::string unescaped_value(std::string_view text)
    {
        std::string value;
        bool quoted = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ';' && !quoted) {
                break;
            } else if (c == '\\' && i + 1 < text.size()) {
                const char e = text[++i];
                switch (e) {
                case 'n':
                    value += '\n';
                    break;
                case 'r':
                    value += '\r';
                    break;
                case 't':
                    value += '\t';
                    break;
                case '0':
                    value += '\0';
                    break;
                default:
                    value += e;
                }
            } else if (c == ',' && !quoted) {
                // Spaces around a list's items are not part of them.
                while (!value.empty() && value.back() == ' ')
                    value.pop_back();
                value += ',';
                while (i + 1 < text.size() && text[i + 1] == ' ')
                    ++i;
            } else {
                value += c;
            }
        }
        return value;
    }

    // The stored text of each key of the table, in its order; none where nothing is stored.
    using StoredTexts = std::optional<std::string>[std::size(setting_keys)];

    void read_texts(const std::string &path, StoredTexts &texts)
    {
        const std::optional<std::string> bytes = common::text_file::read_bytes(path);
        if (!bytes)
            return;
        const std::string &content = *bytes;
        std::string section;
        std::size_t at = 0;
        while (at < content.size()) {
            std::size_t end = content.find('\n', at);
            if (end == std::string::npos)
                end = content.size();
            std::string_view line(content.data() + at, end - at);
            at = end + 1;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            line = trimmed(line);
            if (line.empty() || line.front() == ';' || line.front() == '#')
                continue;
            if (line.front() == '[') {
                const auto close = line.find(']');
                section = unescaped_name(line.substr(
                    1, close == std::string_view::npos ? std::string_view::npos : close - 1));
                continue;
            }
            const auto equals = line.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string key = unescaped_name(trimmed(line.substr(0, equals)));
            for (std::size_t k = 0; k < std::size(setting_keys); ++k) {
                if (section == setting_keys[k].section && key == setting_keys[k].key)
                    texts[k] = unescaped_value(trimmed(line.substr(equals + 1)));
            }
        }
    }

    bool as_boolean(const StoredTexts &texts, Setting setting)
    {
        const common::SettingKey &key = key_of(setting);
        const auto &text = texts[static_cast<std::size_t>(setting)];
        return (text ? common::to_boolean(*text) : std::nullopt).value_or(key.default_value != 0);
    }

    bool as_check_box(const StoredTexts &texts, Setting setting)
    {
        const common::SettingKey &key = key_of(setting);
        const auto &text = texts[static_cast<std::size_t>(setting)];
        return (text ? common::to_small_integer(*text) : std::nullopt).value_or(key.default_value)
            != 0;
    }

}

Options StoredSettings::options() const
{
    Options options;
    options.InsertSpace = InsertSpace;
    options.Remove2Spaces = Remove2Spaces;
    options.RemoveSpacesBeetweenTags = RemoveSpacesBeetweenTags;
    options.RemoveLineBreaks = RemoveLineBreaks;
    return options;
}

std::string settings_file_path()
{
    std::string folder;
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char *home = std::getenv("HOME");
        if (!home || !*home) {
            const struct passwd *user = ::getpwuid(::getuid());
            home = user ? user->pw_dir : "";
        }
        folder = std::string(home) + "/.config";
    }
    return folder + "/handtools/" + setting_keys[0].application + ".ini";
}

StoredSettings read_stored_settings(const std::string &ini_path)
{
    StoredTexts texts;
    read_texts(ini_path, texts);
    return {
        as_boolean(texts, Setting::InsertSpace),
        as_boolean(texts, Setting::ReplaceSource),
        as_check_box(texts, Setting::Remove2Spaces),
        as_check_box(texts, Setting::RemoveSpacesBeetweenTags),
        as_check_box(texts, Setting::RemoveLineBreaks),
    };
}

}
