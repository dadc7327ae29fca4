// SPDX-License-Identifier: MIT
// The files of a folder as a folder run takes them: every entry below the folder in a fixed
// order (by name, bytes compared, a subfolder's entries right after it), without following
// symbolic links, so a run never leaves the tree and never loops.
#pragma once

#include "common/core/status.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace slimtag {

// `special`: a FIFO, device or socket, which a run names and leaves alone.
enum class EntryKind { page, other, link, folder, special };

struct TreeEntry {
    std::string path; // the folder's path, a slash, and the place
    std::string place; // the path below the folder
    EntryKind kind;
};

struct WalkRules {
    bool hidden = false; // walk folders whose names start with a dot too
    // A folder not to enter (the output folder inside the tree), by device and inode.
    std::optional<std::pair<dev_t, ino_t>> skipped;
};

// `folder`, one slash, `name`.
std::string joined_path(std::string_view folder, std::string_view name);

// The last name of a path, slashes at its end aside ("b" of "a/b/").
std::string last_name(std::string_view path);

// An *.html, *.htm or *.css file name, in any letter case.
bool is_page_name(std::string_view name);

// Appends the entries below `folder` to `entries` and the folders that could not be read to
// `problems`.
void walk_tree(const std::string &folder, const WalkRules &rules, std::vector<TreeEntry> &entries,
    std::vector<common::Status> &problems);

}
