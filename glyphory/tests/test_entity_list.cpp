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
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("name = body") << QByteArray("less than=lt\r\n") << QStringList { "less than" }
                                 << QStringList { "&lt;" };
    QTest::newRow("text after a second = is dropped")
        << QByteArray("less than=lt=and more=\r\n") << QStringList { "less than" }
        << QStringList { "&lt;" };
    QTest::newRow("line ending with its first =")
        << QByteArray("nothing=\r\n") << QStringList { "nothing" } << QStringList { "&;" };
    QTest::newRow("spaces next to = stay")
        << QByteArray(" a b = lt \r\n") << QStringList { " a b " } << QStringList { "& lt ;" };
    QTest::newRow("empty name") << QByteArray("=gt\r\n==\r\n") << QStringList { "", "" }
                                << QStringList { "&gt;", "&;" };
    QTest::newRow("no character is special")
        << QByteArray("#1;\t&x=#38\t\r\n") << QStringList { "#1;\t&x" }
        << QStringList { "&#38\t;" };
    QTest::newRow("file order, not sorted")
        << QByteArray("zeta=zeta\r\nalpha=alpha\r\n") << QStringList { "zeta", "alpha" }
        << QStringList { "&zeta;", "&alpha;" };
    QTest::newRow("LF line ends and a last line without one") << QByteArray(
        "a=amp\nb=bull") << QStringList { "a", "b" } << QStringList { "&amp;", "&bull;" };
    QTest::newRow("empty file") << QByteArray() << QStringList {} << QStringList {};
    // Neither names an entity; the rows after them keep their own codes.
    QTest::newRow("blank line left out")
        << QByteArray("a=lt\r\n\r\nb=gt\r\n") << QStringList { "a", "b" }
        << QStringList { "&lt;", "&gt;" };
    QTest::newRow("line without = left out")
        << QByteArray("Arrows\r\nleft=larr\r\n  \r\nright=rarr\r\n")
        << QStringList { "left", "right" } << QStringList { "&larr;", "&rarr;" };
    QTest::newRow("lone CR is an ordinary character")
        << QByteArray("a=lt\rb=gt\r") << QStringList { "a" } << QStringList { "&lt\rb;" };
    QTest::newRow("UTF-8 byte order mark dropped") << QByteArray(
        "\xEF\xBB\xBF"
        "euro=euro\r\n") << QStringList { "euro" } << QStringList { "&euro;" };
}

void TestEntityList::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, codes);
    std::vector<Entity> entities = parse_entity_list(text.toStdString());
    QCOMPARE(names_of(entities), names);
    QCOMPARE(codes_of(entities), codes);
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
