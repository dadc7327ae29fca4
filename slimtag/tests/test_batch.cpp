// SPDX-License-Identifier: MIT
// The batch command line: which command lines it takes, what it writes, what it reports, and
// the real program run that way without any display.
#include "slimtag/batch.h"

#include "common/testing/file_faults.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace slimtag;

namespace {

std::string read_file(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll().toStdString();
}

void write_file(const QString &path, const std::string &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

QString shown(const std::string &text)
{
    return QString::fromStdString(text).replace("\r", "\\r").replace("\n", "\\n");
}

Options all_on() { return Options {}; }

Options all_off() { return Options { false, false, false, false }; }

struct Run {
    int status;
    std::string out;
    std::string err;
};

// Standard input and output as memory files, as a real program would have them.
Run batch(
    const std::vector<std::string> &arguments, const Options &stored, const std::string &input = {})
{
    const int in = ::memfd_create("in", MFD_CLOEXEC);
    const int out = ::memfd_create("out", MFD_CLOEXEC);
    if (in < 0 || out < 0 || ::write(in, input.data(), input.size()) != ssize_t(input.size())
        || ::lseek(in, 0, SEEK_SET) != 0)
        qFatal("no memory files");
    std::ostringstream err;
    const int status = run_batch(arguments, stored, in, out, err);
    std::string written(static_cast<std::size_t>(::lseek(out, 0, SEEK_END)), '\0');
    if (::pread(out, written.data(), written.size(), 0) != ssize_t(written.size()))
        qFatal("memory file unreadable");
    ::close(in);
    ::close(out);
    return { status, written, err.str() };
}

namespace fs = std::filesystem;

// A tree as files: path -> bytes, a link as "-> its text", a folder as "/".
using Tree = std::map<std::string, std::string>;

void make_tree(const fs::path &root, const Tree &tree)
{
    for (const auto &[place, bytes] : tree) {
        const fs::path path = root / place;
        fs::create_directories(path.parent_path());
        if (bytes == "/")
            fs::create_directories(path);
        else if (bytes.starts_with("-> "))
            fs::create_symlink(bytes.substr(3), path);
        else
            write_file(QString::fromStdString(path.string()), bytes);
    }
}

Tree tree_of(const fs::path &root)
{
    Tree tree;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        const std::string place = entry.path().lexically_relative(root).string();
        if (entry.is_symlink())
            tree[place] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            tree[place] = "/";
        else
            tree[place] = read_file(QString::fromStdString(entry.path().string()));
    }
    return tree;
}

QString shown(const Tree &tree)
{
    QString text;
    for (const auto &[place, bytes] : tree)
        text += QString::fromStdString(place) + " = " + shown(bytes) + "\n";
    return text;
}

// `tree` with the folders that hold its files, as tree_of lists them.
Tree with_folders(Tree tree)
{
    for (const auto &entry : Tree(tree))
        for (fs::path folder = fs::path(entry.first).parent_path(); !folder.empty();
             folder = folder.parent_path())
            tree.try_emplace(folder.string(), 1, '/');
    return tree;
}

// A small site: pages to compact, a page already compact, a page whose encoding is guessed,
// a picture, a hidden folder, a link inside the tree and one out of it.
const Tree site = {
    { "index.html", "<p>\n  a  b\n</p> <div>c</div>\n" },
    { "about/team.HTM", "<ul>\n <li>x</li>\n</ul>\n" },
    { "about/style.css", "a  {\n  b: 'x  y' }\n" },
    { "about/done.html", "<p>done</p>\n" },
    { "about/caf\xc3\xa9.html", "<p>caf\xc3\xa9   au lait</p>\n" },
    { "logo.png", std::string("\x89PNG\r\n  \0  ", 12) },
    { ".git/hook.html", "<p>\n  kept</p>" },
    { "home.html", "-> index.html" },
    { "away.html", "-> ../outside.html" },
    { "empty", "/" },
};
const Tree site_compacted = {
    { "index.html", "<p> a b </p><div>c</div>\n" },
    { "about", "/" },
    // List items may be inline: the line breaks beside them stay.
    { "about/team.HTM", "<ul>\n<li>x</li>\n</ul>\n" },
    { "about/style.css", "a { b: 'x  y' }\n" },
    { "about/done.html", "<p>done</p>\n" },
    { "about/caf\xc3\xa9.html", "<p>caf\xc3\xa9   au lait</p>\n" },
    { "logo.png", std::string("\x89PNG\r\n  \0  ", 12) },
    { "home.html", "-> index.html" },
    { "away.html", "-> ../outside.html" },
    { "empty", "/" },
};

// Runs a test inside a new empty folder, so that paths and the report lines are short.
class InFolder {
public:
    InFolder()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
    }
    ~InFolder() { QDir::setCurrent(previous); }
    InFolder(const InFolder &) = delete;
    InFolder &operator=(const InFolder &) = delete;

private:
    QTemporaryDir folder;
    QString previous;
};

const std::string page = "<p>\r\n    a  b\r\n</p> <i>c</i>";
const std::string page_compacted = "<p> a b </p><i>c</i>\r\n";

}

Q_DECLARE_METATYPE(std::vector<std::string>)

class TestBatch : public QObject {
    Q_OBJECT
private slots:
    void recognises_batch_command_lines_data();
    void recognises_batch_command_lines();
    void a_file_named_like_an_option_keeps_the_window_run();

    void compacts_files_in_place();
    void writes_output_file();
    void standard_input_to_standard_output();
    void options_override_stored_ones_data();
    void options_override_stored_ones();
    void failures_report_and_leave_files();
    void usage_errors_data();
    void usage_errors();
    void help_and_version();
    void messages_stay_one_line_and_name_the_reason();
    void safe_runs();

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

    void real_program_runs_without_display();
};

void TestBatch::recognises_batch_command_lines_data()
{
    QTest::addColumn<std::vector<std::string>>("arguments");
    QTest::addColumn<bool>("batch");
    using v = std::vector<std::string>;
    QTest::newRow("no arguments: the window") << v {} << false;
    QTest::newRow("a file name: the window's run") << v { "page.html" } << false;
    QTest::newRow("-- and files") << v { "--", "a.html", "b.html" } << true;
    QTest::newRow("- for standard input") << v { "-" } << true;
    QTest::newRow("an option first") << v { "--pair-spaces=no", "a.html" } << true;
    QTest::newRow("--help") << v { "--help" } << true;
    QTest::newRow("a space before the dash") << v { " -x" } << false;
    QTest::newRow("an option later only") << v { "a.html", "-o", "b.html" } << false;
}

void TestBatch::recognises_batch_command_lines()
{
    QFETCH(std::vector<std::string>, arguments);
    QFETCH(bool, batch);
    QTemporaryDir dir; // an empty folder, so that no argument names a file
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const bool got = is_batch_command_line(arguments);
    QDir::setCurrent(previous);
    QCOMPARE(got, batch);
}

void TestBatch::a_file_named_like_an_option_keeps_the_window_run()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    write_file("--help", "x");
    write_file("-my page.html", "x");
    // The whole command-line text is what names the file.
    const bool help = is_batch_command_line({ "--help" });
    const bool joined = is_batch_command_line({ "-my", "page.html" });
    const bool other = is_batch_command_line({ "-my", "other.html" });
    QDir::setCurrent(previous);
    QVERIFY(!help);
    QVERIFY(!joined);
    QVERIFY(other);
}

void TestBatch::compacts_files_in_place()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.html"), b = dir.filePath("-b.html");
    write_file(a, page);
    write_file(b, "x  y");
    const Run run = batch({ "--", a.toStdString(), b.toStdString() }, all_on());
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromStdString(run.err), QString());
    // Several files: a total line.
    QCOMPARE(QString::fromStdString(run.out), "2 files, 32 B -> 27 B, saved 15.6%\n");
    QCOMPARE(shown(read_file(a)), shown(page_compacted));
    QCOMPARE(shown(read_file(b)), shown("x y\r\n"));
}

void TestBatch::writes_output_file()
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.html"), out = dir.filePath("out.html");
    write_file(in, page);
    // Options may follow the file.
    Run run = batch({ in.toStdString(), "-o", out.toStdString() }, all_on());
    QCOMPARE(run.status, 0);
    QCOMPARE(shown(read_file(in)), shown(page));
    QCOMPARE(shown(read_file(out)), shown(page_compacted));
    // "-o -" is standard output; "-" with -o reads standard input into the file.
    run = batch({ "-o", "-", in.toStdString() }, all_on());
    QCOMPARE(run.status, 0);
    QCOMPARE(shown(run.out), shown(page_compacted));
    run = batch({ "-", "-o", out.toStdString() }, all_on(), "q  r");
    QCOMPARE(run.status, 0);
    QCOMPARE(shown(read_file(out)), shown("q r\r\n"));
}

void TestBatch::standard_input_to_standard_output()
{
    // "-", or options without a FILE, as filters work.
    for (const auto &arguments :
        { std::vector<std::string> { "-" }, std::vector<std::string> { "--pair-spaces=yes" },
            std::vector<std::string> { "-v" } }) {
        const Run run = batch(arguments, all_on(), page);
        QCOMPARE(run.status, 0);
        QCOMPARE(shown(run.out), shown(page_compacted));
        // The verbose line goes to standard error, since standard output carries the page.
        QCOMPARE(QString::fromStdString(run.err),
            arguments.front() == "-v"
                ? "-: 28 -> 22 bytes, saved 21.4%\n1 file, 28 B -> 22 B, saved 21.4%\n"
                : "");
    }
}

void TestBatch::options_override_stored_ones_data()
{
    QTest::addColumn<std::vector<std::string>>("arguments");
    QTest::addColumn<bool>("stored_on");
    QTest::addColumn<std::string>("expected");
    using v = std::vector<std::string>;
    // The input is "a  \r\n>  <" followed by CR LF from the batch run itself.
    QTest::newRow("stored options alone") << v { "-" } << true << std::string("a ><");
    QTest::newRow("stored options off") << v { "-" } << false << std::string("a  \r\n>  <");
    QTest::newRow("--line-breaks=keep")
        << v { "--line-breaks=keep", "-" } << true << std::string("a \r\n><");
    QTest::newRow("--line-breaks=none")
        << v { "--line-breaks=none", "-" } << false << std::string("a  >  <");
    QTest::newRow("--line-breaks space, value apart")
        << v { "--line-breaks", "space", "-" } << false << std::string("a   >  <");
    QTest::newRow("--pair-spaces=no")
        << v { "--pair-spaces=no", "-" } << true << std::string("a   >  <");
    QTest::newRow("--pair-spaces=yes")
        << v { "--pair-spaces=yes", "-" } << false << std::string("a \r\n> <");
    QTest::newRow("--tag-spaces=no")
        << v { "--tag-spaces=no", "-" } << true << std::string("a > <");
    QTest::newRow("--tag-spaces=yes with pair spaces")
        << v { "--tag-spaces=yes", "--pair-spaces=yes", "-" } << false << std::string("a \r\n><");
}

void TestBatch::options_override_stored_ones()
{
    QFETCH(std::vector<std::string>, arguments);
    QFETCH(bool, stored_on);
    QFETCH(std::string, expected);
    const Run run = batch(arguments, stored_on ? all_on() : all_off(), "a  \r\n>  <");
    QCOMPARE(QString::fromStdString(run.err), QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(shown(run.out), shown(expected + "\r\n"));
}

void TestBatch::failures_report_and_leave_files()
{
    QTemporaryDir dir;
    const std::string good1 = dir.filePath("1.html").toStdString();
    const std::string missing = dir.filePath("missing.html").toStdString();
    const std::string good2 = dir.filePath("2.html").toStdString();
    write_file(dir.filePath("1.html"), "a  b");
    write_file(dir.filePath("2.html"), "c  d");

    // Several files, one failing: the others are written, the status says it.
    Run run = batch({ "--", good1, missing, good2 }, all_on());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromStdString(run.err),
        QString::fromStdString("slimtag: " + missing + ": No such file or directory\n"));
    QCOMPARE(shown(read_file(dir.filePath("1.html"))), shown("a b\r\n"));
    QCOMPARE(shown(read_file(dir.filePath("2.html"))), shown("c d\r\n"));

    // An input that cannot be read: a folder.
    run = batch({ "--", dir.path().toStdString() }, all_on());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromStdString(run.err),
        QString::fromStdString("slimtag: " + dir.path().toStdString() + ": Is a directory\n"));

    // An output folder that cannot be written: the input stays as it was.
    write_file(dir.filePath("1.html"), "a  b");
    const std::string beneath_a_file = good2 + "/out.html";
    run = batch({ good1, "-o", beneath_a_file }, all_on());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromStdString(run.err),
        QString::fromStdString("slimtag: " + beneath_a_file + ": Not a directory\n"));
    QCOMPARE(shown(read_file(dir.filePath("1.html"))), shown("a  b"));

    // A FIFO is refused at once, in both modes, instead of waiting for a writer.
    const std::string fifo = dir.filePath("pipe.html").toStdString();
    QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
    for (const std::vector<std::string> &arguments :
        { std::vector<std::string> { "--", fifo }, { "--safe", "--", fifo } }) {
        run = batch(arguments, all_on());
        QCOMPARE(run.status, 1);
        QCOMPARE(QString::fromStdString(run.err),
            QString::fromStdString("slimtag: " + fifo + ": is a FIFO, not a regular file\n"));
    }

    // UTF-16 and UTF-32 are left as they are, in both modes, and named: a byte pass would
    // corrupt them. From standard input the text goes on unchanged.
    const std::string wide = std::string("\xFF\xFE<\0p\0>\0 \0 \0x\0", 14);
    const std::string page = dir.filePath("wide.html").toStdString();
    for (const std::vector<std::string> &arguments :
        { std::vector<std::string> { "--", page }, { "--safe", "--", page } }) {
        write_file(QString::fromStdString(page), wide);
        run = batch(arguments, all_on());
        QCOMPARE(run.status, 1);
        QCOMPARE(QString::fromStdString(run.err),
            QString::fromStdString(
                "slimtag: " + page + ": UTF-16 text, not 8-bit text; left as it is\n"));
        QCOMPARE(shown(read_file(QString::fromStdString(page))), shown(wide));
    }
    run = batch({ "--safe" }, all_on(), wide);
    QCOMPARE(run.status, 1);
    QCOMPARE(shown(run.out), shown(wide));

    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    QVERIFY(::chmod(locked.toStdString().c_str(), 0555) == 0);
    const std::string into_locked = (locked + "/out.html").toStdString();
    run = batch({ good1, "-o", into_locked }, all_on());
    ::chmod(locked.toStdString().c_str(), 0755);
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromStdString(run.err),
        QString::fromStdString("slimtag: " + into_locked + ": Permission denied\n"));
    QCOMPARE(shown(read_file(dir.filePath("1.html"))), shown("a  b"));
    QVERIFY(!QFile::exists(locked + "/out.html"));
}

void TestBatch::usage_errors_data()
{
    QTest::addColumn<std::vector<std::string>>("arguments");
    QTest::addColumn<QString>("message");
    using v = std::vector<std::string>;
    QTest::newRow("unknown option") << v { "--bogus", "FILE" } << "unknown option '--bogus'";
    QTest::newRow("bad value") << v { "--pair-spaces=maybe", "FILE" }
                               << "invalid value 'maybe' for --pair-spaces";
    QTest::newRow("value missing")
        << v { "FILE", "--tag-spaces" } << "option --tag-spaces needs a value";
    QTest::newRow("-o - with two files")
        << v { "-o", "-", "FILE", "FILE" } << "option -o - takes exactly one FILE and no -r";
    QTest::newRow("-o - with -r") << v { "-r", "-o-", "FILE" }
                                  << "option -o - takes exactly one FILE and no -r";
    QTest::newRow("standard input into a folder") << v { "-o", "FILE_FOLDER/",
        "-" } << "standard input (-) cannot go into the folder FILE_FOLDER/";
    QTest::newRow("-a without -r") << v { "-a", "FILE" } << "option -a needs -r";
    QTest::newRow("--check with -o")
        << v { "--check", "-o", "x", "FILE" } << "option --check cannot be combined with -o";
    QTest::newRow("-j 0") << v { "-j", "0", "FILE" } << "invalid value '0' for -j";
    QTest::newRow("--jobs=x") << v { "--jobs=x", "FILE" } << "invalid value 'x' for --jobs";
    QTest::newRow("-j at the end") << v { "FILE", "-rj" } << "option -j needs a number";
    QTest::newRow("an unknown letter among known ones")
        << v { "-rvx", "FILE" } << "unknown option '-x'";
    QTest::newRow("-o twice") << v { "-o", "x", "-o", "y", "FILE" } << "option -o given twice";
    QTest::newRow("-o without its file") << v { "FILE", "-o" } << "option -o needs a file name";
    QTest::newRow("--safe with an option") << v { "--safe", "--pair-spaces=no", "FILE" }
                                           << "option --safe cannot be combined with --pair-spaces";
    QTest::newRow("an option with --safe after the file") << v { "--tag-spaces", "yes", "FILE",
        "--safe" } << "option --safe cannot be combined with --tag-spaces";
    QTest::newRow("--css without --safe") << v { "--css", "-" } << "option --css needs --safe";
}

void TestBatch::usage_errors()
{
    QFETCH(std::vector<std::string>, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath("page.html");
    write_file(file, "a  b");
    for (std::string &argument : arguments) {
        if (argument == "FILE")
            argument = file.toStdString();
        else if (argument.starts_with("FILE_FOLDER"))
            argument.replace(0, 11, dir.filePath("out").toStdString());
    }
    message.replace("FILE_FOLDER", dir.filePath("out"));
    const Run run = batch(arguments, all_on());
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromStdString(run.err),
        "slimtag: " + message + "\nTry 'slimtag --help' for more information.\n");
    QCOMPARE(shown(read_file(file)), shown("a  b")); // nothing is written
    QVERIFY(!QFile::exists(dir.filePath("out")));
}

void TestBatch::help_and_version()
{
    Run run = batch({ "--help" }, all_on());
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.starts_with("Usage: slimtag [options] [--] [FILE...]\n"));
    for (const char *option : { "-o OUT", "--line-breaks=space|none|keep", "--pair-spaces=yes|no",
             "--tag-spaces=yes|no", "--version" })
        QVERIFY2(run.out.find(option) != std::string::npos, option);
    run = batch({ "--version" }, all_on());
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromStdString(run.out), QString("slimtag 1.0.0\n"));
}

void TestBatch::safe_runs()
{
    QTemporaryDir dir;
    // Stored options are ignored, nothing is appended; files by their names, -o and several
    // files work as without --safe.
    write_file(dir.filePath("a.html"), "<p>a\n  b</p> <p>c</p>");
    write_file(dir.filePath("b.css"), "a  {\n  b: 'x  y' }\n");
    Run run = batch({ "--safe", "--", dir.filePath("a.html").toStdString(),
                        dir.filePath("b.css").toStdString() },
        all_off());
    QCOMPARE(run.status, 0);
    QCOMPARE(shown(read_file(dir.filePath("a.html"))), shown("<p>a b</p><p>c</p>"));
    QCOMPARE(shown(read_file(dir.filePath("b.css"))), shown("a { b: 'x  y' }\n"));

    write_file(dir.filePath("c.html"), "<b>x</b>\r\n<i>y</i>\r\n");
    run = batch({ "--safe", dir.filePath("c.html").toStdString(), "-o",
                    dir.filePath("out.html").toStdString() },
        all_on());
    QCOMPARE(run.status, 0);
    // The line break between two tags stays one, as written.
    QCOMPARE(shown(read_file(dir.filePath("out.html"))), shown("<b>x</b>\r\n<i>y</i>\r\n"));

    run = batch({ "--safe", "-" }, all_on(), "a  {\n'x  y'}");
    QCOMPARE(shown(run.out), shown("a { 'x y'}")); // HTML: quotes outside tags are text
    run = batch({ "--safe", "--css", "-" }, all_on(), "a  {\n'x  y'}");
    QCOMPARE(shown(run.out), shown("a { 'x  y'}"));
}

void TestBatch::folder_into_an_output_tree()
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

void TestBatch::output_tree_never_writes_through_what_it_finds()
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

void TestBatch::output_tree_keeps_modes_and_link_texts()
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

// A disk that fills during the run: the file it was writing goes, what was written before
// stays whole, and the run fails naming the reason.
void TestBatch::output_tree_holds_no_half_file_after_a_failed_write()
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

void TestBatch::output_tree_is_synced_before_the_run_ends()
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
    // A disk that reports a lost write only at the sync: the run fails and says why.
    common::testing::RecordedSyncs failing(EIO);
    const Run run = batch({ "--safe", "-r", "-o", "out", "site" }, all_off());
    QCOMPARE(run.status, 1);
    QVERIFY2(
        QString::fromStdString(run.err).contains(common::testing::reason_of(EIO)), run.err.c_str());
}

void TestBatch::a_folder_that_cannot_be_read_is_named()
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

void TestBatch::folder_in_place()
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

void TestBatch::one_file_under_two_names_is_compacted_once()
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

void TestBatch::check_lists_what_would_change()
{
    InFolder here;
    make_tree("site", site);
    write_file("same-length.html", "<p>a\nb</p>");
    write_file("bom-done.html", "\xEF\xBB\xBF<p>a</p>");
    write_file("bom-spaced.html", "\xEF\xBB\xBF<p>  a</p>");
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

void TestBatch::check_and_folder_runs_name_their_trouble()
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

// A page's linked sheet is read from beside the page in the source tree, and -v says where
// one could not be read, so that its text was left as it was.
void TestBatch::linked_sheets_count_in_folder_runs()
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

void TestBatch::verbose_lines_follow_the_files_order()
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

void TestBatch::several_files_into_a_folder()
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

void TestBatch::messages_stay_one_line_and_name_the_reason()
{
    QTemporaryDir dir;
    const std::string odd = dir.filePath("a\nb\tc\x1b[31m.html").toStdString();
    const std::string shown_odd = dir.filePath("a\\nb\\tc\\x1b[31m.html").toStdString();
    Run run = batch({ "--", odd }, all_on());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromStdString(run.err),
        QString::fromStdString("slimtag: " + shown_odd + ": No such file or directory\n"));

    // Standard output that cannot take the result says why.
    std::ostringstream err;
    const int in = ::memfd_create("in", MFD_CLOEXEC);
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    QVERIFY(in >= 0 && full >= 0);
    QVERIFY(::write(in, "a  b", 4) == 4 && ::lseek(in, 0, SEEK_SET) == 0);
    QCOMPARE(run_batch({ "-" }, all_on(), in, full, err), 1);
    QCOMPARE(QString::fromStdString(err.str()), "slimtag: -: No space left on device\n");
    // Nor can it take the report of a file compacted in place: the run fails, and says so.
    write_file(dir.filePath("page.html"), "<p>\n  a</p>");
    err.str("");
    QCOMPARE(
        run_batch({ "-v", dir.filePath("page.html").toStdString() }, all_off(), in, full, err), 1);
    QCOMPARE(QString::fromStdString(err.str()), "slimtag: -: No space left on device\n");
    ::close(in);
    ::close(full);
}

void TestBatch::real_program_runs_without_display()
{
    const QString program = qEnvironmentVariable("HANDTOOLS_BIN") + "/slimtag";
    if (!QFile::exists(program))
        QSKIP("bin/slimtag is not built");
    QTemporaryDir dir;
    // The window's stored options are the defaults: here pair spaces are kept.
    QVERIFY(QDir().mkpath(dir.filePath("config/handtools")));
    write_file(dir.filePath("config/handtools/Slimtag.ini"), "[Settings]\nRemove2Spaces=0\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(name);
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));

    auto run = [&](const QStringList &arguments, const QByteArray &input, QByteArray *out,
                   QByteArray *err) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(20000))
            return -1;
        *out = process.readAllStandardOutput();
        *err = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };

    QByteArray out, err;
    const QString file = dir.filePath("page.html");
    write_file(file, "<p>\r\n  a  b</p> <i>");
    QCOMPARE(run({ "--", file }, {}, &out, &err), 0);
    QCOMPARE(err, QByteArray());
    QCOMPARE(shown(read_file(file)), shown("<p>   a  b</p><i>\r\n"));

    QCOMPARE(run({ "--pair-spaces=yes", "-" }, "x  \r\n  y", &out, &err), 0);
    QCOMPARE(shown(out.toStdString()), shown("x y\r\n"));
    // Options alone filter standard input, with no display to open a window on.
    QCOMPARE(run({ "--safe" }, "a  \n b", &out, &err), 0);
    QCOMPARE(out, QByteArray("a b"));

    const QString missing = dir.filePath("missing.html");
    QCOMPARE(run({ "--", missing }, {}, &out, &err), 1);
    QCOMPARE(QString::fromUtf8(err), "slimtag: " + missing + ": No such file or directory\n");

    // Through a symbolic link from elsewhere, the window program is still found beside the
    // real file; alone, the front says what is missing and fails.
    QVERIFY(QFile::link(program, dir.filePath("linked-slimtag")));
    QVERIFY(QFile::exists(qEnvironmentVariable("HANDTOOLS_BIN") + "/slimtag-window"));
    QVERIFY(QFile::copy(program, dir.filePath("slimtag")));
    QFile::setPermissions(dir.filePath("slimtag"), QFile::ReadOwner | QFile::ExeOwner);
    QProcess alone;
    alone.setProcessEnvironment(environment);
    alone.start(dir.filePath("slimtag"), {});
    QVERIFY(alone.waitForFinished(20000));
    QCOMPARE(alone.exitStatus(), QProcess::NormalExit);
    QCOMPARE(alone.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(alone.readAllStandardError()),
        "slimtag: cannot start the window program " + dir.filePath("slimtag-window")
            + ": No such file or directory\n");
    // The linked one reaches the window program, which (without a display) fails in its own
    // way: not with the front's message.
    QProcess linked;
    linked.setProcessEnvironment(environment);
    linked.start(dir.filePath("linked-slimtag"), { "x.html" });
    QVERIFY(linked.waitForFinished(20000));
    QVERIFY(!linked.readAllStandardError().contains("cannot start the window program"));
}

QTEST_APPLESS_MAIN(TestBatch)
#include "test_batch.moc"
