// SPDX-License-Identifier: MIT
#include "language_choice.h"

#include "ascii.h"

#include <cstdlib>

namespace common {

namespace {

    // "de_AT.UTF-8@euro" and "de-AT" alike as "de_AT".
    std::string normalised(std::string_view name)
    {
        name = name.substr(0, name.find_first_of(".@"));
        std::string out(name);
        for (char &c : out)
            if (c == '-')
                c = '_';
        return out;
    }

}

std::string choose_language(
    const std::vector<std::string> &preferred, const std::vector<std::string> &available)
{
    for (const std::string &language : preferred) {
        const std::string name = normalised(language);
        if (name.empty())
            continue;
        const std::string base = name.substr(0, name.find('_'));
        if (equals_ignoring_ascii_case(base, "en") || name == "C" || name == "POSIX")
            return {};
        for (const std::string &candidate : { name, base })
            for (const std::string &offered : available)
                if (equals_ignoring_ascii_case(offered, candidate))
                    return offered;
    }
    return {};
}

bool messages_locale_is_c()
{
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const char *value = std::getenv(variable); value && *value)
            return std::string_view(value) == "C" || std::string_view(value) == "POSIX";
    return false;
}

std::vector<std::string> environment_languages()
{
    if (messages_locale_is_c())
        return { "C" };
    std::vector<std::string> languages;
    if (const char *list = std::getenv("LANGUAGE")) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (colon != 0)
                languages.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const char *value = std::getenv(variable); value && *value)
            languages.emplace_back(value);
    return languages;
}

}
