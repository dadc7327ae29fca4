// SPDX-License-Identifier: MIT
#include "glyphory/entity_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace glyphory;

namespace {

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList names_of(const EntityTable &entities)
{
    QStringList names;
    for (std::size_t i = 0; i < entities.size(); ++i)
        names << text_of(entities.name(i));
    return names;
}

// Each code, checked against its key: the code is "&" and the key.
QStringList codes_of(const EntityTable &entities)
{
    QStringList codes;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        QString code = QString::fromStdString(entities.code(i));
        codes << (code == "&" + text_of(entities.key(i)) ? code
                                                         : "key " + text_of(entities.key(i)));
    }
    return codes;
}

QByteArray numbered_lines(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "entity " + QByteArray::number(i) + "=e" + QByteArray::number(i) + "\r\n";
    return text;
}

}

namespace {

struct LineRow {
    QByteArray text;
    QStringList names;
    QStringList codes;
};

}

Q_DECLARE_METATYPE(LineRow)

class TestEntityList : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void long_files_data();
    void long_files();
    void files_on_disk();
};

void TestEntityList::lines_data()
{
    QTest::addColumn<LineRow>("row");
    auto row = [](const char *name, LineRow r) { QTest::newRow(name) << r; };
    row("name = body",
        { .text = "less than=lt\r\n", .names = { "less than" }, .codes = { "&lt;" } });
    row("text after a second = is dropped",
        { .text = "less than=lt=and more=\r\n", .names = { "less than" }, .codes = { "&lt;" } });
    row("line ending with its first =",
        { .text = "nothing=\r\n", .names = { "nothing" }, .codes = { "&;" } });
    row("spaces next to = stay",
        { .text = " a b = lt \r\n", .names = { " a b " }, .codes = { "& lt ;" } });
    row("empty name", { .text = "=gt\r\n==\r\n", .names = { "", "" }, .codes = { "&gt;", "&;" } });
    row("no character is special",
        { .text = "#1;\t&x=#38\t\r\n", .names = { "#1;\t&x" }, .codes = { "&#38\t;" } });
    row("file order, not sorted",
        { .text = "zeta=zeta\r\nalpha=alpha\r\n",
            .names = { "zeta", "alpha" },
            .codes = { "&zeta;", "&alpha;" } });
    row("LF line ends and a last line without one",
        { .text = "a=amp\nb=bull", .names = { "a", "b" }, .codes = { "&amp;", "&bull;" } });
    // The packed entry is one byte longer than such a text.
    row("one line without a line end", { .text = "a=amp", .names = { "a" }, .codes = { "&amp;" } });
    row("only =", { .text = "=", .names = { "" }, .codes = { "&;" } });
    row("long lines, short rows",
        { .text = "a=lt=" + QByteArray(300, 'x') + "\r\n" + QByteArray(300, 'n') + "=b\r\nc=d\r\n",
            .names = { "a", QString(300, 'n'), "c" },
            .codes = { "&lt;", "&b;", "&d;" } });
    row("empty file", { .text = {}, .names = {}, .codes = {} });
    // Neither names an entity; the rows after them keep their own codes.
    row("blank line left out",
        { .text = "a=lt\r\n\r\nb=gt\r\n", .names = { "a", "b" }, .codes = { "&lt;", "&gt;" } });
    row("line without = left out",
        { .text = "Arrows\r\nleft=larr\r\n  \r\nright=rarr\r\n",
            .names = { "left", "right" },
            .codes = { "&larr;", "&rarr;" } });
    row("lone CR is an ordinary character",
        { .text = "a=lt\rb=gt\r", .names = { "a" }, .codes = { "&lt\rb;" } });
    row("UTF-8 byte order mark dropped",
        { .text = "\xEF\xBB\xBF"
                  "euro=euro\r\n",
            .names = { "euro" },
            .codes = { "&euro;" } });
}

void TestEntityList::lines()
{
    QFETCH(LineRow, row);
    EntityTable entities = parse_entity_list(row.text.toStdString());
    QCOMPARE(names_of(entities), row.names);
    QCOMPARE(codes_of(entities), row.codes);
}

// The list has no fixed number of rows.
void TestEntityList::long_files_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("101 lines") << 101;
    QTest::newRow("102 lines") << 102;
    QTest::newRow("150 lines") << 150;
}

void TestEntityList::long_files()
{
    QFETCH(int, count);
    EntityTable entities = parse_entity_list(numbered_lines(count).toStdString());
    QCOMPARE(int(entities.size()), count);
    // Each row where it was, though the text is packed in place.
    for (int i = 0; i < count; ++i) {
        QCOMPARE(entities.name(std::size_t(i)), "entity " + std::to_string(i));
        QCOMPARE(entities.code(std::size_t(i)), "&e" + std::to_string(i) + ";");
    }
}

void TestEntityList::files_on_disk()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto path
        = [&](const char *name) { return QFile::encodeName(folder.filePath(name)).toStdString(); };

    common::Result<EntityTable> missing = load_entity_list(path("missing.txt"));
    QVERIFY(missing.failed());
    QCOMPARE(missing.status().error, ENOENT);

    // A folder where the file should be cannot be read.
    QVERIFY(QDir(folder.path()).mkdir("folder.txt"));
    common::Result<EntityTable> unreadable = load_entity_list(path("folder.txt"));
    QVERIFY(unreadable.failed());
    QCOMPARE(unreadable.status().file, path("folder.txt"));

    // Not UTF-8: read as Latin-1.
    QFile latin1(folder.filePath("latin1.txt"));
    QVERIFY(latin1.open(QIODevice::WriteOnly));
    latin1.write("caf\xe9=eacute\r\nna\xefve=iuml\r\n");
    latin1.close();
    EntityTable entities = load_entity_list(path("latin1.txt")).value();
    QCOMPARE(names_of(entities),
        (QStringList { QString::fromUtf8("café"), QString::fromUtf8("naïve") }));
    QCOMPARE(codes_of(entities), (QStringList { "&eacute;", "&iuml;" }));
}

QTEST_APPLESS_MAIN(TestEntityList)
#include "test_entity_list.moc"
