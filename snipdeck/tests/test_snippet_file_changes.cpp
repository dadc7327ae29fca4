// SPDX-License-Identifier: MIT
// Adding, editing and deleting records: the bytes written, read back, and kept on a failure.
#include "snippet_file_fixture.h"

using namespace snipdeck::testing;

class TestSnippetFileChanges : public QObject {
    Q_OBJECT
private slots:
    void appender_data();
    void appender();
    void append_then_load_data();
    void append_then_load();
    void latin1_file_stays_latin1();
    void failed_append_data();
    void failed_append();
    void change_data();
    void change();
    void change_reads_back_for_every_record();
    void user_library_over_the_starter();
    void two_first_changes_at_once_data();
    void two_first_changes_at_once();
    void a_changed_file_is_not_rewritten();
};

void TestSnippetFileChanges::appender_data()
{
    QTest::addColumn<AppendCase>("c");
    const QByteArray one("a\r\nt\r\nc\r\nx\r\n");
    const Snippet plain { "n", "t", "c", "y" };
    const QByteArray plain_record("%\r\nn\r\nt\r\nc\r\ny\r\n\r\n");
    const AppendCase cases[] = {
        { .row = "to a file of records",
            .before = one,
            .snippet = { "n", "<p>", "note", "abc" },
            .after = one + "%\r\nn\r\n<p>\r\nnote\r\nabc\r\n\r\n" },
        { .row = "a missing file gets no separator",
            .snippet = { "n", "--", "note", "abc" },
            .after = "n\r\n--\r\nnote\r\nabc\r\n\r\n" },
        { .row = "an empty file gets no separator",
            .before = QByteArray(),
            .snippet = { "n", "--", "", "" },
            .after = "n\r\n--\r\n\r\n\r\n\r\n" },
        { .row = "a last line without its line end gets it first",
            .before = "a\r\nt\r\nc\r\nx",
            .snippet = plain,
            .after = "a\r\nt\r\nc\r\nx\r\n" + plain_record },
        { .row = "a file that ends with a separator gets no second one",
            .before = one + "%\r\n",
            .snippet = plain,
            .after = one + plain_record },
        { .row = "... also without its line end",
            .before = one + "%",
            .snippet = plain,
            .after = one + plain_record },
        { .row = "a last record without its comment line gets an empty one",
            .before = "a\r\nt\r\n",
            .snippet = plain,
            .after = "a\r\nt\r\n\r\n" + plain_record },
        { .row = "a last record of a name only gets an inside tag and a comment line",
            .before = one + "%\r\nb",
            .snippet = plain,
            .after = one + "%\r\nb\r\n\r\n\r\n" + plain_record },
        { .row = "a file of LF line ends gets CR LF",
            .before = "a\nt\nc\nx\n",
            .snippet = plain,
            .after = "a\nt\nc\nx\n" + plain_record },
        { .row = "a CR-only file is one name: its line ended, its record filled out",
            .before = "a\rt\rc\r",
            .snippet = plain,
            .after = "a\rt\rc\r\r\n\r\n\r\n" + plain_record },
        { .row = "LF in comment and code become CR LF",
            .before = one,
            .snippet = { "n", "t", "one\ntwo", "<ul>\r\n<li>\n</ul>" },
            .after = one + "%\r\nn\r\nt\r\none\r\ntwo\r\n<ul>\r\n<li>\r\n</ul>\r\n\r\n" },
        { .row = "a code line \"%\" is written as typed",
            .before = one,
            .snippet = { "n", "t", "c", "x\n%\ny" },
            .after = one + "%\r\nn\r\nt\r\nc\r\nx\r\n%\r\ny\r\n\r\n" },
        { .row = "a UTF-8 file stays UTF-8",
            .before = "\xc3\xa9\r\nt\r\nc\r\n",
            .snippet = { "\u20ac", "t", "c", "" },
            .after = "\xc3\xa9\r\nt\r\nc\r\n%\r\n\xe2\x82\xac\r\nt\r\nc\r\n\r\n\r\n" },
        { .row = "a Latin-1 file stays Latin-1",
            .before = "\xe9\r\nt\r\nc\r\n",
            .snippet = { "caf\u00e9 \u20ac", "t", "c", "" },
            .after = "\xe9\r\nt\r\nc\r\n%\r\ncaf\xe9 &#8364;\r\nt\r\nc\r\n\r\n\r\n" },
        { .row = "no-break space, U+2028 and a lone CR are kept",
            .before = one,
            .snippet = { "n", "t", "c", "a\u00a0b\u2028c\rd" },
            .after = one
                + "%\r\nn\r\nt\r\nc\r\na\xc2\xa0"
                  "b\xe2\x80\xa8"
                  "c\rd\r\n\r\n" },
    };
    for (const AppendCase &c : cases)
        QTest::newRow(c.row) << c;
}

void TestSnippetFileChanges::appender()
{
    QFETCH(AppendCase, c);
    Folder folder;
    if (c.before)
        folder.write(*c.before);
    // No file before is an empty library.
    Library old = load_snippets(folder.path()).value_or({});
    const common::Status added = append_snippet(folder.path(), c.snippet);
    QVERIFY2(added.ok(), added.message().c_str());
    QCOMPARE(folder.contents(), c.after);
    // The old records read back as they were, and the new one after them.
    Library library = load_snippets(folder.path()).value();
    QVERIFY(library.names.size() > old.names.size());
    for (std::size_t i = 0; i < old.names.size(); ++i)
        QVERIFY(snippet_at(library, i) == snippet_at(old, i));
}

void TestSnippetFileChanges::append_then_load_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("read_back");

    const QByteArray two("a\r\nt\r\nc\r\nx\r\n%\r\nb\r\nt\r\nc\r\ny\r\nz\r\n");
    QTest::newRow("abc") << two << "abc"
                         << "abc\r\n\r\n";
    QTest::newRow("empty code") << two << ""
                                << "\r\n\r\n";
    QTest::newRow("two lines") << two << "<b>\r\n</b>"
                               << "<b>\r\n</b>\r\n\r\n";
    QTest::newRow("to a file without its last line end") << two.chopped(2) << "abc"
                                                         << "abc\r\n\r\n";
}

void TestSnippetFileChanges::append_then_load()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, code);
    Folder folder;
    folder.write(before);
    Library old = load_snippets(folder.path()).value();
    QVERIFY(append_snippet(folder.path(), { "new", "--", "note", code.toStdString() }).ok());
    Library library = load_snippets(folder.path()).value();
    QCOMPARE(library.names.size(), old.names.size() + 1);
    QCOMPARE(library.snippet_no, old.snippet_no + 1);
    QCOMPARE(library.names.back(), std::string("new"));
    const std::size_t last = library.names.size() - 1;
    QCOMPARE(inside_tag_at(library, last), std::string_view("--"));
    QCOMPARE(comment_at(library, last), std::string_view("note"));
    QTEST(QString::fromStdString(code_at(library, last)), "read_back");
    // The record that was last keeps exactly its code.
    QCOMPARE(code_at(library, old.names.size() - 1), std::string("y\r\nz\r\n"));
}

void TestSnippetFileChanges::latin1_file_stays_latin1()
{
    Folder folder;
    folder.write("caf\xe9\r\n<p>\r\nc\r\nx\r\n");
    QVERIFY(append_snippet(folder.path(), { "na\u00efve \u2014 dash", "<p>", "\u00bd", "y" }).ok());
    QByteArray contents = folder.contents();
    QCOMPARE(common::text_file::decode(contents.toStdString()).encoding,
        common::text_file::Encoding::Latin1);
    Library library = load_snippets(folder.path()).value();
    QCOMPARE(texts(library.names), QStringList({ "caf\u00e9", "na\u00efve &#8212; dash" }));
    QCOMPARE(comment_at(library, library.names.size() - 1), std::string_view("\u00bd"));
}

void TestSnippetFileChanges::failed_append_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("a folder in the file's place") << "folder";
    QTest::newRow("a folder that does not exist") << "no folder";
    QTest::newRow("a nameless record stops the reading before the new one") << "nameless";
}

void TestSnippetFileChanges::failed_append()
{
    QFETCH(QString, kind);
    Folder folder;
    std::string path = folder.path();
    QByteArray before("a\r\nt\r\nc\r\nx\r\n");
    if (kind == "read-only") {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        folder.write(before);
        QVERIFY(QFile::setPermissions(
            folder.dir.filePath("codes.txt"), QFile::ReadOwner | QFile::ReadUser));
    } else if (kind == "folder") {
        QVERIFY(QDir(folder.dir.path()).mkdir("codes.txt"));
    } else if (kind == "nameless") {
        before += "%\r\n\r\nt\r\nc\r\n";
        folder.write(before);
    } else {
        path = QFile::encodeName(folder.dir.filePath("missing/codes.txt")).toStdString();
    }
    const common::Status added = append_snippet(path, { "n", "t", "c", "x" });
    QVERIFY(added.failed());
    QCOMPARE(added.file, path);
    // Only a file that takes no writes is called read-only.
    QCOMPARE(added.read_only, kind == "read-only");
    if (kind == "read-only" || kind == "nameless")
        QCOMPARE(folder.contents(), before);
}

void TestSnippetFileChanges::change_data()
{
    QTest::addColumn<ChangeCase>("c");
    const QByteArray a("a\r\nt\r\nc\r\nx\r\n");
    const QByteArray b("b\r\nt\r\nc\r\ny\r\nz\r\n");
    const QByteArray c_("c\r\n--\r\nc\r\n");
    const QByteArray three = a + "%\r\n" + b + "%\r\n" + c_;
    const Snippet edited { "new", "<p>", "note", "1\r\n2\r\n" };
    const QByteArray edited_record("new\r\n<p>\r\nnote\r\n1\r\n2\r\n");
    const ChangeCase cases[] = {
        { .row = "delete the first", .before = three, .position = 0, .after = b + "%\r\n" + c_ },
        { .row = "delete one between", .before = three, .position = 1, .after = a + "%\r\n" + c_ },
        { .row = "delete the last: its separator goes with it",
            .before = three,
            .position = 2,
            .after = a + "%\r\n" + b },
        { .row = "delete the only record", .before = a, .position = 0, .after = "" },
        { .row = "delete keeps a byte order mark",
            .before = "\xef\xbb\xbf" + a,
            .position = 0,
            .after = "\xef\xbb\xbf" },
        { .row = "delete before a trailing separator",
            .before = a + "%\r\n" + b + "%\r\n",
            .position = 1,
            .after = a + "%\r\n" },
        { .row = "delete a nameless record: what was hidden after it shows",
            .before = a + "%\r\n\r\nt\r\nc\r\n%\r\n" + b,
            .position = 1,
            .after = a + "%\r\n" + b },
        { .row = "edit the first",
            .before = three,
            .position = 0,
            .snippet = edited,
            .after = edited_record + "%\r\n" + b + "%\r\n" + c_ },
        { .row = "edit the last, which has no code",
            .before = three,
            .position = 2,
            .snippet = edited,
            .after = a + "%\r\n" + b + "%\r\n" + edited_record },
        { .row = "edit unchanged gives the same bytes",
            .before = three,
            .position = 1,
            .snippet = Snippet { "b", "t", "c", "y\r\nz\r\n" },
            .after = three },
        { .row = "a code without its last line end gets one",
            .before = three,
            .position = 1,
            .snippet = Snippet { "b", "t", "c", "y\nz" },
            .after = three },
        { .row = "edit an empty code",
            .before = three,
            .position = 1,
            .snippet = Snippet { "b", "t", "c", "" },
            .after = a + "%\r\nb\r\nt\r\nc\r\n%\r\n" + c_ },
        { .row = "a LF file keeps LF",
            .before = "a\nt\nc\nx\n%\nb\nt\nc\n",
            .position = 0,
            .snippet = Snippet { "n", "t", "one\r\ntwo", "p\r\nq\r\n" },
            .after = "n\nt\none\ntwo\np\nq\n%\nb\nt\nc\n" },
        { .row = "a Latin-1 file keeps Latin-1",
            .before = "caf\xe9\r\nt\r\nc\r\n%\r\nb\r\nt\r\nc\r\n",
            .position = 1,
            .snippet = Snippet { "\u00bd \u20ac", "t", "c", "" },
            .after = "caf\xe9\r\nt\r\nc\r\n%\r\n\xbd &#8364;\r\nt\r\nc\r\n" },
        { .row = "edit a record cut short by the end of the file",
            .before = a + "%\r\nb\r\nt",
            .position = 1,
            .snippet = Snippet { "b", "t", "c", "" },
            .after = a + "%\r\nb\r\nt\r\nc\r\n" },
        { .row = "no-break space, U+2028 and a lone CR are kept",
            .before = a,
            .position = 0,
            .snippet = Snippet { "a", "t", "c", "1\u00a02\u20283\r4" },
            .after = "a\r\nt\r\nc\r\n1\xc2\xa0"
                     "2\xe2\x80\xa8"
                     "3\r4\r\n" },
    };
    for (const ChangeCase &c : cases)
        QTest::newRow(c.row) << c;
}

void TestSnippetFileChanges::change()
{
    QFETCH(ChangeCase, c);
    Folder folder;
    folder.write(c.before);
    const LibraryFiles files { folder.path(), folder.path("starter.txt") };
    Library before = load_snippets(folder.path()).value();
    const common::Status changed = change_snippet(
        files, c.position, snippet_at(before, c.position), c.snippet ? &*c.snippet : nullptr);
    QVERIFY2(changed.ok(), changed.message().c_str());
    QCOMPARE(folder.contents(), c.after);
}

void TestSnippetFileChanges::change_reads_back_for_every_record()
{
    // Odd files: every record, edited or deleted, leaves the others reading as they did.
    const QByteArray files[] = {
        "a\r\nt\r\nc\r\n%\r\nb\r\nt\r\nc\r\nx\r\n% \r\n%\r\n\r\n",
        "a\nt\nc\r\nx\r\n%\n%\r\nt\r\nc\r\n%\r\n",
        "a\r\r\nt\r\nc\r\n%\r\r\nx\r\n%\r\nb",
        "\xe9\r\n\r\n\r\n%\r\n\xe8\r\n",
    };
    const Snippet replacement { "r", "t", "c", "%x\r\n" };
    for (const QByteArray &file : files) {
        const std::string bytes = file.toStdString();
        Library before = parse_snippets(bytes);
        for (std::size_t i = 0; i < before.names.size(); ++i) {
            std::string deleted = with_record_changed(bytes, before, i, nullptr);
            QVERIFY2(reads_back_as(before, { i, 1, {} }, parse_snippets(deleted)),
                qPrintable(QStringLiteral("delete %1 of %2").arg(i).arg(file.toPercentEncoding())));
            std::string edited = with_record_changed(bytes, before, i, &replacement);
            Library after = parse_snippets(edited);
            QVERIFY(after.names.size() > i);
            QVERIFY(snippet_at(after, i) == replacement);
        }
    }
}

void TestSnippetFileChanges::user_library_over_the_starter()
{
    Folder folder;
    const QByteArray starter("a\r\nt\r\nc\r\nx\r\n%\r\nb\r\nt\r\nc\r\ny\r\n");
    folder.write(starter, "share/codes.txt");
    const LibraryFiles files { folder.path("data/handtools/codes.txt"),
        folder.path("share/codes.txt") };
    QCOMPARE(files.current(), files.starter);

    // The first change makes the user's file from the starter, which stays as it was.
    Library before = load_snippets(files.current()).value();
    QVERIFY(change_snippet(files, 0, snippet_at(before, 0), nullptr).ok());
    QCOMPARE(files.current(), files.user);
    QCOMPARE(folder.contents("data/handtools/codes.txt"), QByteArray("b\r\nt\r\nc\r\ny\r\n"));
    QCOMPARE(folder.contents("share/codes.txt"), starter);

    // Adds go to the user's file from then on.
    QVERIFY(add_snippet(files, { "n", "t", "c", "z" }).ok());
    QCOMPARE(folder.contents("data/handtools/codes.txt"),
        QByteArray("b\r\nt\r\nc\r\ny\r\n%\r\nn\r\nt\r\nc\r\nz\r\n\r\n"));

    // A first Add makes it too; without a starter it holds the new record alone.
    Folder other;
    other.write(starter, "share/codes.txt");
    const LibraryFiles fresh { other.path("data/handtools/codes.txt"),
        other.path("share/codes.txt") };
    QVERIFY(add_snippet(fresh, { "n", "t", "c", "z" }).ok());
    QCOMPARE(other.contents("data/handtools/codes.txt"), starter + "%\r\nn\r\nt\r\nc\r\nz\r\n\r\n");
    QVERIFY(QFile::remove(other.dir.filePath("data/handtools/codes.txt")));
    QVERIFY(QFile::remove(other.dir.filePath("share/codes.txt")));
    QVERIFY(add_snippet(fresh, { "n", "t", "c", "z" }).ok());
    QCOMPARE(other.contents("data/handtools/codes.txt"), QByteArray("n\r\nt\r\nc\r\nz\r\n\r\n"));
}

void TestSnippetFileChanges::two_first_changes_at_once_data()
{
    QTest::addColumn<FirstChangesCase>("test");
    using enum FirstChange;
    const FirstChangesCase cases[] = {
        { "Add while an Add makes the file", add_x, add_y, { "a", "b", "Y", "X" } },
        { "Add while an Edit makes the file", edit_first, add_y, { "e", "b", "Y" } },
        { "Edit while an Add makes the file", add_x, edit_first, { "e", "b", "X" } },
        { "Add while a Delete makes the file", delete_first, add_y, { "b", "Y" } },
    };
    for (const FirstChangesCase &row : cases)
        QTest::newRow(row.row) << row;
}

void TestSnippetFileChanges::two_first_changes_at_once()
{
    // Two windows with no library of the user's yet make their first change at once: the one
    // held before its new file gets its name must not replace the file the other made, and
    // both changes must be in the file that stays.
    QFETCH(FirstChangesCase, test);
    Folder folder;
    const QByteArray starter("a\r\nt\r\nc\r\nx\r\n%\r\nb\r\nt\r\nc\r\ny\r\n");
    folder.write(starter, "share/codes.txt");
    const LibraryFiles files { folder.path("data/handtools/codes.txt"),
        folder.path("share/codes.txt") };

    std::mutex mutex;
    std::condition_variable moved;
    bool held = false, released = false;
    std::atomic<bool> first_name { true };
    const auto deadline = std::chrono::seconds(20);
    common::posix::faults::before_new_name([&] {
        if (!first_name.exchange(false))
            return;
        std::unique_lock lock(mutex);
        held = true;
        moved.notify_all();
        moved.wait_for(lock, deadline, [&] { return released; });
    });
    common::Status held_change, other_change;
    std::thread holder([&] { held_change = make_first_change(test.held, files); });
    bool was_held;
    {
        std::unique_lock lock(mutex);
        was_held = moved.wait_for(lock, deadline, [&] { return held; });
    }
    other_change = make_first_change(test.other, files);
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    moved.notify_all();
    holder.join();
    common::posix::faults::clear();

    QVERIFY2(was_held, "the first change never came to name a new file");
    QVERIFY2(held_change.ok(), held_change.reason.c_str());
    QVERIFY2(other_change.ok(), other_change.reason.c_str());
    QCOMPARE(texts(load_snippets(files.user).value().names), test.names);
    QCOMPARE(folder.contents("share/codes.txt"), starter);
    QCOMPARE(QDir(folder.dir.filePath("data/handtools")).entryList(QDir::Files | QDir::Hidden),
        QStringList { "codes.txt" });
}

void TestSnippetFileChanges::a_changed_file_is_not_rewritten()
{
    Folder folder;
    const QByteArray file("a\r\nt\r\nc\r\nx\r\n%\r\nb\r\nt\r\nc\r\ny\r\n");
    folder.write(file);
    const LibraryFiles files { folder.path(), folder.path("starter.txt") };
    const Snippet shown { "a", "t", "c", "old\r\n" };
    const Snippet replacement { "n", "t", "c", "" };
    for (std::size_t position : { 0, 1, 2 }) {
        const common::Status changed = change_snippet(files, position, shown, &replacement);
        QVERIFY(changed.failed());
        QVERIFY(!changed.reason.empty());
        QCOMPARE(folder.contents(), file);
    }
    // Names alike stay apart: the position says which one goes.
    const QByteArray twins("a\r\nt\r\nc\r\n1\r\n%\r\na\r\nt\r\nc\r\n2\r\n");
    folder.write(twins);
    QVERIFY(change_snippet(files, 1, { "a", "t", "c", "2\r\n" }, nullptr).ok());
    QCOMPARE(folder.contents(), QByteArray("a\r\nt\r\nc\r\n1\r\n"));
}

QTEST_GUILESS_MAIN(TestSnippetFileChanges)
#include "test_snippet_file_changes.moc"
