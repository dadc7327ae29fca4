// SPDX-License-Identifier: MIT
// What a batch run prints besides its failures: the lines, gathered, and the page and total
// lines. Internal to the batch command line (batch.cpp).
#pragma once

#include "batch_run.h"
#include "command_texts.h"
#include "file_io.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace slimtag::batch {

// The lines a run prints besides its failures: on standard output, or on standard error
// where standard output carries a file. Lines are gathered and written in large pieces.
class Report {
public:
    Report(int out, std::ostream &err, bool on_error_stream)
        : out_fd(out)
        , err_stream(err)
        , to_error(on_error_stream)
    {
    }

    void line(std::string_view text)
    {
        if (to_error) {
            err_stream << text << '\n';
            return;
        }
        pending += text;
        pending += '\n';
        if (pending.size() >= 1 << 16)
            static_cast<void>(flush()); // a failure shows in the last flush
    }

    // False when standard output failed, which has been said on standard error.
    [[nodiscard]] bool flush()
    {
        if (pending.empty() || failed)
            return !failed;
        if (auto failure = write_stream(out_fd, standard_stream, pending); failure.failed()) {
            err_stream << program << ": " << failure.file << ": " << command_text(failure.reason)
                       << '\n';
            failed = true;
        }
        pending.clear();
        return !failed;
    }

private:
    int out_fd;
    std::ostream &err_stream;
    bool to_error;
    bool failed = false;
    std::string pending;
};

struct Totals {
    std::size_t pages = 0;
    std::size_t left = 0;
    std::size_t would_change = 0;
    std::size_t copied = 0;
    std::size_t skipped = 0;
    std::size_t failed = 0;
    std::uint64_t before = 0;
    std::uint64_t after = 0;
};

std::string total_line(const Totals &totals);

// The line -v prints for a page.
std::string page_line(const Work &work, const Outcome &outcome, Mode mode);

}
