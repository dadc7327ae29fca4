// SPDX-License-Identifier: MIT
// slimtag's command line in its user's language, without Qt: a table of its own
// (command_texts.inc) with the languages of the windows' translations, chosen by the same rule
// from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The English source text is the
// key; what the command line writes into files never goes through here.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace slimtag {

struct CommandText {
    std::string_view source, de, fr, es, ru;
};

// Every row, for the checks of the table.
std::span<const CommandText> command_text_rows();

// The language the command line speaks now ("de"); empty for the source texts.
std::string_view command_language();

// `source` in that language; the source itself where the table has no row for it (a system
// error message, a file name).
std::string_view command_text(std::string_view source);

// command_text(pattern) with "%1", "%2"... replaced by `values` in their order.
std::string command_text(std::string_view pattern, std::initializer_list<std::string_view> values);

// Which of a language's plural forms a count takes, by the CLDR rules for whole numbers: "de",
// "es" and the source text one (1) and other; "fr" one (0 and 1) and other; "ru" one (1, 21,
// 101...), few (2-4, 22-24...) and many (0, 5-20, 25-30, 111...).
std::size_t plural_form(std::string_view language, std::uint64_t n);

// A counted text: a row whose forms are joined by '|' ("%n file|%n files", Russian with three),
// its form for `n` in the user's language, "%n" replaced by the count and "%1"... by `values`.
std::string command_count(
    std::string_view forms, std::uint64_t n, std::initializer_list<std::string_view> values = {});

// "9.1" for a tenth-rounded figure, with the decimal mark of the user's language ("9,1").
std::string command_decimal(double value);

}
