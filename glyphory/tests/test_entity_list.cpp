// SPDX-License-Identifier: MIT
#include "glyphory/entity_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace glyphory;

namespace {

QStringList names_of(const std::vector<Entity> &entities)
{
    QStringList names;
    for (const Entity &entity : entities)
        names << QString::fromStdString(entity.name);
    return names;
}

QStringList codes_of(const std::vector<Entity> &entities)
{
    QStringList codes;
    for (const Entity &entity : entities)
        codes << QString::fromStdString(entity.code);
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
    std::vector<Entity> entities = parse_entity_list(row.text.toStdString());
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
    std::vector<Entity> entities = parse_entity_list(numbered_lines(count).toStdString());
    QCOMPARE(int(entities.size()), count);
    QCOMPARE(entities.back().name, "entity " + std::to_string(count - 1));
    QCOMPARE(entities.back().code, "&e" + std::to_string(count - 1) + ";");
}

void TestEntityList::files_on_disk()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto path
        = [&](const char *name) { return QFile::encodeName(folder.filePath(name)).toStdString(); };

    QVERIFY(load_entity_list(path("missing.txt")).empty());

    // A folder where the file should be cannot be read.
    QVERIFY(QDir(folder.path()).mkdir("folder.txt"));
    QVERIFY(load_entity_list(path("folder.txt")).empty());

    // Not UTF-8: read as Latin-1.
    QFile latin1(folder.filePath("latin1.txt"));
    QVERIFY(latin1.open(QIODevice::WriteOnly));
    latin1.write("caf\xe9=eacute\r\nna\xefve=iuml\r\n");
    latin1.close();
    std::vector<Entity> entities = load_entity_list(path("latin1.txt"));
    QCOMPARE(names_of(entities),
        (QStringList { QString::fromUtf8("café"), QString::fromUtf8("naïve") }));
    QCOMPARE(codes_of(entities), (QStringList { "&eacute;", "&iuml;" }));
}

QTEST_APPLESS_MAIN(TestEntityList)
#include "test_entity_list.moc"
