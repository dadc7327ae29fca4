// SPDX-License-Identifier: MIT
// The colours a user copied or picked last, newest first, as the main window keeps them across
// runs, and the two files a history exports to: a GIMP palette and CSS custom properties.
// Colours are colour values, 0x00BBGGRR. Standard library only.
#pragma once

#include "common/core/status.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tintwell {

inline constexpr std::size_t history_limit = 24;

// Puts `color` first; the same colour further down goes, and so do the colours past the limit.
void remember_color(std::vector<std::int32_t> &history, std::int32_t color);

// The stored form: "RRGGBB" codes without "#", separated by spaces (an INI file would take a
// comma for a list and "#" or ";" for a comment).
std::string history_text(const std::vector<std::int32_t> &history);

// A stored text back: what is not six hexadecimal digits is skipped, a repeat keeps its first
// place and no more than the limit are kept, so a hand-edited file gives a sound history.
std::vector<std::int32_t> parse_history(std::string_view text);

enum class HistoryFile { gimp_palette, css_properties };

// "GIMP Palette", its name and a line "R G B<tab>#RRGGBB" per colour; or a ":root" rule of
// "--color-1: #RRGGBB;" lines, newest first. CR LF line ends.
std::string history_file_text(const std::vector<std::int32_t> &history, HistoryFile form);

// The form a save names: ".gpl" or ".css" at the end of the path (any letter case), otherwise
// the filter chosen in the dialog (1 the palette, 2 the properties).
HistoryFile history_file_form(std::string_view path, int filter_index);

// Writes the file through the safe file layer: the old file stays whole on a failure.
common::Status export_history(
    const std::string &path, const std::vector<std::int32_t> &history, HistoryFile form);

}
