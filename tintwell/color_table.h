// SPDX-License-Identifier: MIT
// The colour name table read from colors.txt, and the change handling of the code field: it
// replaces a code by its name when symbolic replacement is on, and keeps the swatch in step
// with a code or a name. The handling sees the window through CodeField, so it runs without
// widgets.
#pragma once

#include "common/core/result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tintwell {

inline constexpr std::size_t simple_slots = 16;
// Slots 0 to 16 of the advanced table are never filled: lines 17 to 180 land in slots 17 to 180.
inline constexpr std::size_t advanced_slots = 181;

// Codes are "#" + the digits before a line's first "="; names are verbatim, UTF-8. An empty
// slot holds the empty text.
struct ColorTable {
    std::array<std::string, simple_slots> simple_codes;
    std::array<std::string, simple_slots> simple_names;
    std::array<std::string, advanced_slots> advanced_codes;
    std::array<std::string, advanced_slots> advanced_names;
};

// The table from the bytes of a colors.txt file (CR LF or LF line ends; UTF-8, or Latin-1 when
// the bytes are not valid UTF-8).
ColorTable parse_color_table(std::string_view contents);

// The table of a colors.txt file, or why it was not read.
common::Result<ColorTable> load_color_table(const std::string &path);

// What the change handling reads and sets in the window.
class CodeField {
public:
    virtual ~CodeField() = default;
    virtual bool replacement_on() const = 0;
    virtual bool simple_selected() const = 0;
    virtual bool advanced_selected() const = 0;
    virtual std::string text() const = 0;
    // Setting a text that differs from the present one runs the change handling again, nested,
    // before it returns; setting the same text runs nothing.
    virtual void set_text(const std::string &text) = 0;
    virtual void set_swatch(std::int32_t color) = 0;
};

class ChangeHandling {
public:
    explicit ChangeHandling(const ColorTable &names);

    // Runs on the present text of the field, after every change of it.
    void run(CodeField &field);

private:
    bool replace(CodeField &field, const std::string &text, const std::string &name);
    void show_code_or_name(CodeField &field, const std::string &text);

    const ColorTable &table;
    // The texts that this run and the runs nested in it have put into the field. A name that is
    // itself a code of the table would otherwise be replaced again, and a chain of such entries
    // that leads back to its start would never end.
    std::vector<std::string> chain;
};

}
