// SPDX-License-Identifier: MIT
// libFuzzer target: the compaction against the plain repeat-until-unchanged steps. The first
// byte picks the four flags; the rest is the text, each byte mapped onto the characters the
// passes look at (and "x"), so that blocks, CR LF pairs and "> <" come up all the time. The
// same text streamed in parts (of 1 to 16 bytes, by the text's length) must give what the
// whole text gives.
//   built and run by scripts/fuzz
#include "slimtag/page_stream.h"
#include "slimtag/pipeline.h"
#include "slimtag/safe_pass.h"
#include "slimtag/tests/pipeline_oracle.h"
#include "slimtag/tests/safe_oracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr char alphabet[] = { ' ', '\r', '\n', '<', '>', '/', 'p', 'r', 'e', 'P', 'R', 'E', 'x',
    '"', '\'', '=', '!', '-', 'd', 'i', 'v', 's', 'c', 't', '*', '\\', 'h', 'n', 'a', 'T' };

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    slimtag::Options options;
    options.RemoveLineBreaks = data[0] & 1;
    options.InsertSpace = data[0] & 2;
    options.Remove2Spaces = data[0] & 4;
    options.RemoveSpacesBeetweenTags = data[0] & 8;
    // With bit 4 set the bytes are taken as they stand, to reach every byte value too; the
    // oracle's marker holds letters beyond the small alphabet, so it is never met by chance.
    const bool raw = data[0] & 16;
    std::string text;
    text.reserve(size - 1);
    for (std::size_t i = 1; i < size; ++i)
        text += raw ? static_cast<char>(data[i]) : alphabet[data[i] % sizeof alphabet];

    // Bit 5 runs --safe instead (bit 6: as a style sheet), against its plain reference.
    if (data[0] & 32) {
        const slimtag::SafeKind kind
            = data[0] & 64 ? slimtag::SafeKind::css : slimtag::SafeKind::html;
        if (slimtag::compact_safely(text, kind)
            != slimtag::safe_oracle::compact_safely(text, kind)) {
            std::fprintf(stderr, "--safe differs from its plain rules\n");
            std::abort();
        }
        return 0;
    }

    // The reference takes its own marker text for a block; the real pass, which uses no marker,
    // leaves such an input as it is on purpose.
    if (raw && text.find(slimtag::oracle::skipping_constant) != std::string::npos)
        return 0;

    // Text that is not 8-bit comes back as it is; the plain steps know only 8-bit text.
    const bool wide = slimtag::encoding_of(text) != slimtag::TextEncoding::eight_bit;
    const auto expected = wide
        ? std::optional<std::string>(text)
        : slimtag::oracle::optimize_text(text, options, slimtag::oracle::Rules::mended);
    if (slimtag::optimize_text(text, options) != *expected) {
        std::fprintf(stderr, "compaction differs from the plain steps (flags %d)\n", data[0] & 15);
        std::abort();
    }
    if (!wide) {
        const std::size_t part = 1 + text.size() % 16;
        std::size_t at = 0;
        slimtag::PageStream stream(
            [&](char *into, std::size_t room, std::size_t &got) {
                got = std::min({ room, part, text.size() - at });
                std::memcpy(into, text.data() + at, got);
                at += got;
                return 0;
            },
            part);
        std::string streamed;
        if (stream.open() != 0
            || stream
                    .compact(options,
                        [&](std::string_view bytes) {
                            streamed += bytes;
                            return 0;
                        })
                    .read_error
                != 0
            || streamed != *expected + "\r\n") {
            std::fprintf(stderr, "the pass in parts of %zu differs from the whole text\n", part);
            std::abort();
        }
    }
    return 0;
}
