// SPDX-License-Identifier: MIT
#include "safe_pass.h"

#include "command_texts.h"
#include "pipeline.h"
#include "safe_pass_parts.h"

#include "common/core/ascii.h"

namespace slimtag {

safe::PageStyles safe_styles_of(
    std::string_view page, std::string_view page_path, safe::SheetCache &sheets)
{
    safe::PageStyles styles = safe::page_styles_of(page);
    safe::read_linked_sheets(styles, page_path, sheets);
    return styles;
}

std::size_t compact_safely_in_place(
    char *text, std::size_t n, SafeKind kind, const safe::PageStyles &styles)
{
    if (encoding_of(std::string_view(text, n)) != TextEncoding::eight_bit)
        return n;
    if (kind == SafeKind::css)
        return safe::compact_style_sheet(text, n);
    if (safe::encoding_is_guessed(std::string_view(text, n)))
        return n;
    return safe::compact_html(text, n, styles);
}

std::size_t compact_safely_in_place(char *text, std::size_t n, SafeKind kind)
{
    if (kind == SafeKind::css)
        return compact_safely_in_place(text, n, kind, safe::PageStyles {});
    safe::SheetCache no_sheets;
    return compact_safely_in_place(
        text, n, kind, safe_styles_of(std::string_view(text, n), {}, no_sheets));
}

std::string compacted_less_reason(const safe::PageStyles &styles)
{
    if (styles.readable)
        return {};
    if (styles.unread.empty())
        return std::string(command_text("a style rule names no class, id or element it keeps "
                                        "the white space of; white space in text kept"));
    return command_text(
        "a style sheet could not be read (%1); white space in text kept", { styles.unread });
}

std::string compact_safely(std::string_view text, SafeKind kind)
{
    std::string result(text);
    result.resize(compact_safely_in_place(result.data(), result.size(), kind));
    return result;
}

SafeKind safe_kind_of(std::string_view file_name)
{
    return file_name.size() >= 4
            && common::equals_ignoring_ascii_case(file_name.substr(file_name.size() - 4), ".css")
        ? SafeKind::css
        : SafeKind::html;
}

}
