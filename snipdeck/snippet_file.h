// SPDX-License-Identifier: MIT
// The snippet library's file, codes.txt: records of a name, an inside tag, a comment and code
// lines, each record after the first preceded by a line that holds exactly "%". The reader keeps
// the file's own stopping rules; the appender only ever adds one record at the end. Standard
// library only.
#pragma once

#include "common/core/status.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace snipdeck {

// The library in memory. List position p holds the name of record p + 1; the three tables are
// indexed the same way, so every listed name has its record, also one cut short by the end of
// the file. Texts are UTF-8; a code is its lines, each followed by CR LF.
struct Library {
    std::vector<std::string> names;
    std::vector<std::string> inside_tags;
    std::vector<std::string> codes;
    std::vector<std::string> comments;
    // The number of the record being read: after a load, the separators read plus 1.
    std::int32_t snippet_no = 1;
};

// The library held by the bytes of a codes.txt file (UTF-8, or Latin-1 when the bytes are not
// valid UTF-8; CR LF or LF line ends).
Library parse_snippets(std::string_view bytes);

// A missing or unreadable file gives no name and `snippet_no` 1.
Library load_snippets(const std::string &path, common::Status *status = nullptr);

struct Snippet {
    std::string name;
    std::string inside_tag;
    std::string comment;
    std::string code;
};

// The bytes that add the record to a file that holds `existing` (none: no file). A file with
// records gets the separator first, unless its last line is one, and its last line its line
// end when it lacks one; the text keeps the file's encoding.
std::string record_to_append(const std::string *existing, const Snippet &snippet);

// Appends the record under a lock; on a failure the file keeps its old bytes.
common::Status append_snippet(const std::string &path, const Snippet &snippet);

}
