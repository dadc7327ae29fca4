// SPDX-License-Identifier: MIT
// What the parts of a batch run share: where each result goes, the works of a run and what each
// gave, the page pass and the plan. Internal to the batch command line (batch.cpp).
#pragma once

#include "batch_options.h"
#include "linked_sheets.h"
#include "safe_pass.h"
#include "tree_writer.h"

#include "common/core/status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace slimtag::batch {

inline constexpr char program[] = "slimtag";
inline constexpr char standard_stream[] = "-";

inline constexpr std::string_view not_regular = "not a regular file";

// Where each result goes.
enum class Mode {
    in_place, // each FILE rewritten (or standard input to standard output)
    into_file, // the one FILE into OUT
    into_folder, // everything into the tree under OUT
    check, // nothing written
};

enum class Step { page, copy, link, folder, skip };

struct Work {
    std::string source; // "-" for standard input
    std::string target; // "-" for standard output; the source itself in place
    Step step = Step::page;
    SafeKind kind = SafeKind::html;
    common::Status refused; // failed already, before it runs
    bool named = false; // a FILE of the command line, not a page found in a folder
};

struct Plan {
    Mode mode = Mode::in_place;
    std::vector<Work> works;
    std::vector<common::Status> problems; // folders that could not be walked
    bool walked = false; // a folder was walked
    bool streams = false; // standard input or output carries a file
};

struct Outcome {
    common::Status failure;
    std::uint64_t before = 0;
    std::uint64_t after = 0;
    bool changed = false; // known with --check only
    std::string_view left_as_it_was; // why, for a page left as it was on purpose
    std::string compacted_less; // why --safe kept the white space of its text
};

// A page compacted (batch_page.cpp), or another entry of a folder run copied, made or refused.
// With `later`, a new file of a folder run is handed there for its sync, which is then due.
Outcome run_work(const Work &work, const Request &request, Mode mode, int in, int out,
    safe::SheetCache &sheets, UnsyncedFile *later = nullptr);

// Whether OUT is a folder that receives a tree rather than one file (batch_plan.cpp).
bool output_is_folder(const Request &request);

// The works of a run, in the order of the FILEs and, within a folder, the order of the walk.
// `out_folder` is the output folder's identity in a folder run.
void make_plan(
    const Request &request, const std::optional<std::pair<dev_t, ino_t>> &out_folder, Plan &plan);

}
