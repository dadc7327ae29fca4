// SPDX-License-Identifier: MIT
#include "placeholders.h"

#include <algorithm>
#include <functional>

namespace snipdeck {

namespace {

    bool name_character(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-';
    }

    struct Found {
        std::string_view name;
        std::string_view default_value;
        bool has_default = false;
        std::size_t length = 0; // of the whole "${...}"
    };

    // The field that starts at `at` ("${"), if it is one: a name of letters, digits, "_" or
    // "-", then "}" or ":" with a default that runs to the next "}".
    bool field_at(std::string_view code, std::size_t at, Found &found)
    {
        std::size_t i = at + 2;
        while (i < code.size() && name_character(code[i]))
            ++i;
        if (i == at + 2 || i >= code.size())
            return false;
        found.name = code.substr(at + 2, i - at - 2);
        if (code[i] == '}') {
            found.length = i + 1 - at;
            found.has_default = false;
            return true;
        }
        if (code[i] != ':')
            return false;
        std::size_t close = code.find('}', i + 1);
        if (close == std::string_view::npos)
            return false;
        found.default_value = code.substr(i + 1, close - i - 1);
        found.has_default = true;
        found.length = close + 1 - at;
        return true;
    }

    // Walks the code: `text` for plain text (a "$$" gives "$"), `field` for each field.
    void walk(std::string_view code, const std::function<void(std::string_view)> &text,
        const std::function<void(const Found &)> &field)
    {
        std::size_t plain = 0, at = 0;
        while ((at = code.find('$', at)) != std::string_view::npos) {
            Found found;
            if (code.substr(at, 2) == "$$") {
                text(code.substr(plain, at + 1 - plain));
                plain = at += 2;
            } else if (code.substr(at, 2) == "${" && field_at(code, at, found)) {
                text(code.substr(plain, at - plain));
                field(found);
                plain = at += found.length;
            } else {
                ++at;
            }
        }
        text(code.substr(plain));
    }

}

std::vector<Field> fields_of(std::string_view code)
{
    std::vector<Field> fields;
    std::vector<bool> defaulted;
    walk(
        code, [](std::string_view) {},
        [&](const Found &found) {
            auto same = std::find_if(fields.begin(), fields.end(),
                [&](const Field &field) { return field.name == found.name; });
            if (same == fields.end()) {
                fields.push_back({ std::string(found.name), std::string(found.default_value) });
                defaulted.push_back(found.has_default);
            } else if (!defaulted[std::size_t(same - fields.begin())] && found.has_default) {
                same->default_value = found.default_value;
                defaulted[std::size_t(same - fields.begin())] = true;
            }
        });
    return fields;
}

std::string filled_code(std::string_view code, const std::vector<std::string> &values)
{
    std::vector<Field> fields = fields_of(code);
    std::string filled;
    walk(
        code, [&](std::string_view text) { filled += text; },
        [&](const Found &found) {
            auto same = std::find_if(fields.begin(), fields.end(),
                [&](const Field &field) { return field.name == found.name; });
            std::size_t index = std::size_t(same - fields.begin());
            filled += index < values.size() ? values[index] : same->default_value;
        });
    return filled;
}

}
