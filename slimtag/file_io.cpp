// SPDX-License-Identifier: MIT
#include "file_io.h"

#include "command_texts.h"
#include "safe_pass_parts.h"

#include "common/core/files.h"
#include "common/core/posix_io.h"

#include <cerrno>
#include <memory>
#include <string>

#include <unistd.h>

#include <sys/stat.h>

namespace slimtag {

common::files::WriteOptions output_options()
{
    common::files::WriteOptions options;
    options.streams = true;
    options.sync_new_file = false;
    options.temporary_tag = "slimtag";
    return options;
}

namespace {

    // The errno a write part reports for a failure whose words the Status keeps.
    int error_of(const common::Status &status) { return status.error ? status.error : EIO; }

    common::Status optimize(
        const std::string &input_path, const std::string &output_path, PassChoice choice)
    {
        common::posix::FileDescriptor fd;
        struct stat st { };
        if (common::Status status = common::files::open_to_read(input_path, fd, st);
            status.failed())
            return status;
        PageStream stream(parts_of(fd.get()), PageStream::part_size, std::size_t(st.st_size));
        if (choice.safe) {
            choice.again = parts_from_start(fd.get());
            choice.expected = std::size_t(st.st_size);
        }
        if (const int error = stream.open())
            return common::Status::failure(input_path, error);
        if (auto wide = stream.encoding(); wide != TextEncoding::eight_bit)
            return common::Status::refusal(input_path, std::string(not_eight_bit_reason(wide)));
        common::files::Replacement target(output_path, output_options());
        const PassOutcome outcome = run_pass(
            stream, choice, [&](std::string_view bytes) { return target.write(bytes); },
            [&](bool) { return target.begin(); });
        if (outcome.read_error)
            return common::Status::failure(input_path, outcome.read_error);
        if (outcome.write_failure.failed())
            return outcome.write_failure;
        return target.finish();
    }

}

ReadPart parts_from_start(int fd)
{
    return [fd, offset = off_t(0)](char *into, std::size_t room, std::size_t &got) mutable {
        ssize_t n;
        do
            n = ::pread(fd, into, room, offset);
        while (n < 0 && errno == EINTR);
        if (n < 0)
            return errno;
        got = std::size_t(n);
        offset += n;
        return 0;
    };
}

common::Status hold_piped_page(int in, const std::string &name, std::size_t window,
    std::unique_ptr<char[]> &held, std::size_t &size, common::posix::FileDescriptor &spool)
{
    // One byte past the window tells a page that does not end within it.
    const std::size_t room = window + 1;
    held.reset(new char[room]);
    size = 0;
    for (;;) {
        std::size_t got = 0;
        if (const int error = common::posix::read_some(in, held.get() + size, room - size, got))
            return common::Status::failure(name, error);
        if (got == 0)
            return common::Status::success();
        if ((size += got) == room)
            break;
    }
    if (const int error
        = common::files::open_unnamed_file(spool, std::string_view(held.get(), size), {}, true))
        return common::Status::failure(name, error, " (keeping it to read it twice)");
    // The rest through the same buffer, a part at a time.
    for (;;) {
        std::size_t got = 0;
        if (const int error = common::posix::read_some(in, held.get(), room, got))
            return common::Status::failure(name, error);
        if (got == 0)
            break;
        if (const int error
            = common::posix::write_all(spool.get(), std::string_view(held.get(), got)))
            return common::Status::failure(name, error, " (keeping it to read it twice)");
    }
    held.reset();
    size = 0;
    if (::lseek(spool.get(), 0, SEEK_SET) != 0)
        return common::Status::failure(name, errno, " (keeping it to read it twice)");
    return common::Status::success();
}

ReadPart parts_of(int fd)
{
    return [fd](char *into, std::size_t room, std::size_t &got) {
        return common::posix::read_some(fd, into, room, got);
    };
}

namespace {

    // --safe over a page that can be read twice: a pre-scan, then the pass a window at a time.
    PassOutcome run_safe_pass(PageStream &stream, const PassChoice &choice,
        const std::function<common::Status(std::string_view)> &write,
        const std::function<common::Status(bool guessed)> &before_writing)
    {
        PassOutcome outcome;
        const std::size_t look_ahead = choice.window / 4;
        safe::PageStyles styles;
        bool guessed = false;
        if (choice.kind == SafeKind::html) {
            safe::StyleScan scan;
            safe::GuessScan guess;
            PageStream again(choice.again, PageStream::part_size, choice.expected);
            const StreamOutcome read = again.windows(
                choice.window,
                [&](const char *in, std::size_t n, bool last, char *, std::size_t &written) {
                    written = 0;
                    const std::size_t done = scan.scan(std::string_view(in, n), last, look_ahead);
                    guess.scan(std::string_view(in, done));
                    return done;
                },
                nullptr);
            if ((outcome.read_error = read.read_error))
                return outcome;
            styles = std::move(scan.styles);
            safe::SheetCache own_sheets;
            safe::read_linked_sheets(
                styles, choice.page_path, choice.sheets ? *choice.sheets : own_sheets);
            outcome.compacted_less = compacted_less_reason(styles);
            guessed = guess.guessed();
        }
        outcome.guessed = guessed;
        if (outcome.write_failure = before_writing(guessed); outcome.write_failure.failed())
            return outcome;
        const WritePart write_part = [&](std::string_view bytes) {
            outcome.write_failure = write(bytes);
            return outcome.write_failure.failed() ? error_of(outcome.write_failure) : 0;
        };
        StreamOutcome streamed;
        if (guessed) {
            streamed = stream.copy(write_part);
        } else {
            const std::unique_ptr<safe::WindowPass> pass = choice.kind == SafeKind::html
                ? safe::html_windows(styles)
                : safe::sheet_windows();
            streamed = stream.windows(
                choice.window,
                [&](const char *in, std::size_t n, bool last, char *into, std::size_t &written) {
                    return pass->window(in, n, last, into, written, look_ahead);
                },
                &write_part);
            outcome.fell_back = pass->fell_back();
            if (outcome.fell_back && outcome.compacted_less.empty())
                outcome.compacted_less = command_text(
                    "a tag, comment or block ran past the %1 KiB read ahead; white space from "
                    "there on kept",
                    { std::to_string(look_ahead >> 10) });
        }
        outcome.read_error = streamed.read_error;
        outcome.before = streamed.before;
        outcome.after = streamed.after;
        return outcome;
    }

}

PassOutcome run_pass(PageStream &stream, const PassChoice &choice,
    const std::function<common::Status(std::string_view)> &write,
    const std::function<common::Status(bool guessed)> &before_writing)
{
    PassOutcome outcome;
    if (!choice.safe) {
        if (outcome.write_failure = before_writing(false); outcome.write_failure.failed())
            return outcome;
        const StreamOutcome streamed = stream.compact(choice.options, [&](std::string_view bytes) {
            outcome.write_failure = write(bytes);
            return outcome.write_failure.failed() ? error_of(outcome.write_failure) : 0;
        });
        outcome.read_error = streamed.read_error;
        outcome.before = streamed.before;
        outcome.after = streamed.after;
        return outcome;
    }
    // A page a window holds is read once, whole; a larger one twice, in windows.
    if (choice.again && choice.expected >= choice.window)
        return run_safe_pass(stream, choice, write, before_writing);
    std::unique_ptr<char[]> text;
    std::size_t size = 0;
    if ((outcome.read_error = stream.read_whole(text, size)))
        return outcome;
    outcome.before = size;
    safe::SheetCache own_sheets;
    safe::PageStyles styles;
    if (choice.kind == SafeKind::html) {
        styles = safe_styles_of(std::string_view(text.get(), size), choice.page_path,
            choice.sheets ? *choice.sheets : own_sheets);
        outcome.compacted_less = compacted_less_reason(styles);
    }
    const std::size_t compacted = compact_safely_in_place(text.get(), size, choice.kind, styles);
    // Asked only where nothing was removed, so a page pays for the question only when the
    // answer can be yes; whitespace turned into spaces changes no part of it.
    outcome.guessed = compacted == size && choice.kind == SafeKind::html
        && safe::encoding_is_guessed(std::string_view(text.get(), size));
    outcome.after = compacted;
    if (outcome.write_failure = before_writing(outcome.guessed); outcome.write_failure.failed())
        return outcome;
    outcome.write_failure = write(std::string_view(text.get(), compacted));
    return outcome;
}

common::Status optimize_file(
    const std::string &input_path, const std::string &output_path, const Options &options)
{
    return optimize(input_path, output_path,
        { .safe = false, .options = options, .kind = {}, .page_path = {}, .sheets = nullptr });
}

common::Status optimize_file_safely(
    const std::string &input_path, const std::string &output_path, SafeKind kind)
{
    return optimize(input_path, output_path,
        { .safe = true, .options = {}, .kind = kind, .page_path = input_path, .sheets = nullptr });
}

common::Status write_stream(int fd, const std::string &name, std::string_view text)
{
    if (int error = common::posix::write_all(fd, text))
        return common::Status::failure(name, error);
    return common::Status::success();
}

}
