// SPDX-License-Identifier: MIT
#include "batch.h"

#include "batch_options.h"
#include "batch_report.h"
#include "batch_run.h"
#include "command_texts.h"
#include "job_runner.h"
#include "tree_writer.h"

#include "common/core/files.h"
#include "common/core/posix_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace slimtag {

using namespace batch;

namespace {

    // The project's version, from the build.
    constexpr char version[] = HANDTOOLS_VERSION;

    // Usage errors, as opposed to a file that failed. --check answers as diff and cmp do: 1
    // for pages that would change, 2 for trouble (a page it could not read, a FIFO).
    constexpr int status_failed = 1;
    constexpr int status_usage = 2;
    constexpr int status_would_change = 1;
    constexpr int status_trouble = 2;

    // How many syncs a folder run keeps in flight, each holding its file open: within half of
    // the open-file limit. Past that a thread syncs its file itself.
    std::size_t syncs_in_flight()
    {
        constexpr rlim_t most = 1024;
        struct rlimit limit { };
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return 0;
        return std::size_t(std::min(most, limit.rlim_cur / 2));
    }

    // The threads that wait for those syncs: a sync mostly waits for the disk, and many waiting
    // together let the disk serve them with few cache flushes.
    constexpr std::size_t sync_threads = 32;

}

bool is_batch_command_line(const std::vector<std::string> &arguments)
{
    if (arguments.empty() || !arguments.front().starts_with('-'))
        return false;
    std::string text = arguments.front();
    for (std::size_t k = 1; k < arguments.size(); ++k)
        text += ' ' + arguments[k];
    // A command line that names a file keeps the window's run on that file, whatever its name.
    std::error_code error;
    return !std::filesystem::exists(text, error);
}

std::string shown_name(std::string_view name)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        switch (c) {
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '\t':
            shown += "\\t";
            break;
        default:
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 15];
        }
    }
    return shown;
}

int run_batch(const std::vector<std::string> &arguments, const Options &stored, int in, int out,
    std::ostream &err)
{
    auto usage_error = [&](const std::string &message) {
        err << program << ": " << message << "\n"
            << command_text("Try 'slimtag --help' for more information.") << "\n";
        return status_usage;
    };
    auto failed = [&](const common::Status &failure) {
        // A reason of the program's own in the user's language; a system's message as it came.
        err << program << ": " << shown_name(failure.file) << ": " << command_text(failure.reason)
            << '\n';
    };
    Request request;
    request.options = stored;
    if (auto usage = parse_command_line(arguments, request))
        return usage_error(*usage);
    if (request.help || request.version) {
        std::ostringstream text;
        if (request.help)
            print_help(text);
        else
            text << program << ' ' << version << '\n';
        if (auto failure = write_stream(out, standard_stream, text.str()); failure.failed()) {
            failed(failure);
            return status_failed;
        }
        return 0;
    }

    Plan plan;
    plan.mode = request.check       ? Mode::check
        : output_is_folder(request) ? Mode::into_folder
        : request.output            ? Mode::into_file
                                    : Mode::in_place;
    std::optional<std::pair<dev_t, ino_t>> out_folder;
    if (plan.mode == Mode::into_folder) {
        const std::string &folder = *request.output;
        for (const std::string &file : request.files)
            if (file == standard_stream)
                return usage_error(
                    command_text("standard input (-) cannot go into the folder %1", { folder }));
        if (auto failure = make_folder(folder); failure.failed()) {
            failed(failure);
            return status_failed;
        }
        struct stat st { };
        if (::stat(folder.c_str(), &st) == 0)
            out_folder = std::pair { st.st_dev, st.st_ino };
    }
    make_plan(request, out_folder, plan);

    // Trouble (a failure, or in --check a FIFO among the pages) and pages that would change.
    bool trouble = false;
    bool would_change = false;
    Totals totals;
    for (const common::Status &problem : plan.problems) {
        failed(problem);
        trouble = true;
        ++totals.failed;
    }
    Report report(out, err, plan.streams);
    // The folders a folder run wrote into, synced at the end.
    std::vector<std::string> folders_written;
    if (plan.mode == Mode::into_folder)
        folders_written.push_back(*request.output);
    std::size_t pages_given = 0;
    for (const Work &work : plan.works)
        pages_given += work.step == Step::page;
    const bool verbose = request.talk == Talk::verbose;
    const bool quiet = request.talk == Talk::quiet;

    std::vector<Outcome> outcomes(plan.works.size());
    safe::SheetCache sheets; // each linked style sheet read once in the run
    // The folders of a folder run first, in the order of the walk: no page then finds its
    // folder missing, or makes it while another thread does.
    for (std::size_t k = 0; k < plan.works.size(); ++k)
        if (plan.works[k].step == Step::folder) {
            outcomes[k] = run_work(plan.works[k], request, plan.mode, in, out, sheets);
            if (outcomes[k].failure.ok())
                folders_written.push_back(plan.works[k].target);
        }
    const unsigned threads = plan.streams ? 1 : (request.jobs ? request.jobs : processor_count());
    // A folder run's new files are synced together, each as soon as it is written, and its
    // folders once the last file is in them, while the last files' syncs are still going.
    std::optional<common::posix::SyncBatch> syncs;
    if (plan.mode == Mode::into_folder)
        syncs.emplace(syncs_in_flight(), sync_threads);
    std::vector<common::posix::SyncBatch::Ticket> tickets(plan.works.size());
    std::atomic<std::size_t> unwritten = plan.works.size();
    std::vector<common::Status> folder_syncs;
    auto write_work = [&](std::size_t k) {
        const Work &work = plan.works[k];
        if (work.step == Step::folder)
            return;
        if (!syncs) {
            outcomes[k] = run_work(work, request, plan.mode, in, out, sheets);
            return;
        }
        UnsyncedFile written;
        outcomes[k] = run_work(work, request, plan.mode, in, out, sheets, &written);
        if (written.file.valid() && !(tickets[k] = syncs->submit(written.file, true)))
            if (common::Status synced = written.sync(); synced.failed())
                outcomes[k].failure = std::move(synced);
    };
    run_in_order(
        plan.works.size(), threads,
        [&](std::size_t k) {
            write_work(k);
            if (syncs && unwritten.fetch_sub(1) == 1)
                folder_syncs = common::files::sync_folders_entries(folders_written, *syncs);
        },
        [&](std::size_t k) {
            const Work &work = plan.works[k];
            Outcome outcome = std::move(outcomes[k]);
            outcomes[k] = {};
            if (tickets[k])
                if (common::Status synced = new_file_synced(work.target, syncs->wait(tickets[k]));
                    synced.failed())
                    outcome.failure = std::move(synced);
            if (outcome.failure.failed()) {
                failed(outcome.failure);
                trouble = true;
                ++totals.failed;
                return;
            }
            if (work.step == Step::folder)
                return;
            if (work.step == Step::skip) {
                ++totals.skipped;
                trouble = trouble || plan.mode == Mode::check;
                if (verbose)
                    report.line(shown_name(work.source) + ": "
                        + command_text("skipped: %1", { command_text(not_regular) }));
                else if (plan.mode == Mode::into_folder && !quiet)
                    report.line(shown_name(work.source) + ": "
                        + command_text("not copied: %1", { command_text(not_regular) }));
                return;
            }
            if (work.step != Step::page) {
                ++totals.copied;
                if (verbose)
                    report.line(shown_name(work.source) + ": "
                        + std::string(command_text(
                            work.step == Step::link ? "symbolic link made again" : "copied")));
                return;
            }
            ++totals.pages;
            totals.before += outcome.before;
            totals.after += outcome.after;
            totals.left += !outcome.left_as_it_was.empty();
            if (plan.mode == Mode::check && outcome.changed) {
                ++totals.would_change;
                would_change = true;
                if (!verbose && !quiet)
                    report.line(shown_name(work.source));
            }
            if (verbose)
                report.line(page_line(work, outcome, plan.mode));
        });
    if (syncs && plan.works.empty()) // the output folder alone
        folder_syncs = common::files::sync_folders_entries(folders_written, *syncs);
    for (const common::Status &synced : folder_syncs)
        if (synced.failed()) {
            failed(synced);
            trouble = true;
            ++totals.failed;
        }
    if (verbose || (!quiet && (pages_given > 1 || plan.walked)))
        report.line(total_line(totals));
    if (!report.flush())
        trouble = true;
    if (plan.mode == Mode::check)
        return trouble ? status_trouble : would_change ? status_would_change : 0;
    return trouble ? status_failed : 0;
}

}
