// SPDX-License-Identifier: MIT
// The pipeline's file edge: a file read whole and closed, compacted, and written back through
// the suite's file layer (common/core/files.h), which replaces an existing file atomically or,
// where a rename would lose something, writes into it once the result is complete. Unlike the
// other tools, the compactor writes devices, FIFOs and standard output as a stream, and reads
// any file it is given without a cap.
#pragma once

#include "pipeline.h"
#include "safe_pass.h"

#include "common/core/status.h"

#include <string>
#include <string_view>

namespace slimtag {

// Reads the input whole and closed, compacts it and writes the result followed by one CR LF.
// Input and output may be the same file.
common::Status optimize_file(
    const std::string &input_path, const std::string &output_path, const Options &options);

// The same for --safe: compacted by compact_safely, nothing appended.
common::Status optimize_file_safely(
    const std::string &input_path, const std::string &output_path, SafeKind kind);

// The two ends of optimize_file, for callers that take one side from a stream instead.
// read_input_file reads the whole file; write_output_file writes `text` as it is (no line end
// added) the way optimize_file writes its output.
common::Status read_input_file(const std::string &path, std::string &text);
common::Status write_output_file(const std::string &path, std::string_view text);

// A stream the program was given (standard input or output), read to its end or written whole;
// a failure is named `name`.
common::Status read_stream(int fd, const std::string &name, std::string &text);
common::Status write_stream(int fd, const std::string &name, std::string_view text);

}
