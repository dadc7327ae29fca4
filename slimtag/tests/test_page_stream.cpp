// SPDX-License-Identifier: MIT
// A page compacted in parts gives what the whole page at once gives, wherever the parts end.
#include "slimtag/page_stream.h"
#include "text_generator.h"

#include <QTest>

#include <cerrno>
#include <cstring>
#include <random>

using namespace slimtag;

namespace {

// Reads `text` at most `most` bytes at a time, failing with `error` once `fail_at` bytes are
// given.
struct Pieces {
    std::string_view text;
    std::size_t most;
    std::size_t at = 0;
    std::size_t fail_at = std::string_view::npos;
    int error = EIO;

    int operator()(char *into, std::size_t room, std::size_t &got)
    {
        if (at >= fail_at)
            return error;
        got = std::min({ room, most, text.size() - at, fail_at - at });
        std::memcpy(into, text.data() + at, got);
        at += got;
        return 0;
    }
};

struct Result {
    StreamOutcome outcome;
    std::string written;
    std::size_t writes = 0;
};

Result streamed(std::string_view text, std::size_t part, const Options *options)
{
    Result result;
    PageStream stream(Pieces { text, part }, part);
    if (stream.open() != 0)
        return result;
    const WritePart write = [&](std::string_view bytes) {
        result.written += bytes;
        ++result.writes;
        return 0;
    };
    result.outcome = options ? stream.compact(*options, write) : stream.copy(write);
    return result;
}

// Texts whose edges cut what the pass decides across bytes.
const std::string edge_texts[] = {
    "a\r\nb",
    "\r\n\r\n\r\r\n\n\r",
    "x> <y>  <z> \r\n<w>",
    "a          b  \r\n  c",
    "<p> <pre>  a\r\n  b </pre> <p>",
    "<pre> a </pr e> b </PRE>  c",
    "<pr <pre <p <pre",
    "</pre> <pre>\r\n",
    "<PRE>  unclosed  \r\n  to the end  ",
    ">     <",
    "> \r\n<",
    "",
    " ",
    "<",
};

}

class TestPageStream : public QObject {
    Q_OBJECT

private slots:
    // Every text in parts of many sizes, under every set of flags, against the whole-text pass.
    void parts_give_what_the_whole_gives()
    {
        std::vector<std::string> texts(std::begin(edge_texts), std::end(edge_texts));
        std::mt19937 random(11);
        for (int k = 0; k < 40; ++k)
            texts.push_back(k % 2 ? testing::generate_text(random, 300)
                                  : testing::generate_well_formed_text(random, 300));
        std::string long_text;
        while (long_text.size() < 20000)
            long_text += testing::generate_well_formed_text(random, 200);
        texts.push_back(long_text);
        for (const std::string &text : texts)
            for (unsigned bits = 0; bits < 16; ++bits) {
                const Options options = testing::options_from_bits(bits);
                const std::string whole = optimize_text(text, options) + "\r\n";
                for (std::size_t part : { 1, 2, 3, 5, 6, 7, 13, 64, 65, 4096 }) {
                    const Result result = streamed(text, part, &options);
                    if (result.written != whole)
                        QFAIL(qPrintable(
                            QString("%1 in parts of %2, flags %3: %4")
                                .arg(QString::fromStdString(testing::visible(text)))
                                .arg(part)
                                .arg(bits)
                                .arg(QString::fromStdString(testing::visible(result.written)))));
                    QCOMPARE(result.outcome.before, text.size());
                    QCOMPARE(result.outcome.after, whole.size());
                }
            }
    }

    void copy_gives_the_text_as_it_stands()
    {
        std::mt19937 random(3);
        const std::string text = testing::generate_text(random, 3000);
        for (std::size_t part : { 1, 7, 4096 })
            QCOMPARE(streamed(text, part, nullptr).written, text);
    }

    // A large page goes out in parts as it is read, never held whole.
    void writes_as_it_reads()
    {
        const std::string text(5 * PageStream::part_size + 17, 'x');
        const Options options;
        const Result result = streamed(text, PageStream::part_size, &options);
        QCOMPARE(result.written.size(), text.size() + 2);
        QVERIFY(result.writes >= 5);
    }

    void the_encoding_is_told_from_the_opening_in_small_parts()
    {
        const std::string utf16("\xFF\xFE<\0p\0>\0", 8);
        PageStream stream(Pieces { utf16, 1 }, 1);
        QCOMPARE(stream.open(), 0);
        QVERIFY(stream.encoding() == TextEncoding::utf16);
    }

    void failures_stop_the_stream()
    {
        const std::string text(10000, ' ');
        const Options options;
        // A read that fails part-way, at the opening and later.
        for (std::size_t fail_at : { std::size_t(0), std::size_t(5000), std::size_t(9999) }) {
            PageStream stream(Pieces { text, 1000, 0, fail_at, EIO }, 1000);
            const int opened = stream.open();
            const StreamOutcome outcome = opened ? StreamOutcome { opened }
                                                 : stream.compact(options, [](auto) { return 0; });
            QCOMPARE(outcome.read_error, EIO);
        }
        // A write that fails: nothing more is written.
        PageStream stream(Pieces { text, 100 }, 100);
        QCOMPARE(stream.open(), 0);
        int writes = 0;
        const StreamOutcome outcome = stream.compact(options, [&](std::string_view) {
            ++writes;
            return ENOSPC;
        });
        QCOMPARE(outcome.write_error, ENOSPC);
        QCOMPARE(writes, 1);
    }

    void the_whole_text_for_a_pass_that_needs_it()
    {
        std::mt19937 random(5);
        std::string text;
        while (text.size() < 3 * PageStream::part_size)
            text += testing::generate_text(random, 500);
        PageStream stream(Pieces { text, 70000 });
        QCOMPARE(stream.open(), 0);
        std::unique_ptr<char[]> whole;
        std::size_t size = 0;
        QCOMPARE(stream.read_whole(whole, size), 0);
        QVERIFY(std::string_view(whole.get(), size) == text);
    }
};

QTEST_APPLESS_MAIN(TestPageStream)
#include "test_page_stream.moc"
