// SPDX-License-Identifier: MIT
// The wizard's page: the smallest HTML page that uses four page colours and a title, and the
// name it is saved under.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintwell {

// Colour values, 0x00BBGGRR.
struct PageColors {
    std::int32_t background = 0;
    std::int32_t text = 0;
    std::int32_t link = 0;
    std::int32_t visited_link = 0;
};

// Seven lines joined by CR LF, none after "</html>". The title goes in verbatim: what the user
// types is markup of the page, not text to escape.
std::string page_skeleton(std::string_view title, const PageColors &colors);

// The filter pair that offers HTML files, as the save dialog numbers its pairs.
inline constexpr int html_filter_index = 1;

// With the HTML pair chosen, a name whose extension is neither .htm nor .html (in any case)
// gets ".html". The extension is what follows the name's last dot; a dot before the last
// folder separator leaves "folder\name" as that piece, which is no HTML extension either.
std::string page_file_name(std::string_view file_name, int filter_index);

}
