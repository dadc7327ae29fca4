// SPDX-License-Identifier: MIT
// The file operation around the compaction: in place or into another file, links, modes,
// FIFOs and failures.
#include "pipeline_files.h"

using namespace slimtag::testing;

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

class TestPipelineFiles : public QObject {
    Q_OBJECT
private slots:
    void wide_text_files_are_left_and_named();
    void a_fifo_is_refused_at_once();

    void final_line_end_data();
    void final_line_end();
    void same_path_is_rewritten_in_place();
    void other_output_leaves_input_alone();
    void large_file_matches_text_function();
    void keeps_permissions_links_and_hard_links();
    void failures_name_the_file_and_leave_it();
};

void TestPipelineFiles::wide_text_files_are_left_and_named()
{
    QTemporaryDir dir;
    const std::string page = std::string("\xFF\xFE<\0p\0>\0 \0 \0\r\0\n\0", 16);
    const QString path = dir.filePath("wide.html");
    write_file(path, page);
    const auto by_default = optimize_file(path_of(path), path_of(path), flags("LI2T"));
    const auto safely = optimize_file_safely(path_of(path), path_of(path), SafeKind::html);
    for (const auto &outcome : { by_default, safely })
        QCOMPARE(failure(outcome), path + ": UTF-16 text, not 8-bit text; left as it is");
    QCOMPARE(shown(read_file(path)), shown(page));
}

void TestPipelineFiles::a_fifo_is_refused_at_once()
{
    // No writer ever opens it: a reader that waited for one would hang here.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("page.html");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(failure(optimize_file_safely(path_of(fifo), path_of(fifo), SafeKind::html)),
        fifo + ": is a FIFO, not a regular file");
    QCOMPARE(failure(optimize_file(path_of(fifo), path_of(fifo), flags("LI2T"))),
        fifo + ": is a FIFO, not a regular file");
}

void TestPipelineFiles::final_line_end_data()
{
    QTest::addColumn<std::string>("content");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("after_each_run");
    for (const FinalLineEndCase &row : final_line_end_cases)
        QTest::newRow(row.name) << row.content << QString(row.options) << row.after_each_run;
}

void TestPipelineFiles::final_line_end()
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

void TestPipelineFiles::same_path_is_rewritten_in_place()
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

void TestPipelineFiles::other_output_leaves_input_alone()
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

void TestPipelineFiles::large_file_matches_text_function()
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

void TestPipelineFiles::keeps_permissions_links_and_hard_links()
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

void TestPipelineFiles::failures_name_the_file_and_leave_it()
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

QTEST_APPLESS_MAIN(TestPipelineFiles)
#include "test_pipeline_files.moc"
