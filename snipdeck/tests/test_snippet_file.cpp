// SPDX-License-Identifier: MIT
#include "snippet_file_fixture.h"

using namespace snipdeck::testing;

class TestSnippetFile : public QObject {
    Q_OBJECT
private slots:
    void reader_data();
    void reader();
    void no_record_limit();
    void bad_files_data();
    void bad_files();
    void missing_file();
};

void TestSnippetFile::reader_data()
{
    QTest::addColumn<ReaderCase>("c");
    const ReaderCase cases[] = {
        { .row = "three records",
            .file = "a\r\n<p>\r\nfirst\r\nx\r\n%\r\nb\r\n<td>\r\nsecond\r\ny\r\nz\r\n%\r\n"
                    "c\r\n--\r\nthird\r\nw\r\n",
            .names = { "a", "b", "c" },
            .inside_tags = { "<p>", "<td>", "--" },
            .comments = { "first", "second", "third" },
            .codes = { "x\r\n", "y\r\nz\r\n", "w\r\n" },
            .snippet_no = 3 },
        { .row = "a record with no code",
            .file = "a\r\nt\r\nc\r\n%\r\nb\r\nt\r\nc\r\nx\r\n",
            .names = { "a", "b" },
            .inside_tags = { "t", "t" },
            .comments = { "c", "c" },
            .codes = { "", "x\r\n" },
            .snippet_no = 2 },
        { .row = "a code line \"%\" ends the record, \"% \" and \"%x\" are code",
            .file = "a\r\nt\r\nc\r\n% \r\n%x\r\n%\r\nb\r\nt2\r\nc2\r\n",
            .names = { "a", "b" },
            .inside_tags = { "t", "t2" },
            .comments = { "c", "c2" },
            .codes = { "% \r\n%x\r\n", "" },
            .snippet_no = 2 },
        { .row = "a code line \"%\" makes the next three lines a record",
            .file = "a\r\nt\r\nc\r\nx\r\n%\r\n<b>\r\n</b>\r\ny\r\n",
            .names = { "a", "<b>" },
            .inside_tags = { "t", "</b>" },
            .comments = { "c", "y" },
            .codes = { "x\r\n", "" },
            .snippet_no = 2 },
        { .row = "a comment's second line is the first code line",
            .file = "a\r\nt\r\nline one\r\nline two\r\n<br>\r\n",
            .names = { "a" },
            .inside_tags = { "t" },
            .comments = { "line one" },
            .codes = { "line two\r\n<br>\r\n" },
            .snippet_no = 1 },
        { .row = "an empty name is listed, its record read, nothing after it",
            .file = "a\r\nt\r\nc\r\n%\r\n\r\nt2\r\nc2\r\nx\r\n%\r\nb\r\nt3\r\nc3\r\ny\r\n",
            .names = { "a", "" },
            .inside_tags = { "t", "t2" },
            .comments = { "c", "c2" },
            .codes = { "", "x\r\n" },
            .snippet_no = 3 },
        { .row = "a trailing separator counts one more than listed",
            .file = "a\r\nt\r\nc\r\nx\r\n%\r\n",
            .names = { "a" },
            .inside_tags = { "t" },
            .comments = { "c" },
            .codes = { "x\r\n" },
            .snippet_no = 2 },
        { .row = "a last line without CR LF",
            .file = "a\r\nt\r\nc\r\nx\r\n%\r\nb\r\nt\r\nc\r\ny",
            .names = { "a", "b" },
            .inside_tags = { "t", "t" },
            .comments = { "c", "c" },
            .codes = { "x\r\n", "y\r\n" },
            .snippet_no = 2 },
        { .row = "the last code keeps its empty lines",
            .file = "a\r\nt\r\nc\r\n\r\nx\r\n\r\n\r\n",
            .names = { "a" },
            .inside_tags = { "t" },
            .comments = { "c" },
            .codes = { "\r\nx\r\n\r\n\r\n" },
            .snippet_no = 1 },
        { .row = "LF line ends",
            .file = "a\nt\nc\nx\n%\nb\nt\nc\n",
            .names = { "a", "b" },
            .inside_tags = { "t", "t" },
            .comments = { "c", "c" },
            .codes = { "x\r\n", "" },
            .snippet_no = 2 },
        { .row = "a CR before CR LF belongs to the line",
            .file = "a\r\r\nt\r\nc\r\n%\r\r\nx\r\n",
            .names = { "a\r" },
            .inside_tags = { "t" },
            .comments = { "c" },
            .codes = { "%\r\r\nx\r\n" },
            .snippet_no = 1 },
        { .row = "CR-only line ends are one line",
            .file = "a\rt\rc\r%\rb\r",
            .names = { "a\rt\rc\r%\rb\r" },
            .inside_tags = { "" },
            .comments = { "" },
            .codes = { "" },
            .snippet_no = 1 },
        { .row = "a record cut short by the end of the file",
            .file = "a\r\nt\r\nc\r\n%\r\nb\r\nt2\r\n",
            .names = { "a", "b" },
            .inside_tags = { "t", "t2" },
            .comments = { "c", "" },
            .codes = { "", "" },
            .snippet_no = 2 },
        { .row = "Latin-1",
            .file = "caf\xe9\r\n<p>\r\n\xbd price\r\nx\r\n",
            .names = { "caf\u00e9" },
            .inside_tags = { "<p>" },
            .comments = { "\u00bd price" },
            .codes = { "x\r\n" },
            .snippet_no = 1 },
        { .row = "a byte order mark is no part of the first name",
            .file = "\xef\xbb\xbf\xc3\xa9t\xc3\xa9\r\nt\r\nc\r\n",
            .names = { "\u00e9t\u00e9" },
            .inside_tags = { "t" },
            .comments = { "c" },
            .codes = { "" },
            .snippet_no = 1 },
        { .row = "empty file", .snippet_no = 1 },
    };
    for (const ReaderCase &c : cases)
        QTest::newRow(c.row) << c;
}

void TestSnippetFile::reader()
{
    QFETCH(ReaderCase, c);
    Library library = parse_snippets(c.file.toStdString());
    check_consistent(library, std::size_t(c.file.size()));
    QCOMPARE(texts(library.names), c.names);
    QCOMPARE(texts(library, inside_tag_at), c.inside_tags);
    QCOMPARE(texts(library, comment_at), c.comments);
    QCOMPARE(texts(library, code_at), c.codes);
    QCOMPARE(int(library.snippet_no), c.snippet_no);
}

void TestSnippetFile::no_record_limit()
{
    Library library = parse_snippets(numbered_records(150));
    QCOMPARE(library.names.size(), std::size_t(150));
    QCOMPARE(library.snippet_no, 150);
    QCOMPARE(library.names[100], std::string("name 101"));
    QCOMPARE(inside_tag_at(library, 100), std::string_view("tag 101"));
    QCOMPARE(code_at(library, 149), std::string("<b>150</b>\r\n"));
}

void TestSnippetFile::bad_files_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("listed"); // -1: whatever the bytes give

    // Random bytes, and random lines of the characters that steer the reader.
    for (unsigned seed : { 1u, 2u, 3u }) {
        std::mt19937 random(seed);
        QByteArray any(65536, '\0');
        for (char &c : any)
            c = char(random() & 0xFF);
        QTest::addRow("random bytes %u", seed) << any << -1;
        const char steering[] = { '%', '\r', '\n', 'a', ' ', '\xff' };
        QByteArray lines(65536, '\0');
        for (char &c : lines)
            c = steering[random() % sizeof steering];
        QTest::addRow("random separators and line ends %u", seed) << lines << -1;
    }
    QTest::newRow("20,000 records") << QByteArray::fromStdString(numbered_records(20000)) << 20000;
}

void TestSnippetFile::bad_files()
{
    QFETCH(QByteArray, file);
    QFETCH(int, listed);
    Folder folder;
    folder.write(file);
    Library library = load_snippets(folder.path()).value();
    check_consistent(library, std::size_t(file.size()));
    if (listed >= 0)
        QCOMPARE(int(library.names.size()), listed);
    // Every record can be deleted from such a file, leaving the others as they read.
    if (listed < 0 && !library.names.empty()) {
        std::size_t last = library.names.size() - 1;
        std::string after = with_record_changed(file.toStdString(), library, last, nullptr);
        QVERIFY(reads_back_as(library, { last, 1, {} }, parse_snippets(after)));
    }
}

void TestSnippetFile::missing_file()
{
    Folder folder;
    common::Result<Library> missing = load_snippets(folder.path());
    QVERIFY(missing.failed());
    QCOMPARE(missing.status().error, ENOENT);
    // A folder in the file's place cannot be read either.
    QVERIFY(QDir(folder.dir.path()).mkdir("codes.txt"));
    common::Result<Library> unreadable = load_snippets(folder.path());
    QVERIFY(unreadable.failed());
    QCOMPARE(unreadable.status().file, folder.path());
}

QTEST_GUILESS_MAIN(TestSnippetFile)
#include "test_snippet_file.moc"
