// SPDX-License-Identifier: MIT
// The pipeline's file edge: a page read in parts through the suite's file layer
// (common/core/files.h), compacted as it comes (page_stream.h) and written as it goes into the
// file layer's replacement, which replaces an existing file atomically or, where a rename would
// lose something, writes into it once the result is complete. Unlike the other tools, the
// compactor writes devices, FIFOs and standard output as a stream.
#pragma once

#include "page_stream.h"
#include "pipeline.h"
#include "safe_pass.h"

#include "common/core/files.h"
#include "common/core/status.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace slimtag {

// Compacts the input and writes the result followed by one CR LF. Input and output may be the
// same file.
common::Status optimize_file(
    const std::string &input_path, const std::string &output_path, const Options &options);

// The same for --safe: compacted by compact_safely, nothing appended.
common::Status optimize_file_safely(
    const std::string &input_path, const std::string &output_path, SafeKind kind);

// How slimtag writes its results: devices and standard output as streams, a new output file
// unsynced (it held nothing to lose), temporary files named after the program.
common::files::WriteOptions output_options();

// A stream the program was given (standard output), written whole; a failure is named `name`.
common::Status write_stream(int fd, const std::string &name, std::string_view text);

// The parts of a page read from `fd`.
ReadPart parts_of(int fd);

// The parts of the regular file open as `fd` read from its start, whatever its offset: --safe's
// pre-scan reads a page once before the pass reads it.
ReadPart parts_from_start(int fd);

// The window --safe reads a page in; a quarter of it is the most the pass looks ahead.
inline constexpr std::size_t safe_window = std::size_t(4) << 20;

// A page from a pipe, which --safe cannot read twice as it reads a page larger than its window:
// one that ends within `window` bytes is read whole into `held` (`size` bytes); a larger one
// goes as it comes, its first bytes and all, into an unnamed temporary file, `spool`, open at
// its start, to be read like any file. A failure names `name`.
common::Status hold_piped_page(int in, const std::string &name, std::size_t window,
    std::unique_ptr<char[]> &held, std::size_t &size, common::posix::FileDescriptor &spool);

// Which pass a page takes.
struct PassChoice {
    bool safe = false;
    Options options; // the default pass's
    SafeKind kind = SafeKind::html; // --safe's
    // --safe's: where the page is, for the style sheets it links (empty for none), and the
    // run's sheets read already (none: the pass keeps its own).
    std::string page_path = {};
    safe::SheetCache *sheets = nullptr;
    // --safe's: the page read again from its start, for the pre-scan, and its size (as for
    // PageStream). A page that cannot be read twice (none) is read whole.
    ReadPart again = {};
    std::size_t expected = ~std::size_t(0);
    // The window --safe reads a page in, and how far ahead of its reading place it looks.
    std::size_t window = safe_window;
};

// What a pass over a stream came to; `guessed` is set where --safe left a page as it was
// because the browser guesses its encoding.
struct PassOutcome {
    int read_error = 0;
    common::Status write_failure;
    std::uint64_t before = 0;
    std::uint64_t after = 0;
    bool guessed = false;
    std::string compacted_less; // why --safe compacted the page less (compacted_less_reason)
    // --safe kept the page's white space from some place on as it was: a tag, a comment or a
    // block kept whole ran past how far the pass looks ahead.
    bool fell_back = false;
};

// The chosen pass over an opened 8-bit page, its result handed to `write` as it comes. --safe
// first reads the page once for what it may remove (its styles, the sheets it links, whether
// the browser guesses its encoding), then compacts it a window at a time; a page that cannot be
// read twice it reads whole before it hands its result over. `before_writing` runs once the
// result's first byte is known to be due (for --safe, with `guessed` known), so that a target is
// opened only for a result.
PassOutcome run_pass(PageStream &stream, const PassChoice &choice,
    const std::function<common::Status(std::string_view)> &write,
    const std::function<common::Status(bool guessed)> &before_writing);

}
