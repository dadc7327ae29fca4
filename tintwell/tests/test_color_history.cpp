// SPDX-License-Identifier: MIT
#include "tintwell/color_history.h"

#include "common/core/files.h"
#include "common/testing/file_faults.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tintwell;

namespace {

using History = std::vector<std::int32_t>;

History first_n(int n)
{
    History colors;
    for (int i = 0; i < n; ++i)
        colors.push_back(i * 0x010101);
    return colors;
}

QByteArray bytes(const std::string &text) { return QByteArray::fromStdString(text); }

struct RememberRow {
    const char *name;
    History before;
    std::int32_t color;
    History after;
};

struct ParseRow {
    const char *name;
    const char *text;
    History history;
};

}

Q_DECLARE_METATYPE(RememberRow)
Q_DECLARE_METATYPE(ParseRow)

class TestColorHistory : public QObject {
    Q_OBJECT
private slots:
    void remember_data();
    void remember();
    void parse_data();
    void parse();
    void stored_text_round_trips();
    void files_data();
    void files();
    void file_form_data();
    void file_form();
    void export_replaces_and_keeps_the_old_file_on_failure();
};

void TestColorHistory::remember_data()
{
    QTest::addColumn<RememberRow>("row");
    History full = first_n(24);
    History full_after = first_n(23);
    full_after.insert(full_after.begin(), 0xABCDEF);
    History moved = first_n(24);
    moved.erase(moved.begin() + 10);
    moved.insert(moved.begin(), 10 * 0x010101);
    const RememberRow rows[] = {
        { .name = "the first colour", .before = {}, .color = 0x3366CC, .after = { 0x3366CC } },
        { .name = "newest first", .before = { 1, 2 }, .color = 3, .after = { 3, 1, 2 } },
        { .name = "a repeat moves up, never twice",
            .before = { 1, 2, 3 },
            .color = 3,
            .after = { 3, 1, 2 } },
        { .name = "the newest again changes nothing",
            .before = { 1, 2 },
            .color = 1,
            .after = { 1, 2 } },
        { .name = "black is a colour like any other",
            .before = { 1 },
            .color = 0,
            .after = { 0, 1 } },
        { .name = "a full history drops its oldest",
            .before = full,
            .color = 0xABCDEF,
            .after = full_after },
        { .name = "a repeat in a full history drops nothing",
            .before = full,
            .color = 10 * 0x010101,
            .after = moved },
    };
    for (const RememberRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestColorHistory::remember()
{
    QFETCH(RememberRow, row);
    History history = row.before;
    remember_color(history, row.color);
    QCOMPARE(history, row.after);
}

void TestColorHistory::parse_data()
{
    QTest::addColumn<ParseRow>("row");
    const ParseRow rows[] = {
        { .name = "nothing stored (the key's default)", .text = "0", .history = {} },
        { .name = "empty", .text = "", .history = {} },
        { .name = "codes are RRGGBB", .text = "3366CC FF0000", .history = { 0xCC6633, 0x0000FF } },
        { .name = "either letter case", .text = "abcdef", .history = { 0xEFCDAB } },
        { .name = "words that are no code are skipped",
            .text = "12345 #FF0000 GGGGGG 1234567  00FF00",
            .history = { 0x00FF00 } },
        { .name = "a repeat keeps its first place",
            .text = "000001 000002 000001",
            .history = { 0x010000, 0x020000 } },
    };
    for (const ParseRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestColorHistory::parse()
{
    QFETCH(ParseRow, row);
    QCOMPARE(parse_history(row.text), row.history);
}

void TestColorHistory::stored_text_round_trips()
{
    History history = first_n(24);
    history[3] = 0xFFFFFF;
    QCOMPARE(history_text({ 0xCC6633, 0 }), std::string("3366CC 000000"));
    QCOMPARE(parse_history(history_text(history)), history);
    // A text with more than the limit (edited by hand) is cut to the newest.
    std::string long_text = history_text(first_n(24)) + " FFFFFE";
    QCOMPARE(parse_history(long_text), first_n(24));
}

void TestColorHistory::files_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<History>("history");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("palette") << int(HistoryFile::gimp_palette) << History { 0xCC6633, 0x0000FF }
                             << QByteArray("GIMP Palette\r\nName: Tintwell history\r\n#\r\n"
                                           " 51 102 204\t#3366CC\r\n"
                                           "255   0   0\t#FF0000\r\n");
    QTest::newRow("empty palette") << int(HistoryFile::gimp_palette) << History {}
                                   << QByteArray("GIMP Palette\r\nName: Tintwell history\r\n#\r\n");
    QTest::newRow("properties") << int(HistoryFile::css_properties)
                                << History { 0xCC6633, 0x0000FF }
                                << QByteArray(":root {\r\n  --color-1: #3366CC;\r\n"
                                              "  --color-2: #FF0000;\r\n}\r\n");
}

void TestColorHistory::files()
{
    QFETCH(int, form);
    QFETCH(History, history);
    QFETCH(QByteArray, text);
    QCOMPARE(bytes(history_file_text(history, HistoryFile(form))), text);
}

void TestColorHistory::file_form_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("form");
    QTest::newRow("the extension wins over the filter")
        << "/tmp/a.GPL" << 2 << int(HistoryFile::gimp_palette);
    QTest::newRow("css") << "/tmp/a.css" << 1 << int(HistoryFile::css_properties);
    QTest::newRow("no extension: the filter")
        << "/tmp/colours" << 2 << int(HistoryFile::css_properties);
    QTest::newRow("no extension, first filter")
        << "/tmp/colours" << 1 << int(HistoryFile::gimp_palette);
}

void TestColorHistory::file_form()
{
    QFETCH(QString, path);
    QFETCH(int, filter);
    QFETCH(int, form);
    QCOMPARE(int(history_file_form(path.toStdString(), filter)), form);
}

void TestColorHistory::export_replaces_and_keeps_the_old_file_on_failure()
{
    QTemporaryDir dir;
    std::string path = dir.filePath("history.css").toStdString();
    QVERIFY(common::files::replace_file(path, "old").ok());
    QVERIFY(export_history(path, { 0xFFFFFF }, HistoryFile::css_properties).ok());
    QCOMPARE(common::testing::bytes_of(dir.filePath("history.css")),
        QByteArray(":root {\r\n  --color-1: #FFFFFF;\r\n}\r\n"));

    // A disk that fills part-way: the failure names the file, the old text stays, no
    // temporary file is left.
    common::Status status;
    {
        common::testing::FaultedWrites faults(5, ENOSPC);
        status = export_history(path, { 0 }, HistoryFile::gimp_palette);
    }
    QVERIFY(status.failed());
    QCOMPARE(QString::fromStdString(status.file), QString::fromStdString(path));
    QCOMPARE(common::testing::bytes_of(dir.filePath("history.css")),
        QByteArray(":root {\r\n  --color-1: #FFFFFF;\r\n}\r\n"));
    QCOMPARE(common::testing::entries(dir.path()), QStringList { "history.css" });
}

QTEST_MAIN(TestColorHistory)
#include "test_color_history.moc"
