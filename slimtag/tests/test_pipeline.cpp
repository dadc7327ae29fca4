// SPDX-License-Identifier: MIT
// The compaction's outcomes, one row per case that matters.
#include "pipeline_files.h"

using namespace slimtag::testing;

namespace {

struct TextCase {
    const char *name;
    std::string input;
    const char *options;
    std::string expected;
};

const TextCase text_cases[] = {
    { .name = "no block: only the passes change it",
        .input = "<p>  a\r\n  b</p>",
        .options = "LI2T",
        .expected = "<p> a b</p>" },
    { .name = "block in capitals",
        .input = "x  <PRE>  a\r\n  b</PRE>  y",
        .options = "LI2T",
        .expected = "x <PRE>  a\r\n  b</PRE> y" },
    { .name = "block in mixed case with attributes",
        .input = "<Pre class=\"c\">a  b</pRE>",
        .options = "LI2T",
        .expected = "<Pre class=\"c\">a  b</pRE>" },
    { .name = "two blocks, whitespace around them compacted",
        .input = "a  \r\n <pre> 1  2 </pre>  \r\n  b  <pre>\r\n</pre>  c",
        .options = "LI2T",
        .expected = "a <pre> 1  2 </pre> b <pre>\r\n</pre> c" },
    { .name = "nested last block: outer rest is ordinary text",
        .input = "<pre>a<pre>b</pre>c  d</pre>",
        .options = "LI2T",
        .expected = "<pre>a<pre>b</pre>c d</pre>" },
    { .name = "any tag that begins with <pre opens a block",
        .input = "<prelude>  a  </pre>  b",
        .options = "LI2T",
        .expected = "<prelude>  a  </pre> b" },
    { .name = "<pr is no block", .input = "<pr  e", .options = "2", .expected = "<pr e" },
    { .name = "CR LF between words, with InsertSpace",
        .input = "a\r\nb",
        .options = "LI",
        .expected = "a b" },
    { .name = "CR LF between words, without InsertSpace",
        .input = "a\r\nb",
        .options = "L",
        .expected = "ab" },
    { .name = "InsertSpace alone does nothing",
        .input = "a\r\nb",
        .options = "I",
        .expected = "a\r\nb" },
    { .name = "LF-only line ends stay",
        .input = "a\nb\n",
        .options = "LI2T",
        .expected = "a\nb\n" },
    { .name = "lone CR stays", .input = "a\rb", .options = "LI2T", .expected = "a\rb" },
    { .name = "CR CR LF LF leaves CR LF, one pass",
        .input = "\r\r\n\n",
        .options = "L",
        .expected = "\r\n" },
    { .name = "CR CR LF LF with InsertSpace",
        .input = "\r\r\n\n",
        .options = "LI",
        .expected = "\r \n" },
    { .name = "line break plus indentation ends as one space",
        .input = "<p>\r\n        text",
        .options = "LI2",
        .expected = "<p> text" },
    { .name = "words joined around a removed break keep their spaces",
        .input = "a \r\n b",
        .options = "L2",
        .expected = "a b" },
    { .name = "three spaces become one", .input = "a   b", .options = "2", .expected = "a b" },
    { .name = "tabs are not touched",
        .input = "a\t\tb  c",
        .options = "2",
        .expected = "a\t\tb c" },
    { .name = "bytes beyond ASCII and NUL pass through",
        .input = std::string("\xe9  \0  x", 7),
        .options = "LI2T",
        .expected = std::string("\xe9 \0 x", 5) },
    { .name = "two spaces between tags, both passes",
        .input = ">  <",
        .options = "2T",
        .expected = "><" },
    { .name = "two spaces between tags, tag pass only",
        .input = ">  <",
        .options = "T",
        .expected = ">  <" },
    { .name = "single space between inline tags",
        .input = "<b>x</b> <i>y</i>",
        .options = "T",
        .expected = "<b>x</b><i>y</i>" },
    { .name = "> < < loses one space", .input = "> < <", .options = "T", .expected = ">< <" },
    { .name = "CR LF between tags without InsertSpace",
        .input = ">\r\n<",
        .options = "LT",
        .expected = "><" },
    { .name = "CR LF between tags with InsertSpace",
        .input = ">\r\n<",
        .options = "LIT",
        .expected = "><" },
    { .name = "CR LF between tags, no tag pass",
        .input = ">\r\n<",
        .options = "LI",
        .expected = "> <" },
    { .name = "break and indentation between tags, all passes",
        .input = "> \r\n <",
        .options = "LI2T",
        .expected = "><" },
    { .name = "break and indentation between tags, no pair pass",
        .input = "> \r\n <",
        .options = "LIT",
        .expected = ">   <" },
    { .name = "space between > and a block stays",
        .input = "<b> <pre>x</pre>",
        .options = "LI2T",
        .expected = "<b> <pre>x</pre>" },
    { .name = "space between a block and < stays",
        .input = "<pre>x</pre> <b>",
        .options = "LI2T",
        .expected = "<pre>x</pre> <b>" },
    { .name = "run of spaces before a block shrinks",
        .input = "a   <pre>x</pre>",
        .options = "2",
        .expected = "a <pre>x</pre>" },
    { .name = "blocks side by side stay side by side",
        .input = "<pre>a</pre><pre>b</pre>",
        .options = "LI2T",
        .expected = "<pre>a</pre><pre>b</pre>" },
    { .name = "CR before a block and LF after it are no pair",
        .input = "a\r<pre>x</pre>\nb",
        .options = "L",
        .expected = "a\r<pre>x</pre>\nb" },
    { .name = "all flags clear give the input",
        .input = "a  \r\n> <  <pre> </pre>",
        .options = "",
        .expected = "a  \r\n> <  <pre> </pre>" },
    { .name = "empty text", .input = "", .options = "LI2T", .expected = "" },
    { .name = "unclosed block is protected to the end",
        .input = "a  b <pre>  x  \r\n y",
        .options = "LI2T",
        .expected = "a b <pre>  x  \r\n y" },
    { .name = "<pre at the very end", .input = "a  <pre", .options = "LI2T", .expected = "a <pre" },
    { .name = "</PRE > is no closing tag",
        .input = "<pre>a</pre >  b",
        .options = "LI2T",
        .expected = "<pre>a</pre >  b" },
    { .name = "stray closing tag before a block is ordinary text",
        .input = "a  </pre>  b <pre>  c  </pre>  d",
        .options = "LI2T",
        .expected = "a </pre> b <pre>  c  </pre> d" },
    { .name = "outer closing tag of a nested block, then another block",
        .input = "<pre>a<pre>b</pre>c  </pre>  d<pre>  e  </pre>",
        .options = "LI2T",
        .expected = "<pre>a<pre>b</pre>c </pre> d<pre>  e  </pre>" },
};

}

class TestPipeline : public QObject {
    Q_OBJECT
private slots:
    void optimize_text_cases_data();
    void optimize_text_cases();
    void blocks_come_back_whatever_the_options();
    void many_blocks_data();
    void many_blocks();
    void marker_like_input_comes_through();
    void wide_text_is_told_apart();
};

void TestPipeline::optimize_text_cases_data()
{
    QTest::addColumn<std::string>("input");
    QTest::addColumn<QString>("options");
    QTest::addColumn<std::string>("expected");
    for (const TextCase &row : text_cases)
        QTest::newRow(row.name) << row.input << QString(row.options) << row.expected;
}

void TestPipeline::optimize_text_cases()
{
    QFETCH(std::string, input);
    QFETCH(QString, options);
    QFETCH(std::string, expected);
    const Options o = flags(options.toLatin1().constData());
    QCOMPARE(shown(optimize_text(input, o)), shown(expected));
    // The plain steps agree with every row, so the differential test stands on them too.
    QCOMPARE(shown(*oracle::optimize_text(input, o, oracle::Rules::mended)), shown(expected));
}

void TestPipeline::blocks_come_back_whatever_the_options()
{
    const std::string block = "<pre>\r\n  a  \r\n\r\n>  <  > <\r\n</pre>";
    for (unsigned bits = 0; bits < 16; ++bits) {
        const Options o = testing::options_from_bits(bits);
        QCOMPARE(shown(optimize_text(block, o)), shown(block));
        QCOMPARE(shown(optimize_text("x" + block + "y", o)), shown("x" + block + "y"));
    }
}

void TestPipeline::many_blocks_data()
{
    QTest::addColumn<int>("blocks");
    QTest::newRow("201 blocks, the old table's size") << 201;
    QTest::newRow("202 blocks, one more than it held") << 202;
    QTest::newRow("1000 blocks") << 1000;
}

void TestPipeline::many_blocks()
{
    QFETCH(int, blocks);
    std::string input;
    std::string expected;
    for (int k = 0; k < blocks; ++k) {
        const std::string block = "<pre>  " + std::to_string(k) + "\r\n  </pre>";
        input += "  \r\n  " + block;
        expected += " " + block;
    }
    input += "  end";
    expected += " end";
    QCOMPARE(shown(optimize_text(input, flags("LI2T"))), shown(expected));
}

void TestPipeline::marker_like_input_comes_through()
{
    // No marker ever stands in for a block, so a text that holds one is just text.
    const std::string marker = oracle::skipping_constant;
    const std::string input = marker + "  <pre>  1  </pre>  " + marker + "\r\n<pre> 2 </pre>";
    const std::string expected = marker + " <pre>  1  </pre> " + marker + " <pre> 2 </pre>";
    QCOMPARE(shown(optimize_text(input, flags("LI2T"))), shown(expected));
}

void TestPipeline::wide_text_is_told_apart()
{
    using namespace std::string_literals;
    const struct {
        const char *name;
        std::string text;
        TextEncoding encoding;
    } rows[] = {
        { .name = "UTF-16LE mark", .text = "\xFF\xFE<\0"s, .encoding = TextEncoding::utf16 },
        { .name = "UTF-16BE mark", .text = "\xFE\xFF\0<"s, .encoding = TextEncoding::utf16 },
        { .name = "UTF-32LE mark",
            .text = "\xFF\xFE\0\0<\0\0\0"s,
            .encoding = TextEncoding::utf32 },
        { .name = "UTF-32BE mark", .text = "\0\0\xFE\xFF"s, .encoding = TextEncoding::utf32 },
        { .name = "UTF-16LE, no mark: an em dash and a space",
            .text = "\x14\x20\x20\x00"s,
            .encoding = TextEncoding::utf16 },
        { .name = "UTF-16BE, no mark, some characters beyond Latin-1",
            .text = "\0<\0p\0>\x04\x10\x04\x11\0<"s,
            .encoding = TextEncoding::utf16 },
        { .name = "UTF-32LE, no mark", .text = "<\0\0\0p\0\0\0"s, .encoding = TextEncoding::utf32 },
        { .name = "8-bit with a stray NUL",
            .text = "\xe9  \0  x"s,
            .encoding = TextEncoding::eight_bit },
        { .name = "UTF-8 mark", .text = "\xEF\xBB\xBF<p>"s, .encoding = TextEncoding::eight_bit },
        { .name = "empty", .text = ""s, .encoding = TextEncoding::eight_bit },
    };
    for (const auto &row : rows) {
        QVERIFY2(encoding_of(row.text) == row.encoding, row.name);
        if (row.encoding != TextEncoding::eight_bit)
            QCOMPARE(shown(optimize_text(row.text, flags("LI2T"))), shown(row.text));
    }
}

QTEST_APPLESS_MAIN(TestPipeline)
#include "test_pipeline.moc"
