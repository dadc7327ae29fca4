// SPDX-License-Identifier: MIT
// The compaction pipeline: takes the whole text of an HTML or CSS file and compacts its
// whitespace (line breaks, runs of spaces, the space between tags) while every preformatted
// block, from "<pre" through "</pre>", comes through untouched. Works on bytes, never decodes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace slimtag {

// Named after the settings keys that remember them.
struct Options {
    bool RemoveLineBreaks = true;
    bool InsertSpace = true;
    bool Remove2Spaces = true;
    bool RemoveSpacesBeetweenTags = true;
};

std::string optimize_text(std::string_view text, const Options &options);

struct FileError {
    std::string file; // the path that failed
    std::string reason; // why, in words, for example "Permission denied"
};

// Reads the input whole and closed, compacts it and writes the result followed by one CR LF.
// Input and output may be the same file. On a failure the target is left as it was.
std::optional<FileError> optimize_file(
    const std::string &input_path, const std::string &output_path, const Options &options);

// The two ends of optimize_file, for callers that take one side from a stream instead.
// read_input_file reads the whole file; write_output_file writes `text` as it is (no line end
// added) the way optimize_file writes its output.
std::optional<FileError> read_input_file(const std::string &path, std::string &text);
std::optional<FileError> write_output_file(const std::string &path, std::string_view text);

}
