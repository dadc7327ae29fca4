// SPDX-License-Identifier: MIT
// A page compacted in parts gives what the whole page at once gives, wherever the parts end.
#include "safe_oracle.h"
#include "slimtag/file_io.h"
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

struct SafeResult {
    PassOutcome outcome;
    std::string written;
    std::size_t writes = 0;
};

// --safe over a text read `part` bytes at a time, pre-scan and pass, in windows of `window`.
SafeResult streamed_safely(
    std::string_view text, std::size_t part, std::size_t window, SafeKind kind)
{
    SafeResult result;
    PageStream stream(Pieces { text, part }, part, text.size());
    if (stream.open() != 0)
        return result;
    PassChoice choice;
    choice.safe = true;
    choice.kind = kind;
    choice.again = Pieces { text, part };
    choice.expected = text.size();
    choice.window = window;
    result.outcome = run_pass(
        stream, choice,
        [&](std::string_view bytes) {
            result.written += bytes;
            ++result.writes;
            return common::Status::success();
        },
        [](bool) { return common::Status::success(); });
    return result;
}

// A page of short, closed pieces, as real pages are: every look ahead stays short, so that
// windows of a few hundred bytes hold them; beside a zero-width space (the first pieces), a line
// break's neighbours are looked for up to 4 KiB ahead, which windows of 32 KiB hold.
std::string balanced_page(std::mt19937 &random, std::size_t size, bool zero_width_spaces)
{
    static const char *const pieces[] = { "<p>a  b</p>\n", "<div class=k>  x\r\n y </div>",
        "<pre>  p\n  q </pre>", "<span>w</span> <b>v</b>", "  ", "\r\n", "\n\n  ", "<!-- c  d -->",
        "<a title=\"x  y\" href='q'>l</a>", "<svg><text xml:space=preserve>a  b</text></svg>",
        "<style>.k{white-space:pre}</style>", "<span class=k>  k  </span>",
        "<script>if (a  <  b) x();</script>", "<td>c</td> ", "<textarea>  t  </textarea>",
        "<div hidden> h </div>", "<br>", "&amp; ", "\xE4\xB8\xAD\n",
        "<ul>\n  <li>one</li>\n  <li>two</li>\n</ul>\n", "<h2 id=q> title </h2>\t", "word " };
    static const char *const zero_width[] = { "x&#8203;\ny", "a<wbr>\nb", "\xE2\x80\x8B\n" };
    std::string text = "<!DOCTYPE html>\n<meta charset=utf-8>\n";
    while (text.size() < size)
        text += zero_width_spaces && random() % 8 == 0
            ? zero_width[random() % std::size(zero_width)]
            : pieces[random() % std::size(pieces)];
    return text;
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

    // --safe in windows of many sizes, read in parts of many sizes, gives what the whole page
    // gives wherever no look-ahead ran past a window (and at the real window, always).
    void safe_windows_give_what_the_whole_gives()
    {
        std::vector<std::string> texts(std::begin(edge_texts), std::end(edge_texts));
        for (const char *text : { "<style>.line{white-space:pre-wrap}</style>\n<div "
                                  "class=\"line\">    1  code   here</div>\n<p> a  b </p>",
                 "L,<wbr>\nM,<wbr>\nR  x\n&#8203;\ny \xE2\x80\x8B\r\nz",
                 "<svg><text xml:space=\"preserve\">a     b</text></svg>   <p>  c  </p>",
                 "<p>caf\xC3\xA9   au   lait</p>", // the browser guesses its encoding: as it is
                 "a  {  b : c  }  /* x   y */  'q   r'  \\\r\n  d" })
            texts.emplace_back(text);
        std::mt19937 random(17);
        for (int k = 0; k < 24; ++k)
            texts.push_back(safe_oracle::generate_page(random, 40 + 20 * k));
        for (int k = 0; k < 8; ++k)
            texts.push_back(balanced_page(random, 1000 + 1000 * std::size_t(k), false));
        for (int k = 0; k < 3; ++k)
            texts.push_back(balanced_page(random, 50000 + 40000 * std::size_t(k), true));
        std::size_t across_edges = 0; // texts compared whole across more than one window
        for (const std::string &text : texts)
            for (const SafeKind kind : { SafeKind::html, SafeKind::css }) {
                const std::string whole = compact_safely(text, kind);
                for (std::size_t window : { std::size_t(256), std::size_t(1024), std::size_t(4096),
                         std::size_t(32768), safe_window })
                    for (std::size_t part : { 1, 2, 3, 7, 13, 64, 4096 }) {
                        const SafeResult result = streamed_safely(text, part, window, kind);
                        QCOMPARE(result.outcome.before, text.size());
                        QCOMPARE(result.outcome.after, result.written.size());
                        if (window == safe_window)
                            QVERIFY(!result.outcome.fell_back);
                        if (result.outcome.fell_back)
                            continue;
                        if (result.written != whole)
                            QFAIL(
                                qPrintable(QString("%1 in windows of %2, parts of %3: %4")
                                               .arg(QString::fromStdString(testing::visible(text)))
                                               .arg(window)
                                               .arg(part)
                                               .arg(QString::fromStdString(
                                                   testing::visible(result.written)))));
                        across_edges += text.size() > window;
                    }
            }
        // The windows' edges were crossed often enough to show something.
        QVERIFY2(across_edges > 400, qPrintable(QString::number(across_edges)));
    }

    // A tag, comment or kept block longer than a window's look ahead: from it on, the page stays
    // as it was, which never shows otherwise; what comes before it is compacted as ever.
    void safe_keeps_what_runs_past_a_window()
    {
        const std::string long_pre = "<pre>" + std::string(300, 'x') + "  y</pre><p>c  d</p>";
        const std::string long_comment = "/*" + std::string(300, ' ') + "*/ b  { c : d }";
        struct Case {
            SafeKind kind;
            std::string text, expected;
        };
        for (const Case &c :
            { Case { SafeKind::html, "<p>a  b</p>" + long_pre, "<p>a b</p>" + long_pre },
                Case { SafeKind::css, "a  {  }  " + long_comment, "a { } " + long_comment } }) {
            for (std::size_t part : { 1, 64 }) {
                const SafeResult result = streamed_safely(c.text, part, 256, c.kind);
                QVERIFY(result.outcome.fell_back);
                QCOMPARE(result.written, c.expected);
                QCOMPARE(QString::fromStdString(result.outcome.compacted_less),
                    "a tag, comment or block ran past the 0 KiB read ahead; white space from "
                    "there on kept");
            }
            // Said in the user's language, as every reason is.
            qputenv("LANGUAGE", "de");
            const SafeResult german = streamed_safely(c.text, 64, 256, c.kind);
            qunsetenv("LANGUAGE");
            QVERIFY2(german.outcome.compacted_less.starts_with("ein Tag"),
                german.outcome.compacted_less.c_str());
            QCOMPARE(streamed_safely(c.text, 64, safe_window, c.kind).written,
                compact_safely(c.text, c.kind));
        }
    }

    // A large page goes out a window at a time, never held whole.
    void safe_writes_as_it_reads()
    {
        std::string text;
        for (int k = 0; text.size() < 10 * 4096; ++k)
            text += "<p>a  b</p>\n";
        const SafeResult result = streamed_safely(text, 4096, 4096, SafeKind::html);
        QCOMPARE(result.written, compact_safely(text, SafeKind::html));
        QVERIFY(result.writes >= 10);
    }

    void copy_gives_the_text_as_it_stands()
    {
        std::mt19937 random(3);
        const std::string text = testing::generate_text(random, 3000);
        for (std::size_t part : { 1, 7, 4096 })
            QCOMPARE(streamed(text, part, nullptr).written, text);
    }

    // A large page goes out in parts as it is read, never held whole, nor a byte at a time
    // where its size is not known (a pipe).
    void writes_as_it_reads()
    {
        const std::string text(5 * PageStream::part_size + 17, 'x');
        const Options options;
        const Result result = streamed(text, PageStream::part_size, &options);
        QCOMPARE(result.written.size(), text.size() + 2);
        QVERIFY2(result.writes >= 5 && result.writes <= 7, std::to_string(result.writes).c_str());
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
