// SPDX-License-Identifier: MIT
// The batch command line's words: the options and exit statuses with the texts that --help and
// the manual page (slimtag.1) give them, and the parser that turns arguments into a request.
// The texts live here only; a test holds the manual page to them.
#pragma once

#include "pipeline.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slimtag {

struct HelpEntry {
    std::string_view term; // "-o OUT", "0"
    std::string_view text; // one paragraph
};

inline constexpr HelpEntry option_help[] = {
    { "-r, --recursive",
        "compact every *.html, *.htm and *.css file in each FILE that is a folder and in its "
        "subfolders; symbolic links are not followed, hidden folders are skipped" },
    { "-a, --all", "with -r: walk hidden folders (names starting with a dot) too" },
    { "-o OUT",
        "write the results to OUT and leave every FILE as it is. For one FILE, OUT is a file "
        "(- is standard output). For a folder or several FILEs, or when OUT ends with / or is "
        "a folder, OUT is a folder (made as needed) that receives the same tree: a folder's "
        "contents go straight into OUT, a FILE goes in by its name, other files are copied "
        "unchanged and symbolic links made again (a FIFO or device is named and not copied)" },
    { "--check",
        "write nothing: list the files that would change; exit, as diff and cmp do, with 1 "
        "when there are any, with 2 when a page could not be read (a FIFO or device among "
        "them included), with 0 when every file is compacted already" },
    { "-v, --verbose",
        "one line per file with its bytes before and after and the share saved, or why it was "
        "left as it was; then a total line" },
    { "-q, --quiet", "print nothing unless something fails" },
    { "-j N, --jobs=N",
        "compact N files at a time (default: one per processor core); the lines come in the "
        "order of the files whatever N is" },
    { "--line-breaks=space|none|keep",
        "replace each line break (CR LF) by a space, by nothing, or keep it" },
    { "--pair-spaces=yes|no", "shrink every run of spaces to one space" },
    { "--tag-spaces=yes|no", "remove the single space in \"> <\"" },
    { "--safe",
        "compact only what does not change what a browser shows (not with the three options "
        "above; the stored options do not apply, and nothing is appended); a page whose "
        "encoding the browser would guess (no declared encoding and bytes beyond ASCII) is "
        "left as it was" },
    { "--css",
        "with --safe: every FILE named on the command line, and standard input, is a style "
        "sheet (a file named *.css always is)" },
    { "--help", "show this help and exit" },
    { "--version", "show the version and exit" },
};

inline constexpr HelpEntry exit_status_help[] = {
    { "0", "every file was compacted, or with --check every file is compacted already" },
    { "1",
        "a file failed and was left as it was (the others went on), or with --check a file "
        "would change" },
    { "2",
        "the command line is wrong; nothing was read or written. With --check: a page could "
        "not be read, or a FIFO or device stood among the pages" },
};

enum class Talk { normal, verbose, quiet };

struct Request {
    Options options;
    bool safe = false;
    bool css = false;
    std::string option_given; // the first of the three option flags given, if any
    std::optional<std::string> output;
    std::vector<std::string> files; // "-" for standard input, also when none was named
    bool recursive = false;
    bool hidden = false;
    bool check = false;
    Talk talk = Talk::normal;
    unsigned jobs = 0; // 0: one per processor core
    bool help = false;
    bool version = false;
};

// Reads the arguments into `request` (which holds the stored options already); the message of
// a usage error otherwise.
std::optional<std::string> parse_command_line(
    const std::vector<std::string> &arguments, Request &request);

void print_help(std::ostream &out);

}
