// SPDX-License-Identifier: MIT
#include "safe_pass.h"

#include "pipeline.h"
#include "safe_pass_parts.h"

#include "common/core/ascii.h"

namespace slimtag {

std::size_t compact_safely_in_place(char *text, std::size_t n, SafeKind kind)
{
    if (encoding_of(std::string_view(text, n)) != TextEncoding::eight_bit)
        return n;
    if (kind == SafeKind::css)
        return safe::compact_style_sheet(text, n);
    if (safe::encoding_is_guessed(std::string_view(text, n)))
        return n;
    return safe::compact_html(text, n);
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
