// SPDX-License-Identifier: MIT
// The chart's favourites and recently copied entries. An entry is held by its reference as the
// list names it ("&ntilde;"), or by its hexadecimal reference ("&#x1F600;") for a character no
// name stands for, so both lists hold any character and read back from settings on their own.
// Standard library only.
#pragma once

#include "reference_forms.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphory {

inline constexpr std::size_t recent_limit = 20;
// Far more than anyone stars; the cap keeps a hand-edited settings file from growing the list
// without end.
inline constexpr std::size_t favourites_limit = 500;

// How an entry shown is held: its code as the list names it, else the hexadecimal reference of
// its characters; empty for nothing to hold (a code that is no reference has its name).
std::string pick_of(std::string_view named_code, const std::optional<Characters> &characters);

// Puts `entry` first; the same entry further down goes, and so do the entries past the limit.
void remember_recent(std::vector<std::string> &recent, std::string_view entry);

// Stars an entry that is not a favourite (added at the end, as a user builds the list) and
// unstars one that is; true when it is a favourite afterwards.
bool toggle_favourite(std::vector<std::string> &favourites, std::string_view entry);

bool is_favourite(const std::vector<std::string> &favourites, std::string_view entry);

// The stored form: the entries separated by spaces, a space inside one written "\s" and a
// backslash "\\".
std::string picks_text(const std::vector<std::string> &entries);

// A stored text back: words that are no reference (not starting with "&") are skipped, a repeat
// keeps its first place and no more than `limit` are kept.
std::vector<std::string> parse_picks(std::string_view text, std::size_t limit);

}
