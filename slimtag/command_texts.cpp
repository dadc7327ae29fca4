// SPDX-License-Identifier: MIT
#include "command_texts.h"

#include "common/core/language_choice.h"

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

std::string command_text(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    const std::string_view text = command_text(pattern);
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
