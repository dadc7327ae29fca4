// SPDX-License-Identifier: MIT
// The compaction's outcomes, one row per case that matters, and the file operation around it.
#include "pipeline_oracle.h"
#include "slimtag/file_io.h"
#include "text_generator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace slimtag;

Q_DECLARE_METATYPE(std::string)

namespace {

// "L" RemoveLineBreaks, "I" InsertSpace, "2" Remove2Spaces, "T" RemoveSpacesBeetweenTags.
Options flags(const char *code)
{
    const std::string c = code;
    Options o;
    o.RemoveLineBreaks = c.find('L') != std::string::npos;
    o.InsertSpace = c.find('I') != std::string::npos;
    o.Remove2Spaces = c.find('2') != std::string::npos;
    o.RemoveSpacesBeetweenTags = c.find('T') != std::string::npos;
    return o;
}

std::string read_file(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll().toStdString();
}

void write_file(const QString &path, std::string_view text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text.data(), static_cast<qint64>(text.size())), qint64(text.size()));
}

std::string path_of(const QString &path) { return path.toStdString(); }

// Texts as the test log shows them, CR and LF spelled out.
QString shown(std::string_view text) { return QString::fromStdString(testing::visible(text)); }

// The empty text when the file operation succeeded, else "file: reason".
QString failure(const common::Status &error)
{
    return error.failed() ? QString::fromStdString(error.message()) : QString();
}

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

    void final_line_end_data();
    void final_line_end();
    void same_path_is_rewritten_in_place();
    void other_output_leaves_input_alone();
    void large_file_matches_text_function();
    void keeps_permissions_links_and_hard_links();
    void failures_name_the_file_and_leave_it();
};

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

namespace {

struct FinalLineEndCase {
    const char *name;
    std::string content;
    const char *options;
    QStringList after_each_run;
};

const FinalLineEndCase final_line_end_cases[] = {
    { .name = "empty file gets one CR LF",
        .content = "",
        .options = "LI2T",
        .after_each_run = QStringList { "\r\n" } },
    { .name = "line ends kept: one more each run",
        .content = "a\r\n",
        .options = "2T",
        .after_each_run = QStringList { "a\r\n\r\n", "a\r\n\r\n\r\n" } },
    { .name = "line ends removed: exactly one, run after run",
        .content = "a\r\n",
        .options = "L2T",
        .after_each_run = QStringList { "a\r\n", "a\r\n", "a\r\n" } },
    { .name = "line ends become spaces: exactly one",
        .content = "a\r\n",
        .options = "LI2T",
        .after_each_run = QStringList { "a \r\n", "a \r\n" } },
};

}

void TestPipeline::final_line_end_data()
{
    QTest::addColumn<std::string>("content");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("after_each_run");
    for (const FinalLineEndCase &row : final_line_end_cases)
        QTest::newRow(row.name) << row.content << QString(row.options) << row.after_each_run;
}

void TestPipeline::final_line_end()
{
    QFETCH(std::string, content);
    QFETCH(QString, options);
    QFETCH(QStringList, after_each_run);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    write_file(path, content);
    for (const QString &expected : after_each_run) {
        QCOMPARE(failure(optimize_file(path_of(path), path_of(path), flags(options.toLatin1()))),
            QString());
        QCOMPARE(shown(read_file(path)), shown(expected.toStdString()));
    }
}

void TestPipeline::same_path_is_rewritten_in_place()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    write_file(path, "<p>\r\n    a  b\r\n</p> <pre>  x  </pre>\r\n");
    QCOMPARE(failure(optimize_file(path_of(path), path_of(path), flags("LI2T"))), QString());
    QCOMPARE(shown(read_file(path)), shown("<p> a b </p> <pre>  x  </pre> \r\n"));
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "page.html" });
}

void TestPipeline::other_output_leaves_input_alone()
{
    QTemporaryDir dir;
    const QString input = dir.filePath("in.html");
    const QString output = dir.filePath("out.html");
    write_file(input, "a  b");
    write_file(output, "old content that is longer than the result");
    QCOMPARE(failure(optimize_file(path_of(input), path_of(output), flags("2"))), QString());
    QCOMPARE(shown(read_file(input)), shown("a  b"));
    QCOMPARE(shown(read_file(output)), shown("a b\r\n"));
    // A new output file is made as well.
    const QString fresh = dir.filePath("new.html");
    QCOMPARE(failure(optimize_file(path_of(input), path_of(fresh), flags(""))), QString());
    QCOMPARE(shown(read_file(fresh)), shown("a  b\r\n"));
}

void TestPipeline::large_file_matches_text_function()
{
    // Big enough for every path of the pass, written and read in one piece.
    std::mt19937 random(7);
    std::string content;
    while (content.size() < 3'000'000)
        content += testing::generate_well_formed_text(random, 400);
    QTemporaryDir dir;
    const QString path = dir.filePath("big.html");
    for (unsigned bits : { 15u, 5u, 1u }) {
        write_file(path, content);
        const Options o = testing::options_from_bits(bits);
        QCOMPARE(failure(optimize_file(path_of(path), path_of(path), o)), QString());
        QVERIFY(read_file(path) == optimize_text(content, o) + "\r\n");
    }
}

void TestPipeline::keeps_permissions_links_and_hard_links()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target.html");
    write_file(target, "a  b");
    QVERIFY(::chmod(path_of(target).c_str(), 0640) == 0);

    // Permissions survive the replacement.
    QCOMPARE(failure(optimize_file(path_of(target), path_of(target), flags("2"))), QString());
    struct stat st { };
    QVERIFY(::stat(path_of(target).c_str(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, 0640u);

    // A symbolic link stays a link, and the file it points to is compacted.
    const QString link = dir.filePath("link.html");
    QVERIFY(QFile::link(target, link));
    write_file(target, "c  d");
    QCOMPARE(failure(optimize_file(path_of(link), path_of(link), flags("2"))), QString());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(shown(read_file(target)), shown("c d\r\n"));

    // A file with another hard link keeps it: both names show the result.
    const QString second_name = dir.filePath("second.html");
    QVERIFY(::link(path_of(target).c_str(), path_of(second_name).c_str()) == 0);
    write_file(target, "e  f  g  h");
    QCOMPARE(failure(optimize_file(path_of(target), path_of(target), flags("2"))), QString());
    QCOMPARE(shown(read_file(second_name)), shown("e f g h\r\n"));
    QCOMPARE(shown(read_file(target)), shown("e f g h\r\n"));
    QVERIFY(::stat(path_of(target).c_str(), &st) == 0);
    QCOMPARE(st.st_nlink, nlink_t(2));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { "link.html", "second.html", "target.html" }));

    // The superuser compacting another user's file leaves it that user's.
    if (::geteuid() == 0) {
        const std::string theirs = path_of(dir.filePath("theirs.html"));
        write_file(dir.filePath("theirs.html"), "i  j");
        QVERIFY(::chown(theirs.c_str(), 65534, 65534) == 0);
        QCOMPARE(failure(optimize_file(theirs, theirs, flags("2"))), QString());
        QVERIFY(::stat(theirs.c_str(), &st) == 0);
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_gid, gid_t(65534));
        QCOMPARE(shown(read_file(dir.filePath("theirs.html"))), shown("i j\r\n"));
    }
}

void TestPipeline::failures_name_the_file_and_leave_it()
{
    QTemporaryDir dir;
    const std::string missing = path_of(dir.filePath("missing.html"));
    const std::string output = path_of(dir.filePath("out.html"));
    write_file(dir.filePath("out.html"), "keep me");

    common::Status error = optimize_file(missing, output, flags("LI2T"));
    QCOMPARE(failure(error), QString::fromStdString(missing + ": No such file or directory"));
    QCOMPARE(shown(read_file(dir.filePath("out.html"))), shown("keep me"));

    // A folder as the input, and an output folder that is a file.
    error = optimize_file(path_of(dir.path()), output, flags("LI2T"));
    QCOMPARE(failure(error), QString::fromStdString(path_of(dir.path()) + ": Is a directory"));
    const std::string input = output;
    const std::string beneath_a_file = output + "/x.html";
    error = optimize_file(input, beneath_a_file, flags("LI2T"));
    QCOMPARE(failure(error), QString::fromStdString(beneath_a_file + ": Not a directory"));
    QCOMPARE(shown(read_file(dir.filePath("out.html"))), shown("keep me"));

    // A device that refuses the write.
    error = optimize_file(input, "/dev/full", flags(""));
    QCOMPARE(failure(error), QString("/dev/full: No space left on device"));

    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    const std::string in_locked = path_of(locked + "/page.html");
    write_file(locked + "/page.html", "a  b");
    QVERIFY(::chmod(path_of(locked).c_str(), 0555) == 0);
    // The folder cannot take a temporary file, but the file may still be written: in place.
    QCOMPARE(failure(optimize_file(in_locked, in_locked, flags("2"))), QString());
    QCOMPARE(shown(read_file(locked + "/page.html")), shown("a b\r\n"));
    QVERIFY(::chmod(in_locked.c_str(), 0444) == 0);
    error = optimize_file(in_locked, in_locked, flags("2"));
    QCOMPARE(failure(error), QString::fromStdString(in_locked + ": Permission denied"));
    QCOMPARE(shown(read_file(locked + "/page.html")), shown("a b\r\n"));
    ::chmod(path_of(locked).c_str(), 0755);
    // A read-only file in a folder that would let a rename replace it stays protected.
    error = optimize_file(in_locked, in_locked, flags("2"));
    QCOMPARE(failure(error), QString::fromStdString(in_locked + ": Permission denied"));
    QCOMPARE(shown(read_file(locked + "/page.html")), shown("a b\r\n"));
}

QTEST_APPLESS_MAIN(TestPipeline)
#include "test_pipeline.moc"
