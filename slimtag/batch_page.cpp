// SPDX-License-Identifier: MIT
#include "batch_run.h"

#include "file_io.h"
#include "pipeline.h"
#include "tree_writer.h"

#include "common/core/files.h"
#include "common/core/posix_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace slimtag::batch {

namespace {

    // Said like the pass's own reasons (not_eight_bit_reason).
    constexpr std::string_view guessed_encoding
        = "no declared encoding and bytes beyond ASCII; left as it is";

    // Whether a result differs from its page, told as both stream by. A page from a file is
    // read again, a little at a time, where the result reaches it, so nothing of it is held;
    // one from standard input is kept only until the result has matched it. A result that lags
    // that page by more than `most` bytes has lost more than the two bytes of the line end
    // appended, so it differs.
    class Comparison {
    public:
        Comparison(std::size_t most, int file)
            : limit(most)
            , fd(file)
        {
        }

        void read(std::string_view bytes)
        {
            if (differs)
                return;
            if (fd >= 0) {
                page_size += bytes.size();
                return;
            }
            page.append(bytes);
            if (page.size() - matched > limit)
                differ();
        }

        void write(std::string_view bytes)
        {
            if (differs)
                return;
            if (fd >= 0) {
                if (!on_disk(bytes))
                    differ();
                return;
            }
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

        bool changed() const
        {
            return differs || (fd >= 0 ? compared != page_size : matched != page.size());
        }

    private:
        void differ()
        {
            differs = true;
            page = std::string();
        }

        // Whether the file holds `bytes` where the result has reached.
        bool on_disk(std::string_view bytes)
        {
            constexpr std::size_t piece = std::size_t(64) << 10;
            if (!buffer)
                buffer.reset(new char[piece]);
            while (!bytes.empty()) {
                const std::size_t want = std::min(piece, bytes.size());
                std::size_t got = 0;
                while (got < want) {
                    const ssize_t n = ::pread(
                        fd, buffer.get() + got, want - got, static_cast<off_t>(compared + got));
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0)
                        return false; // the page ends before the result, or cannot be read
                    got += static_cast<std::size_t>(n);
                }
                if (std::memcmp(buffer.get(), bytes.data(), want) != 0)
                    return false;
                compared += want;
                bytes.remove_prefix(want);
            }
            return true;
        }

        std::size_t limit;
        int fd; // the page's file, or -1 for standard input
        std::string page;
        std::size_t matched = 0;
        std::uint64_t page_size = 0; // read from the file
        std::uint64_t compared = 0; // of the file, matched by the result
        std::unique_ptr<char[]> buffer;
        bool differs = false;
    };

    // Where a page's result goes, opened only once a result is due.
    class Target {
    public:
        Target(const Work &page, Mode run_mode, int out_fd, const SourceFile &from,
            UnsyncedFile *sync_later)
            : work(page)
            , mode(run_mode)
            , out(out_fd)
            , source(from)
            , later(sync_later)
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
                return finish_new_file(work.target, folder_file, 0, later);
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
        UnsyncedFile *later;
        common::files::Replacement replacement;
        common::posix::FileDescriptor folder_file;
        bool began = false;
    };

    // The parts of a text held in memory.
    ReadPart parts_of_text(const char *text, std::size_t size)
    {
        return [text, size, at = std::size_t(0)](
                   char *into, std::size_t room, std::size_t &got) mutable {
            got = std::min(room, size - at);
            std::memcpy(into, text + at, got);
            at += got;
            return 0;
        };
    }

    Outcome compact_page(const Work &work, const Request &request, Mode mode, int in, int out,
        safe::SheetCache &sheets, UnsyncedFile *later)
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
        // --safe reads a page larger than its window twice; from a pipe it waits for that in an
        // unnamed file, and a smaller one, which --safe reads whole, in memory.
        std::unique_ptr<char[]> held;
        std::size_t held_size = 0;
        if (work.source == standard_stream && request.safe) {
            outcome.failure = hold_piped_page(in, work.source, safe_window, held, held_size, file);
            if (outcome.failure.failed())
                return outcome;
            struct stat st { };
            if (file.valid() && ::fstat(file.get(), &st) != 0) {
                outcome.failure = common::Status::failure(work.source, errno);
                return outcome;
            }
            from = file.get();
            expected = file.valid() ? std::size_t(st.st_size) : held_size;
        }
        // --check compares the result with the page as both come: --safe's a window behind, or
        // both whole for a page held in memory, which --safe reads whole.
        std::optional<Comparison> comparison;
        if (mode == Mode::check)
            comparison.emplace(!request.safe ? 2 * PageStream::part_size : common::posix::no_limit,
                file.valid() ? file.get() : -1);
        const ReadPart read_part = held ? parts_of_text(held.get(), held_size) : parts_of(from);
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
        Target target(work, mode, out, source, later);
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
            .sheets = &sheets,
            .again = file.valid() ? parts_from_start(file.get()) : ReadPart(),
            .expected = expected };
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

    common::Status copy_work(const Work &work, UnsyncedFile *later)
    {
        switch (work.step) {
        case Step::copy:
            return copy_new_file(work.source, work.target, later);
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

}

Outcome run_work(const Work &work, const Request &request, Mode mode, int in, int out,
    safe::SheetCache &sheets, UnsyncedFile *later)
{
    if (work.step == Step::page && work.refused.ok())
        return compact_page(work, request, mode, in, out, sheets, later);
    Outcome outcome;
    outcome.failure = work.refused.failed() ? work.refused : copy_work(work, later);
    return outcome;
}

}
