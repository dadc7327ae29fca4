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

void TestPipeline::optimize_text_cases_data()
{
    QTest::addColumn<std::string>("input");
    QTest::addColumn<QString>("options");
    QTest::addColumn<std::string>("expected");
    using s = std::string;

    QTest::newRow("no block: only the passes change it")
        << s("<p>  a\r\n  b</p>") << "LI2T" << s("<p> a b</p>");
    QTest::newRow("block in capitals")
        << s("x  <PRE>  a\r\n  b</PRE>  y") << "LI2T" << s("x <PRE>  a\r\n  b</PRE> y");
    QTest::newRow("block in mixed case with attributes")
        << s("<Pre class=\"c\">a  b</pRE>") << "LI2T" << s("<Pre class=\"c\">a  b</pRE>");
    QTest::newRow("two blocks, whitespace around them compacted")
        << s("a  \r\n <pre> 1  2 </pre>  \r\n  b  <pre>\r\n</pre>  c") << "LI2T"
        << s("a <pre> 1  2 </pre> b <pre>\r\n</pre> c");
    QTest::newRow("nested last block: outer rest is ordinary text")
        << s("<pre>a<pre>b</pre>c  d</pre>") << "LI2T" << s("<pre>a<pre>b</pre>c d</pre>");
    QTest::newRow("any tag that begins with <pre opens a block")
        << s("<prelude>  a  </pre>  b") << "LI2T" << s("<prelude>  a  </pre> b");
    QTest::newRow("<pr is no block") << s("<pr  e") << "2" << s("<pr e");

    QTest::newRow("CR LF between words, with InsertSpace") << s("a\r\nb") << "LI" << s("a b");
    QTest::newRow("CR LF between words, without InsertSpace") << s("a\r\nb") << "L" << s("ab");
    QTest::newRow("InsertSpace alone does nothing") << s("a\r\nb") << "I" << s("a\r\nb");
    QTest::newRow("LF-only line ends stay") << s("a\nb\n") << "LI2T" << s("a\nb\n");
    QTest::newRow("lone CR stays") << s("a\rb") << "LI2T" << s("a\rb");
    QTest::newRow("CR CR LF LF leaves CR LF, one pass") << s("\r\r\n\n") << "L" << s("\r\n");
    QTest::newRow("CR CR LF LF with InsertSpace") << s("\r\r\n\n") << "LI" << s("\r \n");
    QTest::newRow("line break plus indentation ends as one space")
        << s("<p>\r\n        text") << "LI2" << s("<p> text");
    QTest::newRow("words joined around a removed break keep their spaces")
        << s("a \r\n b") << "L2" << s("a b");

    QTest::newRow("three spaces become one") << s("a   b") << "2" << s("a b");
    QTest::newRow("tabs are not touched") << s("a\t\tb  c") << "2" << s("a\t\tb c");
    QTest::newRow("bytes beyond ASCII and NUL pass through")
        << s("\xe9  \0  x", 7) << "LI2T" << s("\xe9 \0 x", 5);
    QTest::newRow("two spaces between tags, both passes") << s(">  <") << "2T" << s("><");
    QTest::newRow("two spaces between tags, tag pass only") << s(">  <") << "T" << s(">  <");
    QTest::newRow("single space between inline tags")
        << s("<b>x</b> <i>y</i>") << "T" << s("<b>x</b><i>y</i>");
    QTest::newRow("> < < loses one space") << s("> < <") << "T" << s(">< <");
    QTest::newRow("CR LF between tags without InsertSpace") << s(">\r\n<") << "LT" << s("><");
    QTest::newRow("CR LF between tags with InsertSpace") << s(">\r\n<") << "LIT" << s("><");
    QTest::newRow("CR LF between tags, no tag pass") << s(">\r\n<") << "LI" << s("> <");
    QTest::newRow("break and indentation between tags, all passes")
        << s("> \r\n <") << "LI2T" << s("><");
    QTest::newRow("break and indentation between tags, no pair pass")
        << s("> \r\n <") << "LIT" << s(">   <");

    QTest::newRow("space between > and a block stays")
        << s("<b> <pre>x</pre>") << "LI2T" << s("<b> <pre>x</pre>");
    QTest::newRow("space between a block and < stays")
        << s("<pre>x</pre> <b>") << "LI2T" << s("<pre>x</pre> <b>");
    QTest::newRow("run of spaces before a block shrinks")
        << s("a   <pre>x</pre>") << "2" << s("a <pre>x</pre>");
    QTest::newRow("blocks side by side stay side by side")
        << s("<pre>a</pre><pre>b</pre>") << "LI2T" << s("<pre>a</pre><pre>b</pre>");
    QTest::newRow("CR before a block and LF after it are no pair")
        << s("a\r<pre>x</pre>\nb") << "L" << s("a\r<pre>x</pre>\nb");

    QTest::newRow("all flags clear give the input")
        << s("a  \r\n> <  <pre> </pre>") << "" << s("a  \r\n> <  <pre> </pre>");
    QTest::newRow("empty text") << s() << "LI2T" << s();

    QTest::newRow("unclosed block is protected to the end")
        << s("a  b <pre>  x  \r\n y") << "LI2T" << s("a b <pre>  x  \r\n y");
    QTest::newRow("<pre at the very end") << s("a  <pre") << "LI2T" << s("a <pre");
    QTest::newRow("</PRE > is no closing tag")
        << s("<pre>a</pre >  b") << "LI2T" << s("<pre>a</pre >  b");
    QTest::newRow("stray closing tag before a block is ordinary text")
        << s("a  </pre>  b <pre>  c  </pre>  d") << "LI2T" << s("a </pre> b <pre>  c  </pre> d");
    QTest::newRow("outer closing tag of a nested block, then another block")
        << s("<pre>a<pre>b</pre>c  </pre>  d<pre>  e  </pre>") << "LI2T"
        << s("<pre>a<pre>b</pre>c </pre> d<pre>  e  </pre>");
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

void TestPipeline::final_line_end_data()
{
    QTest::addColumn<std::string>("content");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("after_each_run");
    using s = std::string;

    QTest::newRow("empty file gets one CR LF") << s() << "LI2T" << QStringList { "\r\n" };
    QTest::newRow("line ends kept: one more each run")
        << s("a\r\n") << "2T" << QStringList { "a\r\n\r\n", "a\r\n\r\n\r\n" };
    QTest::newRow("line ends removed: exactly one, run after run")
        << s("a\r\n") << "L2T" << QStringList { "a\r\n", "a\r\n", "a\r\n" };
    QTest::newRow("line ends become spaces: exactly one")
        << s("a\r\n") << "LI2T" << QStringList { "a \r\n", "a \r\n" };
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
