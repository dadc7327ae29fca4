// SPDX-License-Identifier: MIT
#include "command_texts.h"

#include "common/core/language_choice.h"

#include <cstdio>
#include <vector>

namespace slimtag {

namespace {

    constexpr CommandText rows[] = {
#include "command_texts.inc"
    };

}

std::span<const CommandText> command_text_rows() { return rows; }

std::string_view command_language()
{
    static const std::vector<std::string> offered { "de", "fr", "es", "ru" };
    // Read each time: a message is rare, and a test changes the environment.
    thread_local std::string chosen;
    chosen = common::choose_language(common::environment_languages(), offered);
    return chosen;
}

std::string_view command_text(std::string_view source)
{
    const std::string_view language = command_language();
    if (language.empty())
        return source;
    for (const CommandText &row : rows) {
        if (row.source != source)
            continue;
        if (language == "de")
            return row.de;
        if (language == "fr")
            return row.fr;
        if (language == "es")
            return row.es;
        return row.ru;
    }
    return source;
}

namespace {

    std::string with_values(std::string_view text, std::initializer_list<std::string_view> values)
    {
        std::string out;
        out.reserve(text.size());
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char next = at + 1 < text.size() ? text[at + 1] : '\0';
            if (text[at] == '%' && next >= '1' && next <= '9'
                && std::size_t(next - '1') < values.size()) {
                out += values.begin()[next - '1'];
                ++at;
            } else {
                out += text[at];
            }
        }
        return out;
    }

}

std::string command_text(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    return with_values(command_text(pattern), values);
}

std::size_t plural_form(std::string_view language, std::uint64_t n)
{
    if (language == "ru") {
        const std::uint64_t ones = n % 10, tens = n % 100;
        if (ones == 1 && tens != 11)
            return 0;
        if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
            return 1;
        return 2;
    }
    if (language == "fr")
        return n <= 1 ? 0 : 1;
    return n == 1 ? 0 : 1;
}

std::string command_count(
    std::string_view forms, std::uint64_t n, std::initializer_list<std::string_view> values)
{
    std::string_view text = command_text(forms);
    // A row with fewer forms than its language has gives its last one.
    for (std::size_t form = plural_form(command_language(), n); form > 0; --form) {
        const std::size_t bar = text.find('|');
        if (bar == std::string_view::npos)
            break;
        text.remove_prefix(bar + 1);
    }
    text = text.substr(0, text.find('|'));
    const std::string count = std::to_string(n);
    std::string counted;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == "%n") {
            counted += count;
            ++at;
        } else {
            counted += text[at];
        }
    }
    return with_values(counted, values);
}

std::string command_decimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string shown(text);
    const std::size_t point = shown.find('.');
    if (point == std::string::npos)
        return shown;
    return command_text("%1.%2", { shown.substr(0, point), shown.substr(point + 1) });
}

}
