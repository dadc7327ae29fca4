// SPDX-License-Identifier: MIT
// A page compacted as it is read: the text comes in parts of at most a megabyte, each part is
// compacted in the buffer it was read into, with the pass's state carried across the edge, and
// the result is written as it goes. Memory stays one buffer whatever the page's size. The
// reading and writing are the caller's (through the file layer); this unit moves the bytes.
#pragma once

#include "pipeline.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace slimtag {

// Each gives 0 or an errno. `read` puts up to `room` bytes at `into` and says how many in
// `got` (0 at the end); `write` takes the next bytes of the result.
using ReadPart = std::function<int(char *into, std::size_t room, std::size_t &got)>;
using WritePart = std::function<int(std::string_view bytes)>;

// A pass given the text a window at a time: `in` holds n bytes, all the rest of the text where
// `last`; it writes its result into `into` (room for n bytes and 64 more, or none where the
// stream writes nothing), `written` bytes of it, and returns how much of `in` it is done with
// (all of it where `last`); the rest opens the next window.
using WindowPart = std::function<std::size_t(
    const char *in, std::size_t n, bool last, char *into, std::size_t &written)>;

struct StreamOutcome {
    int read_error = 0;
    int write_error = 0;
    std::uint64_t before = 0; // bytes read
    std::uint64_t after = 0; // bytes written
};

class PageStream {
public:
    // The most a read asks for.
    static constexpr std::size_t part_size = std::size_t(1) << 20;

    // `part` below part_size makes the parts smaller (for tests of the edges between them).
    // `expected`, the size a file has, keeps the buffer no larger than a small page needs.
    explicit PageStream(
        ReadPart read, std::size_t part = part_size, std::size_t expected = ~std::size_t(0));

    // Reads the opening of the text, as much as its encoding is told by; 0 or an errno.
    [[nodiscard]] int open();
    TextEncoding encoding() const;

    // The default pass over the whole text, one CR LF appended.
    [[nodiscard]] StreamOutcome compact(const Options &options, const WritePart &write);
    // The text as it stands.
    [[nodiscard]] StreamOutcome copy(const WritePart &write);

    // The text in windows of `window` bytes (the last one shorter), each given to `pass` and its
    // result to `write` (none: nothing is written). The stream is used up: nothing else is
    // asked of it after this.
    [[nodiscard]] StreamOutcome windows(
        std::size_t window, const WindowPart &pass, const WritePart *write);

    // The rest of the text in one piece, for a pass that needs all of it: `text` gets a buffer
    // (not zero-filled) and `size` its length. 0 or an errno.
    [[nodiscard]] int read_whole(std::unique_ptr<char[]> &text, std::size_t &size);

private:
    [[nodiscard]] StreamOutcome run(PartPass &pass, bool line_end, const WritePart &write);
    // One read into the buffer's free room; false at the end or on a failure (in `error`).
    bool read_more(int &error);

    ReadPart read;
    std::size_t part;
    std::size_t expected;
    std::size_t capacity;
    std::unique_ptr<char[]> buffer;
    std::size_t end = 0; // the bytes read and not yet compacted are buffer[0, end)
    bool at_end = false;
    std::uint64_t bytes_read = 0;
};

}
