// SPDX-License-Identifier: MIT
#include "batch_run.h"

#include "batch.h"
#include "command_texts.h"
#include "tree_walk.h"
#include "tree_writer.h"

#include <map>
#include <string>
#include <unordered_set>

#include <sys/stat.h>

namespace slimtag::batch {

namespace {

    bool is_folder(const std::string &path, struct stat *st = nullptr)
    {
        struct stat own { };
        struct stat &s = st ? *st : own;
        return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
    }

}

bool output_is_folder(const Request &request)
{
    if (!request.output || *request.output == standard_stream)
        return false;
    if (request.files.size() > 1 || request.output->ends_with('/') || is_folder(*request.output))
        return true;
    return request.recursive && is_folder(request.files.front());
}

void make_plan(
    const Request &request, const std::optional<std::pair<dev_t, ino_t>> &out_folder, Plan &plan)
{
    const bool into_folder = plan.mode == Mode::into_folder;
    std::unordered_set<std::string> targets;
    // In place, each file is rewritten once: two names of one file (hard links, or a FILE
    // given twice) would have two workers write into it while the other still reads it.
    std::map<std::pair<dev_t, ino_t>, std::string> files_in_place;
    auto add = [&](Work work) {
        if (into_folder && !targets.insert(work.target).second)
            work.refused = common::Status::refusal(work.source,
                command_text("another file is written to %1 already", { shown_name(work.target) }));
        struct stat st { };
        if (plan.mode == Mode::in_place && work.step == Step::page
            && ::stat(work.source.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            const auto [first, added]
                = files_in_place.try_emplace({ st.st_dev, st.st_ino }, work.source);
            if (!added)
                work.refused = common::Status::refusal(work.source,
                    command_text("is the same file as %1, which is compacted under that name",
                        { shown_name(first->second) }));
        }
        plan.works.push_back(std::move(work));
    };
    for (const std::string &file : request.files) {
        if (file == standard_stream) {
            plan.streams = true;
            plan.works.push_back({ file, request.output.value_or(standard_stream), Step::page,
                request.css ? SafeKind::css : SafeKind::html, {}, true });
            continue;
        }
        struct stat st { };
        if (!request.recursive || !is_folder(file, &st)) {
            const std::string target = into_folder ? joined_path(*request.output, last_name(file))
                : plan.mode == Mode::into_file     ? *request.output
                                                   : file;
            add({ file, target, Step::page, request.css ? SafeKind::css : safe_kind_of(file), {},
                true });
            continue;
        }
        plan.walked = true;
        if (out_folder && out_folder->first == st.st_dev && out_folder->second == st.st_ino) {
            plan.problems.push_back(common::Status::refusal(file, "is the output folder itself"));
            continue;
        }
        std::vector<TreeEntry> entries;
        walk_tree(
            file, { .hidden = request.hidden, .skipped = out_folder }, entries, plan.problems);
        for (TreeEntry &entry : entries) {
            // In place only pages count: a FIFO or device among them is named.
            const bool special = entry.kind == EntryKind::special;
            if (!into_folder && entry.kind != EntryKind::page
                && !(special && is_page_name(last_name(entry.place))))
                continue;
            Work work;
            work.target = into_folder ? joined_path(*request.output, entry.place) : entry.path;
            work.step = entry.kind == EntryKind::page ? Step::page
                : entry.kind == EntryKind::other      ? Step::copy
                : entry.kind == EntryKind::link       ? Step::link
                : special                             ? Step::skip
                                                      : Step::folder;
            work.kind = safe_kind_of(entry.place);
            work.source = std::move(entry.path);
            add(std::move(work));
        }
    }
    if (plan.mode == Mode::into_file && *request.output == standard_stream)
        plan.streams = true;
}

}
