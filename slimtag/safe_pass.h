// SPDX-License-Identifier: MIT
// The compaction that does not change what a browser shows (slimtag --safe). Outside protected
// blocks (pre, textarea, script, style and the like) and quoted attribute values, a line break
// (CR LF or LF) becomes a space and every run of spaces one space; the space between two tags
// goes only where a block-level element beside it makes the browser drop it anyway. Nothing is
// appended; a line break that ends the text stays. Linear in the text.
#pragma once

#include "linked_sheets.h"
#include "safe_pass_styles.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace slimtag {

enum class SafeKind { html, css };

// A text without a place: a sheet that a page links cannot be found, and white space in its
// text stays as it is (see safe_styles_of).
std::string compact_safely(std::string_view text, SafeKind kind);

// The same on text[0, n), in place (the result is never longer); returns its length.
std::size_t compact_safely_in_place(char *text, std::size_t n, SafeKind kind);

// What --safe reads of a page before it compacts it: what its own <style> blocks and the sheets
// it links and imports say of white space, the sheets found beside `page_path` (empty for a
// page without one, whose sheets cannot be found) and kept in `sheets` for the run's other
// pages. A function of the page's bytes and its path (and the sheets on disk).
safe::PageStyles safe_styles_of(
    std::string_view page, std::string_view page_path, safe::SheetCache &sheets);

// Compacts a page (or a style sheet, which needs no styles) by what safe_styles_of found.
std::size_t compact_safely_in_place(
    char *text, std::size_t n, SafeKind kind, const safe::PageStyles &styles);

// Why a page was compacted less than it could be: its white space in text kept, since a sheet
// could not be read or a rule not understood; empty when it was not.
std::string compacted_less_reason(const safe::PageStyles &styles);

// A file name ending in ".css", any letter case, holds a style sheet.
SafeKind safe_kind_of(std::string_view file_name);

}
