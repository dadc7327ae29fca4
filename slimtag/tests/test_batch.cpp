// SPDX-License-Identifier: MIT
// The batch command line: which command lines it takes, what it writes, what it reports, and
// the real program run that way without any display.
#include "batch_tool.h"

#include "slimtag/file_io.h"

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

using namespace slimtag::testing;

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
    void piped_safe_page_past_the_window_data();
    void piped_safe_page_past_the_window();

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

void TestBatch::piped_safe_page_past_the_window_data()
{
    QTest::addColumn<qulonglong>("size");
    QTest::newRow("one byte short of the window") << qulonglong(slimtag::safe_window - 1);
    QTest::newRow("the window: read whole") << qulonglong(slimtag::safe_window);
    QTest::newRow("a byte past it: spooled") << qulonglong(slimtag::safe_window + 1);
    QTest::newRow("windows and a half") << qulonglong(slimtag::safe_window * 5 / 2);
}

// --safe reads a page larger than its window twice; one from a pipe waits in an unnamed file,
// and comes out as the same page from a file does, with --check answering the same.
void TestBatch::piped_safe_page_past_the_window()
{
    QFETCH(qulonglong, size);
    const std::string head = "<!DOCTYPE html>\n<html><head><meta charset=utf-8>\n<style>p  b {"
                             "  color :  red  }  pre  { white-space : normal }</style>\n"
                             "<title>  a  page </title></head>\n<body>\n";
    const std::string tail = "</body>\n</html>\n";
    std::string page = head;
    for (int k = 0; page.size() + tail.size() < size; ++k)
        page += "<p class=\"a\">  text   " + std::to_string(k)
            + "\n  <b> bold </b>  </p>\n<pre>  kept\n   as  it  is </pre> <!-- a  note -->\n";
    page.resize(size - tail.size(), ' ');
    page += tail;
    QTemporaryDir dir;
    const std::string file = dir.filePath("page.html").toStdString();
    const std::string out = dir.filePath("out.html").toStdString();
    write_file(QString::fromStdString(file), page);
    const Run from_file = batch({ "--safe", file, "-o", out }, all_on());
    QCOMPARE(from_file.status, 0);
    const std::string compacted = read_file(QString::fromStdString(out));
    QVERIFY(compacted.size() < page.size());
    const Run piped = batch({ "--safe", "-" }, all_on(), page);
    QCOMPARE(piped.status, 0);
    QVERIFY(piped.out == compacted);
    QCOMPARE(batch({ "--safe", "--check", "-" }, all_on(), page).status, 1);
    QCOMPARE(batch({ "--safe", "--check", "-" }, all_on(), compacted).status,
        batch({ "--safe", "--check", out }, all_on()).status);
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
