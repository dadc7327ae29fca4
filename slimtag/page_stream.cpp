// SPDX-License-Identifier: MIT
#include "page_stream.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace slimtag {

namespace {

    // The bytes encoding_of looks at.
    constexpr std::size_t opening_size = 4096;
    // Past a part: the bytes a pass leaves for the next one, the output byte it keeps, and the
    // line end appended at the end.
    constexpr std::size_t slack = 16;

}

PageStream::PageStream(ReadPart reader, std::size_t most, std::size_t expected_size)
    : read(std::move(reader))
    // A page smaller than a part is read in one part of its size, and one read more to see its
    // end (a page that grew meanwhile takes further parts). One of unknown size (~0, which one
    // more would wrap to nothing) takes whole parts.
    , part(std::max<std::size_t>(1,
          std::min({ most, part_size, expected_size < part_size ? expected_size + 1 : part_size })))
    , expected(expected_size)
    , capacity(std::max(part, opening_size) + slack)
    // Not zero-filled: every byte is read before it is looked at.
    , buffer(new char[capacity])
{
}

bool PageStream::read_more(int &error)
{
    const std::size_t room = std::min(part, capacity - 2 - end);
    std::size_t got = 0;
    error = read(buffer.get() + end, room, got);
    if (error != 0)
        return false;
    end += got;
    bytes_read += got;
    at_end = got == 0;
    // A file read to its known size is read once more at once: at its end, as it mostly is, it
    // is then compacted in one pass and written in one piece.
    if (!at_end && bytes_read == expected && end + 2 < capacity) {
        got = 0;
        error = read(buffer.get() + end, capacity - 2 - end, got);
        end += got;
        bytes_read += got;
        at_end = error == 0 && got == 0;
        if (error != 0)
            return false;
    }
    return !at_end || got > 0;
}

int PageStream::open()
{
    int error = 0;
    while (end < opening_size && read_more(error)) { }
    return error;
}

TextEncoding PageStream::encoding() const
{
    return encoding_of(std::string_view(buffer.get(), std::min(end, opening_size)));
}

StreamOutcome PageStream::run(PartPass &pass, bool line_end, const WritePart &write)
{
    StreamOutcome outcome;
    char *const t = buffer.get();
    // The buffer holds the output byte kept back, t[0, held), then the input not yet compacted,
    // t[held, end), whose first `carried` bytes the last pass left.
    std::size_t held = 0;
    std::size_t carried = 0;
    auto put = [&](std::size_t length) {
        if (length == 0)
            return true;
        outcome.write_error = write(std::string_view(t, length));
        outcome.after += length;
        return outcome.write_error == 0;
    };
    for (;;) {
        if (end - held <= carried && !at_end && !read_more(outcome.read_error)
            && outcome.read_error != 0)
            break;
        const std::size_t n = std::min(end, held + carried + part);
        const bool last = at_end && n == end;
        std::size_t j = held;
        const std::size_t rest = pass.run(t, held, j, n, last);
        if (last) {
            if (line_end) {
                t[j++] = '\r';
                t[j++] = '\n';
            }
            put(j);
            break;
        }
        const std::size_t keep = j > 0 ? 1 : 0;
        if (!put(j - keep))
            break;
        if (keep)
            t[0] = t[j - 1];
        std::memmove(t + keep, t + rest, end - rest);
        carried = n - rest;
        end = keep + (end - rest);
        held = keep;
    }
    outcome.before = bytes_read;
    return outcome;
}

StreamOutcome PageStream::compact(const Options &options, const WritePart &write)
{
    PartPass pass(options);
    return run(pass, true, write);
}

StreamOutcome PageStream::copy(const WritePart &write)
{
    PartPass as_it_stands(Options { false, false, false, false });
    return run(as_it_stands, false, write);
}

StreamOutcome PageStream::windows(
    std::size_t window, const WindowPart &pass, const WritePart *write)
{
    StreamOutcome outcome;
    constexpr std::size_t room_past = 64;
    // A page smaller than a window takes a window of its size, and one byte more to see its end.
    std::size_t size = expected != ~std::size_t(0) ? std::min(window, expected + 1) : window;
    // The opening read already may be more than a window.
    std::size_t room = std::max(size, end);
    std::unique_ptr<char[]> in(new char[room + room_past]);
    std::unique_ptr<char[]> into(write ? new char[std::min(room, window) + room_past] : nullptr);
    std::memcpy(in.get(), buffer.get(), end);
    std::size_t fill = end;
    buffer.reset();
    end = 0;
    for (;;) {
        while (fill < size && !at_end) {
            std::size_t got = 0;
            if ((outcome.read_error = read(in.get() + fill, std::min(part, size - fill), got))) {
                outcome.before = bytes_read;
                return outcome;
            }
            fill += got;
            bytes_read += got;
            at_end = got == 0;
        }
        if (!at_end && fill < window) { // a page that grew while it was read
            size = room = window;
            std::unique_ptr<char[]> larger(new char[room + room_past]);
            std::memcpy(larger.get(), in.get(), fill);
            in = std::move(larger);
            if (write)
                into.reset(new char[room + room_past]);
            continue;
        }
        const std::size_t n = std::min(fill, window);
        const bool last = at_end && n == fill;
        std::size_t written = 0;
        const std::size_t done = pass(in.get(), n, last, into.get(), written);
        if (write && written > 0) {
            if ((outcome.write_error = (*write)(std::string_view(into.get(), written))))
                break;
            outcome.after += written;
        }
        if (last)
            break;
        std::memmove(in.get(), in.get() + done, fill - done);
        fill -= done;
    }
    outcome.before = bytes_read;
    return outcome;
}

int PageStream::read_whole(std::unique_ptr<char[]> &text, std::size_t &size)
{
    // The file's size where it is known, and room for one read more, which tells the end.
    std::size_t room = expected != ~std::size_t(0)
        ? std::max(expected, end) + std::max(part, opening_size)
        : std::max<std::size_t>(end * 2, capacity);
    text.reset(new char[room]);
    std::memcpy(text.get(), buffer.get(), end);
    size = end;
    while (!at_end) {
        if (room - size < part) {
            room *= 2;
            std::unique_ptr<char[]> larger(new char[room]);
            std::memcpy(larger.get(), text.get(), size);
            text = std::move(larger);
        }
        std::size_t got = 0;
        if (const int error = read(text.get() + size, room - size, got))
            return error;
        size += got;
        bytes_read += got;
        at_end = got == 0;
    }
    return 0;
}

}
