// SPDX-License-Identifier: MIT
// The outcome of a step on a file, the one error convention of the file layer: what failed and
// why, in words the user can act on. Standard library only.
#pragma once

#include <string>

namespace common {

struct [[nodiscard]] Status {
    std::string file; // the path that failed; empty on success
    int error = 0; // the system's errno where one applies, else 0
    std::string reason; // why, in words ("No space left on device"); empty on success
    // The file, or the file system it is on, takes no writes: the one case in which a tool
    // may tell the user to make it writable.
    bool read_only = false;

    bool ok() const { return reason.empty(); }
    bool failed() const { return !ok(); }
    // "path: reason", as the tools show a failure.
    std::string message() const { return file + ": " + reason; }

    static Status success() { return {}; }
    // The system's words for `error`, followed by `note` (" (while keeping a copy)").
    static Status failure(std::string file, int error, const std::string &note = {});
    // A refusal that no errno names ("is not a regular file").
    static Status refusal(std::string file, std::string reason);
};

}
