// SPDX-License-Identifier: MIT
// The pipeline's file edge: a file read whole and closed, compacted, and written back.
//
// How a result reaches an existing regular file:
//  - replaced: written to a temporary file beside it, synced to the disk, and renamed over it
//    with its owner and permissions; a failure leaves the file as it was.
//  - written into (the file has other hard links, its folder takes no new file, or a symbolic
//    link names a file still to be made): the room for the result is reserved first, so a
//    full disk fails before the first byte changes; where the file system cannot reserve it, a
//    copy of the original is kept in the user's runtime folder and put back on a failure.
// Devices, FIFOs and standard output are written as a stream.
#pragma once

#include "pipeline.h"
#include "safe_pass.h"

#include <optional>
#include <string>
#include <string_view>

namespace slimtag {

struct FileError {
    std::string file; // the path that failed
    std::string reason; // why, in words, for example "Permission denied"
};

// Reads the input whole and closed, compacts it and writes the result followed by one CR LF.
// Input and output may be the same file.
std::optional<FileError> optimize_file(
    const std::string &input_path, const std::string &output_path, const Options &options);

// The same for --safe: compacted by compact_safely, nothing appended.
std::optional<FileError> optimize_file_safely(
    const std::string &input_path, const std::string &output_path, SafeKind kind);

// The two ends of optimize_file, for callers that take one side from a stream instead.
// read_input_file reads the whole file; write_output_file writes `text` as it is (no line end
// added) the way optimize_file writes its output.
std::optional<FileError> read_input_file(const std::string &path, std::string &text);
std::optional<FileError> write_output_file(const std::string &path, std::string_view text);

// A stream the program was given (standard input or output), read to its end or written whole;
// a failure is named `name`.
std::optional<FileError> read_stream(int fd, const std::string &name, std::string &text);
std::optional<FileError> write_stream(int fd, const std::string &name, std::string_view text);

}
