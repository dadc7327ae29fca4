// SPDX-License-Identifier: MIT
#include "batch.h"

#include "batch_options.h"
#include "command_texts.h"
#include "job_runner.h"
#include "pipeline.h"
#include "safe_pass.h"
#include "safe_pass_parts.h"
#include "tree_walk.h"
#include "tree_writer.h"

#include "common/core/files.h"
#include "common/core/posix_io.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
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

    // Usage errors, as opposed to a file that failed. --check answers as diff and cmp do: 1
    // for pages that would change, 2 for trouble (a page it could not read, a FIFO).
    constexpr int status_failed = 1;
    constexpr int status_usage = 2;
    constexpr int status_would_change = 1;
    constexpr int status_trouble = 2;

    constexpr std::string_view not_regular = "not a regular file";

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

    // Whether a result differs from its page, told as both stream by: the page's bytes are kept
    // only until the result has matched them. A result that lags its page by more than two
    // parts has lost more than the two bytes of the line end appended, so it differs.
    class Comparison {
    public:
        explicit Comparison(std::size_t most)
            : limit(most)
        {
        }

        void read(std::string_view bytes)
        {
            if (differs)
                return;
            page.append(bytes);
            if (page.size() - matched > limit)
                differ();
        }

        void write(std::string_view bytes)
        {
            if (differs)
                return;
            if (page.size() - matched < bytes.size()
                || page.compare(matched, bytes.size(), bytes) != 0) {
                differ();
                return;
            }
            matched += bytes.size();
            if (matched > page.size() / 2) {
                page.erase(0, matched);
                matched = 0;
            }
        }

        bool changed() const { return differs || matched != page.size(); }

    private:
        void differ()
        {
            differs = true;
            page = std::string();
        }

        std::size_t limit;
        std::string page;
        std::size_t matched = 0;
        bool differs = false;
    };

    common::files::WriteOptions output_options()
    {
        common::files::WriteOptions options;
        options.streams = true;
        options.sync_new_file = false;
        options.temporary_tag = "slimtag";
        return options;
    }

    // Where a page's result goes, opened only once a result is due.
    class Target {
    public:
        Target(const Work &page, Mode run_mode, int out_fd, const SourceFile &from)
            : work(page)
            , mode(run_mode)
            , out(out_fd)
            , source(from)
            , replacement(page.target, output_options())
        {
        }

        common::Status begin()
        {
            began = true;
            if (mode == Mode::into_folder)
                return create_new_file(work.target, source, folder_file);
            if (work.target == standard_stream)
                return common::Status::success();
            return replacement.begin();
        }

        common::Status write(std::string_view bytes)
        {
            if (mode == Mode::into_folder) {
                if (const int error = common::posix::write_all(folder_file.get(), bytes)) {
                    static_cast<void>(finish_new_file(work.target, folder_file, error));
                    return common::Status::failure(work.target, error);
                }
                return common::Status::success();
            }
            if (work.target == standard_stream)
                return write_stream(out, standard_stream, bytes);
            return replacement.write(bytes);
        }

        common::Status finish()
        {
            if (!began)
                return common::Status::success();
            if (mode == Mode::into_folder)
                return finish_new_file(work.target, folder_file, 0);
            if (work.target == standard_stream)
                return common::Status::success();
            return replacement.finish();
        }

        // A new file in the output folder that was begun and not finished goes again.
        ~Target()
        {
            if (folder_file.valid())
                static_cast<void>(finish_new_file(work.target, folder_file, ECANCELED));
        }

    private:
        const Work &work;
        Mode mode;
        int out;
        const SourceFile &source;
        common::files::Replacement replacement;
        common::posix::FileDescriptor folder_file;
        bool began = false;
    };

    Outcome compact_page(const Work &work, const Request &request, Mode mode, int in, int out,
        safe::SheetCache &sheets)
    {
        Outcome outcome;
        common::posix::FileDescriptor file;
        SourceFile source;
        int from = in;
        std::size_t expected = ~std::size_t(0); // the page's size, where it is a file
        if (work.source != standard_stream) {
            struct stat st { };
            outcome.failure = common::files::open_to_read(work.source, file, st);
            if (outcome.failure.failed())
                return outcome;
            source = { work.source, st.st_dev, st.st_ino, st.st_mode };
            from = file.get();
            expected = std::size_t(st.st_size);
        }
        // --check compares the result with the page as both come; --safe holds both whole.
        std::optional<Comparison> comparison;
        if (mode == Mode::check)
            comparison.emplace(request.safe ? common::posix::no_limit : 2 * PageStream::part_size);
        const ReadPart read_part = parts_of(from);
        PageStream stream(
            [&](char *into, std::size_t room, std::size_t &got) {
                const int error = read_part(into, room, got);
                if (comparison && error == 0)
                    comparison->read(std::string_view(into, got));
                return error;
            },
            PageStream::part_size, expected);
        auto read_failed = [&](int error) {
            outcome.failure = common::Status::failure(work.source, error);
            return outcome;
        };
        if (const int error = stream.open())
            return read_failed(error);
        Target target(work, mode, out, source);
        bool written_back = true; // false for a page left as it was in place
        auto to_target = [&](std::string_view bytes) {
            if (comparison) {
                comparison->write(bytes);
                return common::Status::success();
            }
            return written_back ? target.write(bytes) : common::Status::success();
        };
        // A byte pass would corrupt UTF-16 and UTF-32. A FILE named so is left as it is and the
        // run fails naming it (from a pipe the text goes on as it came); a page found in a
        // folder is left as it was and counted, so a site with one such page still builds.
        if (const TextEncoding wide = stream.encoding(); wide != TextEncoding::eight_bit) {
            // From a pipe the text goes on to standard output, whatever the target.
            const bool piped = work.named && work.source == standard_stream && mode != Mode::check;
            if (piped || (!work.named && mode == Mode::into_folder)) {
                if (!piped && (outcome.failure = target.begin()).failed())
                    return outcome;
                const StreamOutcome streamed = stream.copy([&](std::string_view bytes) {
                    outcome.failure
                        = piped ? write_stream(out, standard_stream, bytes) : target.write(bytes);
                    return outcome.failure.failed() ? EIO : 0;
                });
                if (streamed.read_error)
                    return read_failed(streamed.read_error);
                if (outcome.failure.failed())
                    return outcome;
                if (!piped && (outcome.failure = target.finish()).failed())
                    return outcome;
                outcome.before = outcome.after = streamed.before;
            } else if (!work.named) {
                // Nothing is read past the opening: its size is the file's.
                struct stat st { };
                outcome.before = outcome.after
                    = file.valid() && ::fstat(file.get(), &st) == 0 ? std::uint64_t(st.st_size) : 0;
            }
            if (work.named)
                outcome.failure
                    = common::Status::refusal(work.source, std::string(not_eight_bit_reason(wide)));
            else
                outcome.left_as_it_was = not_eight_bit_reason(wide);
            return outcome;
        }
        const bool in_place = work.target == work.source && work.target != standard_stream;
        // A page's linked sheets are found beside it; a page from standard input has no place.
        const PassChoice choice { .safe = request.safe,
            .options = request.options,
            .kind = work.kind,
            .page_path = work.source == standard_stream ? std::string() : work.source,
            .sheets = &sheets };
        const PassOutcome passed = run_pass(stream, choice, to_target, [&](bool guessed) {
            if (guessed)
                outcome.left_as_it_was = guessed_encoding;
            // A page left as it was on purpose is not written back in place.
            written_back = !(guessed && in_place);
            if (comparison || !written_back)
                return common::Status::success();
            return target.begin();
        });
        if (passed.read_error)
            return read_failed(passed.read_error);
        if (passed.write_failure.failed()) {
            outcome.failure = passed.write_failure;
            return outcome;
        }
        outcome.before = passed.before;
        outcome.after = passed.after;
        outcome.compacted_less = passed.compacted_less;
        if (comparison) {
            outcome.changed = comparison->changed();
            return outcome;
        }
        outcome.failure = target.finish();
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
        case Step::skip:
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
                    command_text(
                        "another file is written to %1 already", { shown_name(work.target) }));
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

    // "64.1 MB": decimal units, as file managers show sizes.
    std::string shown_size(std::uint64_t bytes)
    {
        if (bytes < 1000)
            return command_text("%1 B", { std::to_string(bytes) });
        const auto bytes_in = static_cast<double>(bytes);
        if (bytes < 1000 * 1000)
            return command_text("%1 KB", { command_decimal(bytes_in / 1e3) });
        if (bytes < 1000 * 1000 * 1000)
            return command_text("%1 MB", { command_decimal(bytes_in / 1e6) });
        return command_text("%1 GB", { command_decimal(bytes_in / 1e9) });
    }

    // "saved 12.9%", or "grew 0.4%" where the line end appended outweighs what was saved.
    std::string shown_saving(std::uint64_t before, std::uint64_t after)
    {
        const double share = before == 0
            ? 0.0
            : (static_cast<double>(before) - static_cast<double>(after)) * 100.0
                / static_cast<double>(before);
        return command_text(
            share < 0 ? "grew %1%" : "saved %1%", { command_decimal(share < 0 ? -share : share) });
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
                err_stream << program << ": " << failure.file << ": "
                           << command_text(failure.reason) << '\n';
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

    std::string total_line(const Totals &totals)
    {
        std::string line = command_count("%n file|%n files", totals.pages) + ", "
            + shown_size(totals.before) + " -> " + shown_size(totals.after) + ", "
            + shown_saving(totals.before, totals.after);
        if (totals.left)
            line += ", " + command_count("%n left as it was|%n left as they were", totals.left);
        if (totals.would_change)
            line += ", " + command_count("%n would change|%n would change", totals.would_change);
        if (totals.copied)
            line += ", "
                + command_count("%n other file copied|%n other files copied", totals.copied);
        if (totals.skipped)
            line += ", "
                + command_count("%n skipped (%1)|%n skipped (%1)", totals.skipped,
                    { command_text(not_regular) });
        if (totals.failed)
            line += ", " + command_count("%n failed|%n failed", totals.failed);
        return line;
    }

    // The line -v prints for a page.
    std::string page_line(const Work &work, const Outcome &outcome, Mode mode)
    {
        std::string line = shown_name(work.source) + ": ";
        if (!outcome.left_as_it_was.empty())
            return line + command_count("%n byte|%n bytes", outcome.before) + ", "
                + std::string(command_text(outcome.left_as_it_was));
        // Said after the figures: the page was compacted, only less.
        const std::string less
            = outcome.compacted_less.empty() ? "" : "; " + outcome.compacted_less;
        if (mode == Mode::check && !outcome.changed)
            return line + command_count("%n byte|%n bytes", outcome.before) + ", "
                + std::string(command_text("compacted already")) + less;
        // Both figures are bytes; the count that says so is the one next to the word.
        line += command_count("%1 -> %n bytes|%1 -> %n bytes", outcome.after,
                    { std::to_string(outcome.before) })
            + ", ";
        if (mode == Mode::check)
            return line + std::string(command_text("would change")) + less;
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
                trouble = true;
                ++totals.failed;
                return;
            }
            if (work.step == Step::folder) {
                folders_written.push_back(work.target);
                return;
            }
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
    // Each new file was synced as it was finished; what is left are the names in the folders.
    std::vector<common::Status> folder_syncs(folders_written.size());
    run_in_order(
        folders_written.size(), threads,
        [&](std::size_t k) {
            folder_syncs[k] = common::files::sync_folder_entries(folders_written[k]);
        },
        [&](std::size_t k) {
            if (folder_syncs[k].failed()) {
                failed(folder_syncs[k]);
                trouble = true;
                ++totals.failed;
            }
        });
    if (verbose || (!quiet && (pages_given > 1 || plan.walked)))
        report.line(total_line(totals));
    if (!report.flush())
        trouble = true;
    if (plan.mode == Mode::check)
        return trouble ? status_trouble : would_change ? status_would_change : 0;
    return trouble ? status_failed : 0;
}

}
