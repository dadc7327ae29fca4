// SPDX-License-Identifier: MIT
// The colors.txt that ships beside the program.
#include "tintwell/color_table.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace tintwell;

class TestColorsFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void crlf_lines_of_upper_case_codes();
    void basic_names_then_every_named_colour();
    void fills_the_table();

private:
    QByteArray bytes;
    QStringList lines;
};

void TestColorsFile::initTestCase()
{
    QFile file(qEnvironmentVariable("HANDTOOLS_BIN") + "/colors.txt");
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    lines = QString::fromLatin1(bytes).split("\r\n");
    lines.removeLast();
}

void TestColorsFile::crlf_lines_of_upper_case_codes()
{
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QRegularExpression entry("^[0-9A-F]{6}=[a-z]+$");
    for (const QString &line : lines) {
        QVERIFY2(entry.match(line).hasMatch(), qPrintable(line));
        QString code = line.left(6);
        QString name = line.mid(7);
        // Qt knows the same names, bar the newest.
        if (QColor::isValidColorName(name))
            QCOMPARE(QColor::fromString(name).name(QColor::HexRgb).mid(1).toUpper(), code);
    }
}

void TestColorsFile::basic_names_then_every_named_colour()
{
    const QStringList basic { "black", "silver", "gray", "white", "maroon", "red", "purple",
        "fuchsia", "green", "lime", "olive", "yellow", "navy", "blue", "teal", "aqua" };
    QStringList names;
    for (const QString &line : lines)
        names << line.mid(7);
    QCOMPARE(names.size(), 16 + 148);
    QCOMPARE(names.mid(0, 16), basic);

    QStringList named = names.mid(16);
    QStringList sorted = named;
    sorted.sort();
    QCOMPARE(named, sorted);
    QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), 148);
    for (const QString &name : basic + QStringList { "grey", "darkslategrey", "rebeccapurple" })
        QVERIFY2(named.contains(name), qPrintable(name));
    QCOMPARE(lines[named.indexOf("rebeccapurple") + 16], QString("663399=rebeccapurple"));
}

void TestColorsFile::fills_the_table()
{
    ColorTable table = parse_color_table(bytes.toStdString());
    QCOMPARE(QString::fromStdString(table.simple_codes[0]), QString("#000000"));
    QCOMPARE(QString::fromStdString(table.simple_names[0]), QString("black"));
    QCOMPARE(QString::fromStdString(table.simple_names[15]), QString("aqua"));
    QCOMPARE(QString::fromStdString(table.advanced_names[17]), QString("aliceblue"));
    QCOMPARE(QString::fromStdString(table.advanced_names[164]), QString("yellowgreen"));
    QCOMPARE(QString::fromStdString(table.advanced_codes[165]), QString());
}

QTEST_APPLESS_MAIN(TestColorsFile)
#include "test_colors_file.moc"
