// SPDX-License-Identifier: MIT
#include "snipdeck/snippet_file.h"

#include "common/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <unistd.h>

using namespace snipdeck;

namespace {

QByteArray bytes(const std::string &text) { return QByteArray::fromStdString(text); }

QStringList texts(const std::vector<std::string> &list)
{
    QStringList out;
    for (const std::string &text : list)
        out.append(QString::fromStdString(text));
    return out;
}

// Records "name N" with one code line each, the layout the reader expects.
std::string numbered_records(int count)
{
    std::string file;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            file += "%\r\n";
        file += "name " + std::to_string(i) + "\r\ntag " + std::to_string(i) + "\r\ncomment\r\n<b>"
            + std::to_string(i) + "</b>\r\n";
    }
    return file;
}

// Every listed name has its record, and the count is what the rules give.
void check_consistent(const Library &library)
{
    QCOMPARE(library.inside_tags.size(), library.names.size());
    QCOMPARE(library.comments.size(), library.names.size());
    QCOMPARE(library.codes.size(), library.names.size());
    QVERIFY(library.snippet_no >= 1);
    auto listed = std::int64_t(library.names.size());
    QVERIFY(library.snippet_no == listed || library.snippet_no == listed + 1);
}

struct Folder {
    QTemporaryDir dir;
    std::string path() const { return QFile::encodeName(dir.filePath("codes.txt")).toStdString(); }
    void write(const QByteArray &contents) const
    {
        QFile file(dir.filePath("codes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QByteArray contents() const
    {
        QFile file(dir.filePath("codes.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
};

}

class TestSnippetFile : public QObject {
    Q_OBJECT
private slots:
    void reader_data();
    void reader();
    void no_record_limit();
    void bad_files_data();
    void bad_files();
    void missing_file();
    void appender_data();
    void appender();
    void append_then_load_data();
    void append_then_load();
    void latin1_file_stays_latin1();
    void failed_append_data();
    void failed_append();
};

void TestSnippetFile::reader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("inside_tags");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("snippet_no");

    QTest::newRow("three records")
        << QByteArray("a\r\n<p>\r\nfirst\r\nx\r\n%\r\nb\r\n<td>\r\nsecond\r\ny\r\nz\r\n%\r\n"
                      "c\r\n--\r\nthird\r\nw\r\n")
        << QStringList { "a", "b", "c" } << QStringList { "<p>", "<td>", "--" }
        << QStringList { "first", "second", "third" }
        << QStringList { "x\r\n", "y\r\nz\r\n", "w\r\n" } << 3;
    QTest::newRow("a record with no code")
        << QByteArray("a\r\nt\r\nc\r\n%\r\nb\r\nt\r\nc\r\nx\r\n") << QStringList { "a", "b" }
        << QStringList { "t", "t" } << QStringList { "c", "c" } << QStringList { "", "x\r\n" } << 2;
    QTest::newRow("a code line \"%\" ends the record, \"% \" and \"%x\" are code")
        << QByteArray("a\r\nt\r\nc\r\n% \r\n%x\r\n%\r\nb\r\nt2\r\nc2\r\n")
        << QStringList { "a", "b" } << QStringList { "t", "t2" } << QStringList { "c", "c2" }
        << QStringList { "% \r\n%x\r\n", "" } << 2;
    QTest::newRow("a code line \"%\" makes the next three lines a record")
        << QByteArray("a\r\nt\r\nc\r\nx\r\n%\r\n<b>\r\n</b>\r\ny\r\n") << QStringList { "a", "<b>" }
        << QStringList { "t", "</b>" } << QStringList { "c", "y" } << QStringList { "x\r\n", "" }
        << 2;
    QTest::newRow("a comment's second line is the first code line")
        << QByteArray("a\r\nt\r\nline one\r\nline two\r\n<br>\r\n") << QStringList { "a" }
        << QStringList { "t" } << QStringList { "line one" }
        << QStringList { "line two\r\n<br>\r\n" } << 1;
    QTest::newRow("an empty name is listed, its record read, nothing after it")
        << QByteArray("a\r\nt\r\nc\r\n%\r\n\r\nt2\r\nc2\r\nx\r\n%\r\nb\r\nt3\r\nc3\r\ny\r\n")
        << QStringList { "a", "" } << QStringList { "t", "t2" } << QStringList { "c", "c2" }
        << QStringList { "", "x\r\n" } << 3;
    QTest::newRow("a trailing separator counts one more than listed")
        << QByteArray("a\r\nt\r\nc\r\nx\r\n%\r\n") << QStringList { "a" } << QStringList { "t" }
        << QStringList { "c" } << QStringList { "x\r\n" } << 2;
    QTest::newRow("a last line without CR LF")
        << QByteArray("a\r\nt\r\nc\r\nx\r\n%\r\nb\r\nt\r\nc\r\ny") << QStringList { "a", "b" }
        << QStringList { "t", "t" } << QStringList { "c", "c" } << QStringList { "x\r\n", "y\r\n" }
        << 2;
    QTest::newRow("the last code keeps its empty lines")
        << QByteArray("a\r\nt\r\nc\r\n\r\nx\r\n\r\n\r\n") << QStringList { "a" }
        << QStringList { "t" } << QStringList { "c" } << QStringList { "\r\nx\r\n\r\n\r\n" } << 1;
    QTest::newRow("LF line ends") << QByteArray("a\nt\nc\nx\n%\nb\nt\nc\n")
                                  << QStringList { "a", "b" } << QStringList { "t", "t" }
                                  << QStringList { "c", "c" } << QStringList { "x\r\n", "" } << 2;
    QTest::newRow("a CR before CR LF belongs to the line")
        << QByteArray("a\r\r\nt\r\nc\r\n%\r\r\nx\r\n") << QStringList { "a\r" }
        << QStringList { "t" } << QStringList { "c" } << QStringList { "%\r\r\nx\r\n" } << 1;
    QTest::newRow("CR-only line ends are one line")
        << QByteArray("a\rt\rc\r%\rb\r") << QStringList { "a\rt\rc\r%\rb\r" } << QStringList { "" }
        << QStringList { "" } << QStringList { "" } << 1;
    QTest::newRow("a record cut short by the end of the file")
        << QByteArray("a\r\nt\r\nc\r\n%\r\nb\r\nt2\r\n") << QStringList { "a", "b" }
        << QStringList { "t", "t2" } << QStringList { "c", "" } << QStringList { "", "" } << 2;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\r\n<p>\r\n\xbd price\r\nx\r\n")
                             << QStringList { "caf\u00e9" } << QStringList { "<p>" }
                             << QStringList { "\u00bd price" } << QStringList { "x\r\n" } << 1;
    QTest::newRow("a byte order mark is no part of the first name")
        << QByteArray("\xef\xbb\xbf\xc3\xa9t\xc3\xa9\r\nt\r\nc\r\n")
        << QStringList { "\u00e9t\u00e9" } << QStringList { "t" } << QStringList { "c" }
        << QStringList { "" } << 1;
    QTest::newRow("empty file") << QByteArray() << QStringList {} << QStringList {}
                                << QStringList {} << QStringList {} << 1;
}

void TestSnippetFile::reader()
{
    QFETCH(QByteArray, file);
    Library library = parse_snippets(file.toStdString());
    check_consistent(library);
    QTEST(texts(library.names), "names");
    QTEST(texts(library.inside_tags), "inside_tags");
    QTEST(texts(library.comments), "comments");
    QTEST(texts(library.codes), "codes");
    QTEST(int(library.snippet_no), "snippet_no");
}

void TestSnippetFile::no_record_limit()
{
    Library library = parse_snippets(numbered_records(150));
    QCOMPARE(library.names.size(), std::size_t(150));
    QCOMPARE(library.snippet_no, 150);
    QCOMPARE(library.names[100], std::string("name 101"));
    QCOMPARE(library.inside_tags[100], std::string("tag 101"));
    QCOMPARE(library.codes[149], std::string("<b>150</b>\r\n"));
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
    QTest::newRow("20,000 records") << bytes(numbered_records(20000)) << 20000;
}

void TestSnippetFile::bad_files()
{
    QFETCH(QByteArray, file);
    QFETCH(int, listed);
    Folder folder;
    folder.write(file);
    Library library = load_snippets(folder.path());
    check_consistent(library);
    if (listed >= 0)
        QCOMPARE(int(library.names.size()), listed);
}

void TestSnippetFile::missing_file()
{
    Folder folder;
    Library library = load_snippets(folder.path());
    QVERIFY(library.names.empty());
    QCOMPARE(library.snippet_no, 1);
    // A folder in the file's place cannot be read either.
    QVERIFY(QDir(folder.dir.path()).mkdir("codes.txt"));
    library = load_snippets(folder.path());
    QVERIFY(library.names.empty());
    QCOMPARE(library.snippet_no, 1);
}

void TestSnippetFile::appender_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inside_tag");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("after");

    const QByteArray one("a\r\nt\r\nc\r\nx\r\n");
    QTest::newRow("to a file of records") << true << one << "n"
                                          << "<p>"
                                          << "note"
                                          << "abc" << one + "%\r\nn\r\n<p>\r\nnote\r\nabc\r\n\r\n";
    QTest::newRow("a missing file gets no separator")
        << false << QByteArray() << "n"
        << "--"
        << "note"
        << "abc" << QByteArray("n\r\n--\r\nnote\r\nabc\r\n\r\n");
    QTest::newRow("an empty file gets no separator") << true << QByteArray() << "n"
                                                     << "--"
                                                     << ""
                                                     << "" << QByteArray("n\r\n--\r\n\r\n\r\n\r\n");
    QTest::newRow("a last line without its line end gets it first")
        << true << QByteArray("a\r\nt\r\nc\r\nx") << "n"
        << "t"
        << "c"
        << "y" << QByteArray("a\r\nt\r\nc\r\nx\r\n%\r\nn\r\nt\r\nc\r\ny\r\n\r\n");
    QTest::newRow("a file that ends with a separator gets no second one")
        << true << QByteArray("a\r\nt\r\nc\r\nx\r\n%\r\n") << "n"
        << "t"
        << "c"
        << "y" << QByteArray("a\r\nt\r\nc\r\nx\r\n%\r\nn\r\nt\r\nc\r\ny\r\n\r\n");
    QTest::newRow("... also without its line end")
        << true << QByteArray("a\r\nt\r\nc\r\nx\r\n%") << "n"
        << "t"
        << "c"
        << "y" << QByteArray("a\r\nt\r\nc\r\nx\r\n%\r\nn\r\nt\r\nc\r\ny\r\n\r\n");
    QTest::newRow("a file of LF line ends gets CR LF")
        << true << QByteArray("a\nt\nc\nx\n") << "n"
        << "t"
        << "c"
        << "y" << QByteArray("a\nt\nc\nx\n%\r\nn\r\nt\r\nc\r\ny\r\n\r\n");
    QTest::newRow("a CR-only file ends its line first")
        << true << QByteArray("a\rt\rc\r") << "n"
        << "t"
        << "c"
        << "y" << QByteArray("a\rt\rc\r\r\n%\r\nn\r\nt\r\nc\r\ny\r\n\r\n");
    QTest::newRow("LF in comment and code become CR LF")
        << true << one << "n"
        << "t"
        << "one\ntwo"
        << "<ul>\r\n<li>\n</ul>"
        << one + "%\r\nn\r\nt\r\none\r\ntwo\r\n<ul>\r\n<li>\r\n</ul>\r\n\r\n";
    QTest::newRow("a code line \"%\" is written as typed")
        << true << one << "n"
        << "t"
        << "c"
        << "x\n%\ny" << one + "%\r\nn\r\nt\r\nc\r\nx\r\n%\r\ny\r\n\r\n";
    QTest::newRow("a UTF-8 file stays UTF-8")
        << true << QByteArray("\xc3\xa9\r\nt\r\nc\r\n") << "\u20ac"
        << "t"
        << "c"
        << "" << QByteArray("\xc3\xa9\r\nt\r\nc\r\n%\r\n\xe2\x82\xac\r\nt\r\nc\r\n\r\n\r\n");
    QTest::newRow("a Latin-1 file stays Latin-1")
        << true << QByteArray("\xe9\r\nt\r\nc\r\n") << "caf\u00e9 \u20ac"
        << "t"
        << "c"
        << "" << QByteArray("\xe9\r\nt\r\nc\r\n%\r\ncaf\xe9 &#8364;\r\nt\r\nc\r\n\r\n\r\n");
}

void TestSnippetFile::appender()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QString, inside_tag);
    QFETCH(QString, comment);
    QFETCH(QString, code);
    QFETCH(QByteArray, after);
    Folder folder;
    if (exists)
        folder.write(before);
    QVERIFY(append_snippet(folder.path(),
        { name.toStdString(), inside_tag.toStdString(), comment.toStdString(), code.toStdString() })
                .ok());
    QCOMPARE(folder.contents(), after);
}

void TestSnippetFile::append_then_load_data()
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

void TestSnippetFile::append_then_load()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, code);
    Folder folder;
    folder.write(before);
    Library old = load_snippets(folder.path());
    QVERIFY(append_snippet(folder.path(), { "new", "--", "note", code.toStdString() }).ok());
    Library library = load_snippets(folder.path());
    QCOMPARE(library.names.size(), old.names.size() + 1);
    QCOMPARE(library.snippet_no, old.snippet_no + 1);
    QCOMPARE(library.names.back(), std::string("new"));
    QCOMPARE(library.inside_tags.back(), std::string("--"));
    QCOMPARE(library.comments.back(), std::string("note"));
    QTEST(QString::fromStdString(library.codes.back()), "read_back");
    // The record that was last keeps exactly its code.
    QCOMPARE(library.codes[old.codes.size() - 1], std::string("y\r\nz\r\n"));
}

void TestSnippetFile::latin1_file_stays_latin1()
{
    Folder folder;
    folder.write("caf\xe9\r\n<p>\r\nc\r\nx\r\n");
    QVERIFY(append_snippet(folder.path(), { "na\u00efve \u2014 dash", "<p>", "\u00bd", "y" }).ok());
    QByteArray contents = folder.contents();
    QCOMPARE(common::text_file::decode(contents.toStdString()).encoding,
        common::text_file::Encoding::Latin1);
    Library library = load_snippets(folder.path());
    QCOMPARE(texts(library.names), QStringList({ "caf\u00e9", "na\u00efve &#8212; dash" }));
    QCOMPARE(library.comments.back(), std::string("\u00bd"));
}

void TestSnippetFile::failed_append_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("a folder in the file's place") << "folder";
    QTest::newRow("a folder that does not exist") << "no folder";
}

void TestSnippetFile::failed_append()
{
    QFETCH(QString, kind);
    Folder folder;
    std::string path = folder.path();
    const QByteArray before("a\r\nt\r\nc\r\nx\r\n");
    if (kind == "read-only") {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        folder.write(before);
        QVERIFY(QFile::setPermissions(
            folder.dir.filePath("codes.txt"), QFile::ReadOwner | QFile::ReadUser));
    } else if (kind == "folder") {
        QVERIFY(QDir(folder.dir.path()).mkdir("codes.txt"));
    } else {
        path = QFile::encodeName(folder.dir.filePath("missing/codes.txt")).toStdString();
    }
    const common::Status status = append_snippet(path, { "n", "t", "c", "x" });
    QVERIFY(status.failed());
    QCOMPARE(status.file, path);
    // Only a file that takes no writes is called read-only.
    QCOMPARE(status.read_only, kind == "read-only");
    if (kind == "read-only")
        QCOMPARE(folder.contents(), before);
}

QTEST_GUILESS_MAIN(TestSnippetFile)
#include "test_snippet_file.moc"
