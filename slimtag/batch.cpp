// SPDX-License-Identifier: MIT
#include "batch.h"

#include "batch_options.h"
#include "job_runner.h"
#include "pipeline.h"
#include "safe_pass.h"
#include "safe_pass_parts.h"
#include "tree_walk.h"
#include "tree_writer.h"

#include "common/core/files.h"
#include "common/core/posix_io.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace slimtag {

namespace {

    constexpr char program[] = "slimtag";
    // The project's version, from the build.
    constexpr char version[] = HANDTOOLS_VERSION;
    constexpr char standard_stream[] = "-";

    // Usage errors, as opposed to a file that failed.
    constexpr int status_failed = 1;
    constexpr int status_usage = 2;

    // Said like the pass's own reasons (not_eight_bit_reason).
    constexpr std::string_view guessed_encoding
        = "no declared encoding and bytes beyond ASCII; left as it is";

    // Where each result goes.
    enum class Mode {
        in_place, // each FILE rewritten (or standard input to standard output)
        into_file, // the one FILE into OUT
        into_folder, // everything into the tree under OUT
        check, // nothing written
    };

    enum class Step { page, copy, link, folder };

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

    // Room past a text's end for the line end that the compaction appends.
    constexpr std::size_t line_end_room = 2;

    common::Status read_page(const std::string &path, std::string &text, SourceFile &source)
    {
        // Opened without waiting for a writer, so a FIFO is refused instead of hanging the run.
        const common::posix::FileDescriptor fd(
            ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat st { };
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0)
            return common::Status::failure(path, errno);
        if (!S_ISREG(st.st_mode))
            return common::files::not_regular(path, st.st_mode);
        const int flags = ::fcntl(fd.get(), F_GETFL);
        if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
            return common::Status::failure(path, errno);
        source = { path, st.st_dev, st.st_ino, st.st_mode };
        // The size and one byte more, so that one further read tells the end.
        text.reserve(static_cast<std::size_t>(st.st_size) + line_end_room + 1);
        if (const int failure
            = common::posix::read_all(fd.get(), text, common::posix::no_limit, line_end_room))
            return common::Status::failure(path, failure);
        return common::Status::success();
    }

    Outcome compact_page(const Work &work, const Request &request, Mode mode, int in, int out,
        safe::SheetCache &sheets)
    {
        Outcome outcome;
        std::string text;
        SourceFile source;
        outcome.failure = work.source == standard_stream ? read_stream(in, standard_stream, text)
                                                         : read_page(work.source, text, source);
        if (outcome.failure.failed())
            return outcome;
        // A byte pass would corrupt UTF-16 and UTF-32. A FILE named so is left as it is and the
        // run fails naming it (from a pipe the text goes on as it came); a page found in a
        // folder is left as it was and counted, so a site with one such page still builds.
        if (const TextEncoding wide = encoding_of(text);
            work.named && wide != TextEncoding::eight_bit) {
            if (work.source == standard_stream && mode != Mode::check)
                outcome.failure = write_stream(out, standard_stream, text);
            if (outcome.failure.ok())
                outcome.failure
                    = common::Status::refusal(work.source, std::string(not_eight_bit_reason(wide)));
            return outcome;
        }
        outcome.before = text.size();
        std::string original;
        if (mode == Mode::check)
            original = text;
        std::size_t size = text.size();
        if (const TextEncoding encoding = encoding_of(text); encoding != TextEncoding::eight_bit) {
            // No pass touches it, and a line end in 8-bit bytes would break it.
            outcome.left_as_it_was = not_eight_bit_reason(encoding);
        } else if (!request.safe) {
            size = compact_in_place(text.data(), size, request.options);
            text.resize(size);
            text += "\r\n";
        } else {
            // A page's linked sheets are found beside it; a page from standard input has no place.
            safe::PageStyles styles;
            if (work.kind == SafeKind::html) {
                styles = safe_styles_of(
                    text, work.source == standard_stream ? std::string() : work.source, sheets);
                outcome.compacted_less = compacted_less_reason(styles);
            }
            size = compact_safely_in_place(text.data(), size, work.kind, styles);
            // Asked only where nothing was removed, so a page pays for the question only when
            // the answer can be yes; whitespace turned into spaces changes no part of it.
            if (size == text.size() && work.kind == SafeKind::html
                && safe::encoding_is_guessed(text))
                outcome.left_as_it_was = guessed_encoding;
            text.resize(size);
        }
        outcome.after = text.size();
        if (mode == Mode::check) {
            outcome.changed = text != original;
            return outcome;
        }
        if (mode == Mode::into_folder)
            outcome.failure = write_new_file(work.target, text, source);
        else if (work.target == standard_stream)
            outcome.failure = write_stream(out, standard_stream, text);
        else if (work.target != work.source || outcome.left_as_it_was.empty())
            outcome.failure = write_output_file(work.target, text);
        return outcome;
    }

    common::Status copy_work(const Work &work)
    {
        switch (work.step) {
        case Step::copy:
            return copy_new_file(work.source, work.target);
        case Step::link:
            return copy_link(work.source, work.target);
        case Step::folder:
            return make_folder(work.target);
        case Step::page:
            break;
        }
        return common::Status::success();
    }

    Outcome run_work(const Work &work, const Request &request, Mode mode, int in, int out,
        safe::SheetCache &sheets)
    {
        if (work.step == Step::page && work.refused.ok())
            return compact_page(work, request, mode, in, out, sheets);
        Outcome outcome;
        outcome.failure = work.refused.failed() ? work.refused : copy_work(work);
        return outcome;
    }

    bool is_folder(const std::string &path, struct stat *st = nullptr)
    {
        struct stat own { };
        struct stat &s = st ? *st : own;
        return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
    }

    // Whether OUT is a folder that receives a tree rather than one file.
    bool output_is_folder(const Request &request)
    {
        if (!request.output || *request.output == standard_stream)
            return false;
        if (request.files.size() > 1 || request.output->ends_with('/')
            || is_folder(*request.output))
            return true;
        return request.recursive && is_folder(request.files.front());
    }

    // The works of a run, in the order of the FILEs and, within a folder, the order of the walk.
    // `out_folder` is the output folder's identity in a folder run.
    void make_plan(const Request &request, const std::optional<std::pair<dev_t, ino_t>> &out_folder,
        Plan &plan)
    {
        const bool into_folder = plan.mode == Mode::into_folder;
        std::unordered_set<std::string> targets;
        auto add = [&](Work work) {
            if (into_folder && !targets.insert(work.target).second)
                work.refused = common::Status::refusal(work.source,
                    "another file is written to " + shown_name(work.target) + " already");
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
                const std::string target = into_folder
                    ? joined_path(*request.output, last_name(file))
                    : plan.mode == Mode::into_file ? *request.output
                                                   : file;
                add({ file, target, Step::page, request.css ? SafeKind::css : safe_kind_of(file),
                    {}, true });
                continue;
            }
            plan.walked = true;
            if (out_folder && out_folder->first == st.st_dev && out_folder->second == st.st_ino) {
                plan.problems.push_back(
                    common::Status::refusal(file, "is the output folder itself"));
                continue;
            }
            std::vector<TreeEntry> entries;
            walk_tree(
                file, { .hidden = request.hidden, .skipped = out_folder }, entries, plan.problems);
            for (TreeEntry &entry : entries) {
                if (!into_folder && entry.kind != EntryKind::page)
                    continue;
                Work work;
                work.target = into_folder ? joined_path(*request.output, entry.place) : entry.path;
                work.step = entry.kind == EntryKind::page ? Step::page
                    : entry.kind == EntryKind::other      ? Step::copy
                    : entry.kind == EntryKind::link       ? Step::link
                                                          : Step::folder;
                work.kind = safe_kind_of(entry.place);
                work.source = std::move(entry.path);
                add(std::move(work));
            }
        }
        if (plan.mode == Mode::into_file && *request.output == standard_stream)
            plan.streams = true;
    }

    // "64.1 MB": decimal units, as file managers show sizes.
    std::string shown_size(std::uint64_t bytes)
    {
        char text[32];
        if (bytes < 1000)
            std::snprintf(text, sizeof text, "%" PRIu64 " B", bytes);
        else if (bytes < 1000 * 1000)
            std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / 1e3);
        else if (bytes < 1000 * 1000 * 1000)
            std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
        else
            std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / 1e9);
        return text;
    }

    // "saved 12.9%", or "grew 0.4%" where the line end appended outweighs what was saved.
    std::string shown_saving(std::uint64_t before, std::uint64_t after)
    {
        char text[32];
        const double share = before == 0
            ? 0.0
            : (static_cast<double>(before) - static_cast<double>(after)) * 100.0
                / static_cast<double>(before);
        std::snprintf(text, sizeof text, share < 0 ? "grew %.1f%%" : "saved %.1f%%",
            share < 0 ? -share : share);
        return text;
    }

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
                err_stream << program << ": " << failure.file << ": " << failure.reason << '\n';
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
        std::size_t failed = 0;
        std::uint64_t before = 0;
        std::uint64_t after = 0;
    };

    std::string counted(std::size_t n, std::string_view one, std::string_view many)
    {
        return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
    }

    std::string total_line(const Totals &totals)
    {
        std::string line = counted(totals.pages, "file", "files") + ", " + shown_size(totals.before)
            + " -> " + shown_size(totals.after) + ", " + shown_saving(totals.before, totals.after);
        if (totals.left)
            line += ", " + counted(totals.left, "left as it was", "left as they were");
        if (totals.would_change)
            line += ", " + std::to_string(totals.would_change) + " would change";
        if (totals.copied)
            line += ", " + counted(totals.copied, "other file copied", "other files copied");
        if (totals.failed)
            line += ", " + std::to_string(totals.failed) + " failed";
        return line;
    }

    // The line -v prints for a page.
    std::string page_line(const Work &work, const Outcome &outcome, Mode mode)
    {
        std::string line = shown_name(work.source) + ": ";
        if (!outcome.left_as_it_was.empty())
            return line + counted(outcome.before, "byte", "bytes") + ", "
                + std::string(outcome.left_as_it_was);
        // Said after the figures: the page was compacted, only less.
        const std::string less
            = outcome.compacted_less.empty() ? "" : "; " + outcome.compacted_less;
        if (mode == Mode::check && !outcome.changed)
            return line + counted(outcome.before, "byte", "bytes") + ", compacted already" + less;
        line
            += std::to_string(outcome.before) + " -> " + std::to_string(outcome.after) + " bytes, ";
        if (mode == Mode::check)
            return line + "would change" + less;
        return line + shown_saving(outcome.before, outcome.after) + less;
    }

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
            << "Try 'slimtag --help' for more information.\n";
        return status_usage;
    };
    auto failed = [&](const common::Status &failure) {
        err << program << ": " << shown_name(failure.file) << ": " << failure.reason << '\n';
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
                return usage_error("standard input (-) cannot go into the folder " + folder);
        if (auto failure = make_folder(folder); failure.failed()) {
            failed(failure);
            return status_failed;
        }
        struct stat st { };
        if (::stat(folder.c_str(), &st) == 0)
            out_folder = std::pair { st.st_dev, st.st_ino };
    }
    make_plan(request, out_folder, plan);

    int status = 0;
    for (const common::Status &problem : plan.problems) {
        failed(problem);
        status = status_failed;
    }
    Report report(out, err, plan.streams);
    Totals totals;
    std::size_t pages_given = 0;
    for (const Work &work : plan.works)
        pages_given += work.step == Step::page;
    const bool verbose = request.talk == Talk::verbose;
    const bool quiet = request.talk == Talk::quiet;

    std::vector<Outcome> outcomes(plan.works.size());
    safe::SheetCache sheets; // each linked style sheet read once in the run
    const unsigned threads = plan.streams ? 1 : (request.jobs ? request.jobs : processor_count());
    run_in_order(
        plan.works.size(), threads,
        [&](std::size_t k) {
            outcomes[k] = run_work(plan.works[k], request, plan.mode, in, out, sheets);
        },
        [&](std::size_t k) {
            const Work &work = plan.works[k];
            Outcome outcome = std::move(outcomes[k]);
            outcomes[k] = {};
            if (outcome.failure.failed()) {
                failed(outcome.failure);
                status = status_failed;
                ++totals.failed;
                return;
            }
            if (work.step == Step::folder)
                return;
            if (work.step != Step::page) {
                ++totals.copied;
                if (verbose)
                    report.line(shown_name(work.source)
                        + (work.step == Step::link ? ": symbolic link made again" : ": copied"));
                return;
            }
            ++totals.pages;
            totals.before += outcome.before;
            totals.after += outcome.after;
            totals.left += !outcome.left_as_it_was.empty();
            if (plan.mode == Mode::check && outcome.changed) {
                ++totals.would_change;
                status = status_failed;
                if (!verbose && !quiet)
                    report.line(shown_name(work.source));
            }
            if (verbose)
                report.line(page_line(work, outcome, plan.mode));
        });
    if (plan.mode == Mode::into_folder) {
        if (auto failure = sync_folder(*request.output); failure.failed()) {
            failed(failure);
            status = status_failed;
        }
    }
    if (verbose || (!quiet && (pages_given > 1 || plan.walked)))
        report.line(total_line(totals));
    if (!report.flush())
        status = status_failed;
    return status;
}

}
