// SPDX-License-Identifier: MIT
// The batch command line over folders: an output tree, a folder in place, checks, linked sheets
// and the order of the report.
#include "batch_tool.h"

#include "common/testing/file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace slimtag::testing;

class TestBatchFolders : public QObject {
    Q_OBJECT
private slots:
    void folder_into_an_output_tree();
    void output_tree_never_writes_through_what_it_finds();
    void output_tree_keeps_modes_and_link_texts();
    void output_tree_holds_no_half_file_after_a_failed_write();
    void output_tree_is_synced_before_the_run_ends();
    void a_folder_that_cannot_be_read_is_named();
    void folder_in_place();
    void one_file_under_two_names_is_compacted_once();
    void check_lists_what_would_change();
    void check_and_folder_runs_name_their_trouble();

    void linked_sheets_count_in_folder_runs();
    void verbose_lines_follow_the_files_order();
    void several_files_into_a_folder();
};

void TestBatchFolders::folder_into_an_output_tree()
{
    InFolder here;
    make_tree("site", site);
    write_file("outside.html", "<p>\n  out</p>");
    Run run = batch({ "--safe", "-r", "-o", "dist/", "site" }, all_off());
    QCOMPARE(QString::fromStdString(run.err), QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(shown(tree_of("site")), shown(with_folders(site)));
    QCOMPARE(shown(tree_of("dist")), shown(site_compacted));
    QCOMPARE(QString::fromStdString(run.out),
        "5 files, 106 B -> 98 B, saved 7.5%, 1 left as it was, 3 other files copied\n");
    QCOMPARE(read_file("outside.html"), std::string("<p>\n  out</p>"));

    // -a takes the hidden folder too; an output folder inside the tree is not walked, and a
    // second run over an old output replaces it.
    run = batch({ "--safe", "-ra", "-q", "-o", "site/dist", "site" }, all_off());
    QCOMPARE(QString::fromStdString(run.err), QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, std::string());
    Tree with_hidden = site_compacted;
    with_hidden[".git"] = "/";
    with_hidden[".git/hook.html"] = "<p> kept</p>";
    QCOMPARE(shown(tree_of("site/dist")), shown(with_hidden));
    run = batch({ "--safe", "-ra", "-o", "site/dist", "site" }, all_off());
    QCOMPARE(run.status, 0);
    QCOMPARE(shown(tree_of("site/dist")), shown(with_hidden));

    // The output folder is the source itself: refused, nothing changes.
    run = batch({ "--safe", "-r", "-o", "site/", "site" }, all_off());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromStdString(run.err), "slimtag: site: is the output folder itself\n");
    QCOMPARE(read_file("site/index.html"), site.at("index.html"));
}

void TestBatchFolders::output_tree_never_writes_through_what_it_finds()
{
    InFolder here;
    make_tree("site", { { "a.html", "<p>\n  a</p>" }, { "b.png", "b" }, { "c.html", "<p>c</p>" } });
    // Old entries in the output: links back into the source, and the source file itself.
    make_tree("dist", { { "a.html", "-> ../site/a.html" }, { "b.png", "-> ../site/b.png" } });
    QVERIFY(::link("site/c.html", "dist/c.html") == 0);
    const Run run = batch({ "--safe", "-r", "-o", "dist", "site" }, all_off());
    QCOMPARE(shown(tree_of("site")),
        shown(Tree { { "a.html", "<p>\n  a</p>" }, { "b.png", "b" }, { "c.html", "<p>c</p>" } }));
    QCOMPARE(shown(tree_of("dist")),
        shown(Tree { { "a.html", "<p> a</p>" }, { "b.png", "b" }, { "c.html", "<p>c</p>" } }));
    QCOMPARE(QString::fromStdString(run.err), QString());
    QCOMPARE(run.status, 0);
    struct stat source {
    }, copy {};
    QVERIFY(::stat("site/c.html", &source) == 0 && ::stat("dist/c.html", &copy) == 0);
    QVERIFY(source.st_ino != copy.st_ino);
}

void TestBatchFolders::output_tree_keeps_modes_and_link_texts()
{
    InFolder here;
    const mode_t umask_before = ::umask(022);
    // Link texts about the sizes where a reader's buffer runs out, up to the longest there is.
    Tree site = { { "page.html", "<p>\n  a</p>" }, { "done.html", "<p>done</p>" },
        { "run.sh", "echo  hi\n" } };
    for (const std::size_t length : { 1, 255, 256, 257, 511, 512, 1000, 4095 })
        site["link" + std::to_string(length)] = "-> " + std::string(length, 'x');
    make_tree("site", site);
    const std::map<std::string, mode_t> modes
        = { { "page.html", 0640 }, { "done.html", 0604 }, { "run.sh", 0750 } };
    for (const auto &[name, mode] : modes)
        QVERIFY(::chmod(("site/" + name).c_str(), mode) == 0);
    const Run run = batch({ "--safe", "-r", "-o", "dist", "site" }, all_off());
    ::umask(umask_before);
    QCOMPARE(QString::fromStdString(run.err), QString());
    QCOMPARE(run.status, 0);
    site["page.html"] = "<p> a</p>";
    QCOMPARE(shown(tree_of("dist")), shown(site));
    for (const auto &[name, mode] : modes) {
        struct stat st { };
        QVERIFY(::stat(("dist/" + name).c_str(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode);
    }
}

void TestBatchFolders::output_tree_holds_no_half_file_after_a_failed_write()
{
    InFolder here;
    const Tree site = { { "a.html", "<p>\n  first</p>" }, { "b.html", "<p>\n  second page</p>" },
        { "c.html", "<p>\n  third page</p>" } };
    const Tree compacted = { { "a.html", "<p> first</p>" }, { "b.html", "<p> second page</p>" },
        { "c.html", "<p> third page</p>" } };
    make_tree("site", site);
    for (const std::size_t budget : { 0, 5, 13, 20 }) {
        const std::string out = "dist" + std::to_string(budget);
        Run run;
        {
            common::testing::FaultedWrites faults(budget, ENOSPC);
            run = batch({ "--safe", "-r", "-j1", "-o", out, "site" }, all_off());
        }
        QCOMPARE(run.status, 1);
        QVERIFY2(QString::fromStdString(run.err).contains(common::testing::reason_of(ENOSPC)),
            run.err.c_str());
        for (const auto &[name, bytes] : tree_of(out))
            QCOMPARE(shown(bytes), shown(compacted.at(name)));
    }
}

void TestBatchFolders::output_tree_is_synced_before_the_run_ends()
{
    InFolder here;
    make_tree(
        "site", { { "a.html", "<p>\n  a</p>" }, { "b.png", "b" }, { "sub/c.html", "<p>c</p>" } });
    {
        common::testing::RecordedSyncs syncs;
        const Run run = batch({ "--safe", "-r", "-o", "dist", "site" }, all_off());
        QCOMPARE(run.status, 0);
        // Each file by itself, and then each folder that holds a new name, once its files are.
        const QStringList calls = syncs.calls(QDir::currentPath());
        const auto at = [&](const QString &call) {
            const qsizetype k = calls.indexOf(call);
            if (k < 0)
                qWarning("%s not made: %s", qPrintable(call), qPrintable(calls.join(", ")));
            return k;
        };
        const qsizetype dist = at("fsync dist");
        const qsizetype sub = at("fsync dist/sub");
        QVERIFY(dist >= 0 && sub >= 0);
        for (const QString name : { "dist/a.html", "dist/b.png" })
            QVERIFY(at("fdatasync " + name) >= 0 && at("fdatasync " + name) < dist);
        QVERIFY(at("fdatasync dist/sub/c.html") >= 0 && at("fdatasync dist/sub/c.html") < sub);
    }
    // A disk that reports a lost write only at the sync, of the files or only of a folder's
    // names: the run fails and says why.
    for (const auto failing : { std::optional<common::posix::syncs::Call>(),
             std::optional(common::posix::syncs::Call::fsync) }) {
        const Run run = [&] {
            common::testing::RecordedSyncs syncs(EIO, failing);
            return batch({ "--safe", "-r", "-o", "out", "site" }, all_off());
        }();
        QCOMPARE(run.status, 1);
        QVERIFY2(QString::fromStdString(run.err).contains(common::testing::reason_of(EIO)),
            run.err.c_str());
        QVERIFY2(!failing || run.err.find("out: ") != std::string::npos, run.err.c_str());
        std::filesystem::remove_all("out");
    }
}

void TestBatchFolders::a_folder_that_cannot_be_read_is_named()
{
    if (::geteuid() == 0)
        QSKIP("the superuser reads every folder");
    InFolder here;
    make_tree("site", { { "a.html", "<p>\n  a</p>" }, { "locked/b.html", "<p>\n  b</p>" } });
    QVERIFY(::chmod("site/locked", 0) == 0);
    const Run run = batch({ "--safe", "-r", "-q", "site" }, all_off());
    ::chmod("site/locked", 0755);
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromStdString(run.err), "slimtag: site/locked: Permission denied\n");
    QCOMPARE(read_file("site/a.html"), std::string("<p> a</p>"));
}

void TestBatchFolders::folder_in_place()
{
    InFolder here;
    make_tree("site", site);
    write_file("outside.html", "<p>\n  out</p>");
    // A page left as it was is not written again: its time stays, for make and rsync.
    const std::string left = "site/about/caf\xc3\xa9.html";
    const struct timespec old_times[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    QVERIFY(::utimensat(AT_FDCWD, left.c_str(), old_times, 0) == 0);
    const Run run = batch({ "--safe", "-r", "site/" }, all_off());
    QCOMPARE(QString::fromStdString(run.err), QString());
    QCOMPARE(run.status, 0);
    // Pages only; links are not followed, hidden folders and other files stay as they were.
    Tree expected = site_compacted;
    expected[".git"] = "/";
    expected[".git/hook.html"] = site.at(".git/hook.html");
    QCOMPARE(shown(tree_of("site")), shown(expected));
    QCOMPARE(read_file("outside.html"), std::string("<p>\n  out</p>"));
    QCOMPARE(
        QString::fromStdString(run.out), "5 files, 106 B -> 98 B, saved 7.5%, 1 left as it was\n");
    struct stat st { };
    QVERIFY(::stat(left.c_str(), &st) == 0);
    QCOMPARE(st.st_mtim.tv_sec, old_times[1].tv_sec);
}

void TestBatchFolders::one_file_under_two_names_is_compacted_once()
{
    InFolder here;
    // Numbered lines, so that a page read while another worker writes into it shows as lines
    // lost or repeated; large enough that one worker is still reading when another writes.
    std::string page;
    for (int line = 0; line < 200000; ++line)
        page += "<p>line " + std::to_string(line) + "   of    many</p>\n";
    make_tree("site", { { "a.html", page }, { "alone.html", page } });
    for (const char *name : { "site/b.html", "site/c.html", "site/d.html" })
        QVERIFY(::link("site/a.html", name) == 0);
    const Run run = batch({ "-j", "4", "-r", "site" }, all_on());
    QCOMPARE(QString::fromStdString(run.err),
        "slimtag: site/b.html: is the same file as site/a.html, which is compacted under that "
        "name\n"
        "slimtag: site/c.html: is the same file as site/a.html, which is compacted under that "
        "name\n"
        "slimtag: site/d.html: is the same file as site/a.html, which is compacted under that "
        "name\n");
    QCOMPARE(run.status, 1);
    // Compacted once, as the same page under a name of its own.
    const std::string compacted = read_file("site/alone.html");
    QVERIFY(compacted.size() < page.size());
    QVERIFY(read_file("site/d.html") == compacted);
    QCOMPARE(QString::fromStdString(run.out).section(',', 0, 0), "2 files");

    // A FILE named twice, or through a symbolic link, likewise.
    write_file("e.html", "<p>e  f</p>");
    fs::create_symlink("e.html", "link.html");
    const Run named = batch({ "-j", "2", "--", "e.html", "link.html", "e.html" }, all_on());
    QCOMPARE(QString::fromStdString(named.err),
        "slimtag: link.html: is the same file as e.html, which is compacted under that name\n"
        "slimtag: e.html: is the same file as e.html, which is compacted under that name\n");
    QCOMPARE(read_file("e.html"), std::string("<p>e f</p>\r\n"));
}

void TestBatchFolders::check_lists_what_would_change()
{
    InFolder here;
    make_tree("site", site);
    write_file("same-length.html", "<p>a\nb</p>");
    write_file("bom-done.html", "\xEF\xBB\xBF<p>a</p>");
    write_file("bom-spaced.html", "\xEF\xBB\xBF<p>  a</p>");
    write_file("fixed-point.html", "<p>a b</p> \r\n");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string input = {};
        std::string err = {};
    };
    const Case cases[] = {
        { .arguments = { "--safe", "--check", "-r", "site" },
            .status = 1,
            .out = "site/about/style.css\nsite/about/team.HTM\nsite/index.html\n"
                   "5 files, 106 B -> 98 B, saved 7.5%, 1 left as it was, 3 would change\n" },
        { .arguments = { "--safe", "--check", "-q", "-r", "site" }, .status = 1, .out = "" },
        { .arguments = { "--safe", "--check", "site/about/done.html" }, .status = 0, .out = "" },
        // A line break that becomes a space changes the page, though not its length.
        { .arguments = { "--safe", "--check", "same-length.html" },
            .status = 1,
            .out = "same-length.html\n" },
        { .arguments = { "--safe", "--check", "-v", "site/about/done.html", "site/index.html" },
            .status = 1,
            .out = "site/about/done.html: 12 bytes, compacted already\n"
                   "site/index.html: 29 -> 25 bytes, would change\n"
                   "2 files, 41 B -> 37 B, saved 9.8%, 1 would change\n" },
        // The default pass: the line end it appends makes the result longer than a page
        // compacted already, unless that page's own last line end becomes the space it ends with.
        { .arguments = { "--check", "site/about/done.html" },
            .status = 1,
            .out = "site/about/done.html\n" },
        { .arguments
            = { "--check", "--line-breaks=space", "--pair-spaces=yes", "fixed-point.html" },
            .status = 0,
            .out = "" },
        // A byte order mark is part of the page, never a change of its own.
        { .arguments = { "--safe", "--check", "bom-done.html" }, .status = 0, .out = "" },
        { .arguments = { "--safe", "--check", "bom-spaced.html" },
            .status = 1,
            .out = "bom-spaced.html\n" },
        // Standard input is checked as a file named "-", its text never echoed: the report
        // goes where it goes whenever a stream is read.
        { .arguments = { "--safe", "--check", "-" },
            .status = 1,
            .out = "",
            .input = "<p>\n  a</p>",
            .err = "-\n" },
        { .arguments = { "--safe", "--check", "-" },
            .status = 0,
            .out = "",
            .input = "\xEF\xBB\xBF<p>a</p>" },
        { .arguments = { "--safe", "--check", "-v", "-" },
            .status = 2,
            .out = "",
            .input = std::string("\xFF\xFE<\0p\0>\0", 8),
            .err = "slimtag: -: UTF-16 text, not 8-bit text; left as it is\n"
                   "0 files, 0 B -> 0 B, saved 0.0%, 1 failed\n" },
    };
    for (const Case &c : cases) {
        const Run run = batch(c.arguments, all_off(), c.input);
        QCOMPARE(QString::fromStdString(run.out), QString::fromStdString(c.out));
        QCOMPARE(run.status, c.status);
        QCOMPARE(QString::fromStdString(run.err), QString::fromStdString(c.err));
        QCOMPARE(shown(tree_of("site")), shown(with_folders(site)));
    }
    // Once compacted, the check passes.
    QCOMPARE(batch({ "--safe", "-r", "-q", "site" }, all_off()).status, 0);
    const Run run = batch({ "--safe", "--check", "-r", "site" }, all_off());
    QCOMPARE(run.status, 0);
    QCOMPARE(
        QString::fromStdString(run.out), "5 files, 98 B -> 98 B, saved 0.0%, 1 left as it was\n");
}

void TestBatchFolders::check_and_folder_runs_name_their_trouble()
{
    InFolder here;
    make_tree("site", { { "a.html", "<p>a</p>" }, { "b/c.html", "<p>c  d</p>" } });
    QCOMPARE(::mkfifo("site/b/pipe.html", 0600), 0);
    QCOMPARE(::mkfifo("site/other", 0600), 0);
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err = {};
    };
    const Case cases[] = {
        // As diff and cmp answer: 1 for a change, 2 for trouble, whatever else changes.
        { .arguments = { "--safe", "--check", "site/a.html" }, .status = 0, .out = "" },
        { .arguments = { "--safe", "--check", "site/b/c.html" },
            .status = 1,
            .out = "site/b/c.html\n" },
        { .arguments = { "--safe", "--check", "site/b/c.html", "site/none.html" },
            .status = 2,
            .out = "site/b/c.html\n1 file, 11 B -> 10 B, saved 9.1%, 1 would change, 1 failed\n",
            .err = "slimtag: site/none.html: No such file or directory\n" },
        { .arguments = { "--safe", "--check", "site/b/pipe.html" },
            .status = 2,
            .out = "",
            .err = "slimtag: site/b/pipe.html: is a FIFO, not a regular file\n" },
        // A FIFO among the pages of a tree is named and counted; only a page's name counts in
        // place, every name with -o, which copies everything else.
        { .arguments = { "--safe", "--check", "-r", "-q", "site" }, .status = 2, .out = "" },
        { .arguments = { "--safe", "-r", "-o", "dist", "site" },
            .status = 0,
            .out = "site/b/pipe.html: not copied: not a regular file\n"
                   "site/other: not copied: not a regular file\n"
                   "2 files, 19 B -> 18 B, saved 5.3%, 2 skipped (not a regular file)\n" },
        { .arguments = { "--safe", "-r", "-v", "site" },
            .status = 0,
            .out = "site/a.html: 8 -> 8 bytes, saved 0.0%\n"
                   "site/b/c.html: 11 -> 10 bytes, saved 9.1%\n"
                   "site/b/pipe.html: skipped: not a regular file\n"
                   "2 files, 19 B -> 18 B, saved 5.3%, 1 skipped (not a regular file)\n" },
    };
    for (const Case &c : cases) {
        const Run run = batch(c.arguments, all_off());
        QCOMPARE(QString::fromStdString(run.out), QString::fromStdString(c.out));
        QCOMPARE(QString::fromStdString(run.err), QString::fromStdString(c.err));
        QCOMPARE(run.status, c.status);
    }
    QVERIFY(!fs::exists(fs::symlink_status("dist/b/pipe.html")));
    QVERIFY(fs::exists("dist/b/c.html"));

    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    // A folder that cannot be read counts as a failure in the total.
    QVERIFY(QDir().mkdir("site/locked"));
    QVERIFY(::chmod("site/locked", 0) == 0);
    const Run run = batch({ "--safe", "--check", "-r", "-q", "site" }, all_off());
    ::chmod("site/locked", 0755);
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromStdString(run.err), "slimtag: site/locked: Permission denied\n");
    const Run total = batch({ "-r", "site" }, all_off());
    QVERIFY(QString::fromStdString(total.out).endsWith(", 1 skipped (not a regular file)\n"));
}

void TestBatchFolders::linked_sheets_count_in_folder_runs()
{
    InFolder here;
    make_tree("site",
        { { "css/code.css", ".line { white-space: pre-wrap }\n" },
            { "a/listing.html",
                "<link rel=stylesheet href=../css/code.css><div class=line>  1  x</div>  y  z" },
            { "b.html", "<link rel=stylesheet href=gone.css><p>a  b</p>" } });
    Run run = batch({ "--safe", "-r", "-v", "-o", "dist", "site" }, all_off());
    QCOMPARE(QString::fromStdString(run.err), QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(read_file("dist/a/listing.html"),
        std::string("<link rel=stylesheet href=../css/code.css><div class=line>  1  x</div> y z"));
    QCOMPARE(
        read_file("dist/b.html"), std::string("<link rel=stylesheet href=gone.css><p>a  b</p>"));
    QVERIFY2(run.out.find("site/b.html: 46 -> 46 bytes, saved 0.0%; a style sheet could not be "
                          "read (site/gone.css: No such file or directory); white space in text "
                          "kept\n")
            != std::string::npos,
        run.out.c_str());
    // The same page named alone, and in place.
    run = batch({ "--safe", "-v", "site/a/listing.html" }, all_off());
    QCOMPARE(run.status, 0);
    QCOMPARE(read_file("site/a/listing.html"), read_file("dist/a/listing.html"));
}

void TestBatchFolders::verbose_lines_follow_the_files_order()
{
    InFolder here;
    Tree many;
    for (int k = 0; k < 40; ++k)
        many["site/p" + std::to_string(k) + ".html"] = "<p>\n" + std::string(k, ' ') + "x</p>";
    many["site/p7.html"] = "\xff";
    many["site/p8.html"] = std::string("\xff\xfe<\0p\0>\0\n\0 \0 \0", 14);
    make_tree(".", many);
    QVERIFY(::chmod("site/p3.html", 0) == 0);
    const bool root = ::geteuid() == 0; // reads what it likes
    std::string first_out;
    for (const std::string jobs : { "-j1", "-j7", "--jobs=40" }) {
        const Run run
            = batch({ "--safe", "-v", jobs, "-r", "-o", "out" + jobs, "site" }, all_off());
        if (first_out.empty())
            first_out = run.out;
        QCOMPARE(QString::fromStdString(run.out), QString::fromStdString(first_out));
        QCOMPARE(run.status, root ? 0 : 1);
        QCOMPARE(QString::fromStdString(run.err),
            root ? QString() : QString("slimtag: site/p3.html: Permission denied\n"));
    }
    // In the order of the names, bytes compared.
    QVERIFY(first_out.starts_with("site/p0.html: 9 -> 9 bytes, saved 0.0%\n"
                                  "site/p1.html: 10 -> 9 bytes, saved 10.0%\n"
                                  "site/p10.html: 19 -> 9 bytes, saved 52.6%\n"));
    // Left as they were, with the reason: a guessed encoding, and UTF-16 (no line end added).
    QVERIFY(first_out.find("site/p7.html: 1 byte, no declared encoding and bytes beyond ASCII; "
                           "left as it is\n")
        != std::string::npos);
    QVERIFY(first_out.find("site/p8.html: 14 bytes, UTF-16 text, not 8-bit text; left as it is\n")
        != std::string::npos);
    QCOMPARE(read_file("out-j1/p8.html"), many.at("site/p8.html"));
    QVERIFY(first_out.ends_with(root
            ? "40 files, 1.1 KB -> 357 B, saved 68.2%, 2 left as they were\n"
            : "39 files, 1.1 KB -> 348 B, saved 68.6%, 2 left as they were, 1 failed\n"));
}

void TestBatchFolders::several_files_into_a_folder()
{
    InFolder here;
    make_tree(".", { { "a/x.html", "x  y" }, { "b/x.html", "z" }, { "c.html", "c  d" } });
    // Each FILE goes in by its name; a second FILE of the same name is refused, and a missing
    // FILE fails alone.
    const Run run
        = batch({ "-o", "out", "--", "a/x.html", "missing.html", "c.html", "b/x.html" }, all_on());
    QCOMPARE(QString::fromStdString(run.err),
        "slimtag: missing.html: No such file or directory\n"
        "slimtag: b/x.html: another file is written to out/x.html already\n");
    QCOMPARE(run.status, 1);
    QCOMPARE(
        shown(tree_of("out")), shown(Tree { { "x.html", "x y\r\n" }, { "c.html", "c d\r\n" } }));
    QCOMPARE(QString::fromStdString(run.out), "2 files, 8 B -> 10 B, grew 25.0%, 2 failed\n");

    // A FILE whose place in OUT is the FILE itself stays as it was.
    const Run onto_itself = batch({ "-o", ".", "c.html" }, all_on());
    QCOMPARE(QString::fromStdString(onto_itself.err),
        "slimtag: ./c.html: the output would replace this very file\n");
    QCOMPARE(onto_itself.status, 1);
    QCOMPARE(read_file("c.html"), std::string("c  d"));

    // One FILE and an OUT that ends with "/": a folder, made for it.
    const Run into_new = batch({ "-q", "-o", "one/", "c.html" }, all_on());
    QCOMPARE(QString::fromStdString(into_new.err), QString());
    QCOMPARE(into_new.status, 0);
    QCOMPARE(shown(tree_of("one")), shown(Tree { { "c.html", "c d\r\n" } }));
}

QTEST_APPLESS_MAIN(TestBatchFolders)
#include "test_batch_folders.moc"
