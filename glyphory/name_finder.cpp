// SPDX-License-Identifier: MIT
#include "name_finder.h"

#include "unicode_names.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <string>

namespace glyphory {

namespace {

    // Every name, one after the other, each ended by a NUL, beside the code points.
    struct NameTable {
        std::string names;
        std::vector<std::uint32_t> starts;
        std::vector<char32_t> characters;
    };

    UBool add_name(void *context, UChar32 code, UCharNameChoice, const char *name, int32_t length)
    {
        auto &table = *static_cast<NameTable *>(context);
        table.starts.push_back(std::uint32_t(table.names.size()));
        table.characters.push_back(char32_t(code));
        table.names.append(name, std::size_t(length));
        table.names += '\0';
        return true;
    }

    const NameTable &name_table()
    {
        static const NameTable table = [] {
            NameTable t;
            t.names.reserve(8 << 20);
            UErrorCode status = U_ZERO_ERROR;
            u_enumCharNames(0, 0x110000, add_name, &t, U_UNICODE_CHAR_NAME, &status);
            // The controls have no name of their own, only the aliases the window shows.
            for (char32_t c = 0; c < 0xA0; c = c == 0x1F ? 0x7F : c + 1) {
                std::string alias = unicode_name(c);
                if (alias.empty() || alias.front() == '<')
                    continue;
                t.starts.push_back(std::uint32_t(t.names.size()));
                t.characters.push_back(c);
                t.names += alias;
                t.names += '\0';
            }
            return t;
        }();
        return table;
    }

    // The typed words in capitals, as ICU writes names; a hyphen joins the words of a name
    // ("SMALL-CAPS", "CJK UNIFIED IDEOGRAPH-4E00"), so it separates typed words too.
    std::vector<std::string> words_of(std::string_view text)
    {
        std::vector<std::string> words;
        std::string word;
        for (char c : text) {
            bool letter
                = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (letter) {
                word += char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            } else if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        }
        if (!word.empty())
            words.push_back(std::move(word));
        return words;
    }

    bool separator(char c) { return c == ' ' || c == '-'; }

    // How the name holds the words: 0 exactly them, 1 each a whole word of it, 2 each the
    // start of a word of it; -1 not at all.
    int fit(std::string_view name, const std::vector<std::string> &words)
    {
        bool all_whole = true;
        std::size_t letters = 0;
        for (const std::string &word : words) {
            bool found = false, whole = false;
            for (std::size_t at = name.find(word); at != std::string_view::npos;
                 at = name.find(word, at + 1)) {
                if (at > 0 && !separator(name[at - 1]))
                    continue;
                found = true;
                std::size_t end = at + word.size();
                if (end == name.size() || separator(name[end])) {
                    whole = true;
                    break;
                }
            }
            if (!found)
                return -1;
            all_whole = all_whole && whole;
            letters += word.size() + 1;
        }
        if (!all_whole)
            return 2;
        return letters == name.size() + 1 ? 0 : 1;
    }

}

std::vector<char32_t> characters_named(std::string_view text, std::size_t limit)
{
    std::vector<std::string> words = words_of(text);
    if (words.empty())
        return {};
    // The longest word is the rarest: looked for first, it rules out most names at once.
    std::stable_sort(words.begin(), words.end(),
        [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
    const NameTable &table = name_table();
    // Each match with the number of words of its name: within a fit, the name with the fewest
    // words beyond those typed comes first ("greek small alpha" is GREEK SMALL LETTER ALPHA,
    // not one WITH TONOS), then code point order.
    std::array<std::vector<std::pair<std::size_t, char32_t>>, 3> by_fit;
    std::string_view all = table.names;
    for (std::size_t k = 0; k < table.starts.size(); ++k) {
        std::size_t start = table.starts[k];
        std::size_t end = all.find('\0', start);
        const std::string_view name = all.substr(start, end - start);
        int f = fit(name, words);
        if (f >= 0)
            by_fit[std::size_t(f)].emplace_back(
                1 + std::size_t(std::count_if(name.begin(), name.end(), separator)),
                table.characters[k]);
    }
    std::vector<char32_t> found;
    for (auto &group : by_fit) {
        // A character named twice (an alias) counts once, by its shorter name.
        std::sort(group.begin(), group.end(), [](const auto &a, const auto &b) {
            return std::pair(a.second, a.first) < std::pair(b.second, b.first);
        });
        group.erase(std::unique(group.begin(), group.end(),
                        [](const auto &a, const auto &b) { return a.second == b.second; }),
            group.end());
        std::stable_sort(group.begin(), group.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[word_count, c] : group) {
            if (found.size() == limit)
                return found;
            if (std::find(found.begin(), found.end(), c) == found.end())
                found.push_back(c);
        }
    }
    return found;
}

}
