// SPDX-License-Identifier: MIT
#include "page_skeleton.h"

#include "color_codes.h"

#include "common/core/ascii.h"
#include "common/core/text_file.h"

#include <vector>

namespace tintwell {

std::string page_skeleton(std::string_view title, const PageColors &colors)
{
    std::vector<std::string> lines = {
        "<html>",
        "<head>",
        "<title>" + std::string(title) + "</title>",
        "</head>",
        // The attribute values carry no quotation marks.
        "<body bgcolor=" + color_code(colors.background) + " text=" + color_code(colors.text)
            + " link=" + color_code(colors.link) + " vlink=" + color_code(colors.visited_link)
            + ">",
        "</body>",
        "</html>",
    };
    return common::text_file::join_crlf(lines);
}

std::string page_file_name(std::string_view file_name, int filter_index)
{
    if (filter_index != html_filter_index)
        return std::string(file_name);
    std::size_t dot = file_name.rfind('.');
    std::string_view last_piece
        = dot == std::string_view::npos ? file_name : file_name.substr(dot + 1);
    using common::equals_ignoring_ascii_case;
    if (equals_ignoring_ascii_case(last_piece, "htm")
        || equals_ignoring_ascii_case(last_piece, "html"))
        return std::string(file_name);
    return std::string(file_name) + ".html";
}

}
