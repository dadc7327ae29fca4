// SPDX-License-Identifier: MIT
#include "tintwell/color_table.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fstream>

using namespace tintwell;

namespace {

QString q(const std::string &text) { return QString::fromStdString(text); }

// Joins lines with CR LF, as the shipped file has them.
std::string file_of(const QStringList &lines)
{
    std::string text;
    for (const QString &line : lines)
        text += line.toStdString() + "\r\n";
    return text;
}

// `count` lines "LLLLLL=name k", numbered from 1, so each line's slot can be told.
QStringList numbered_lines(int count)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k)
        lines << QStringLiteral("%1=name %2").arg(k, 6, 10, QLatin1Char('0')).arg(k);
    return lines;
}

QString numbered_code(int k) { return QStringLiteral("#%1").arg(k, 6, 10, QLatin1Char('0')); }

// The window as the change handling sees it: a different text runs the handling again, nested.
struct FakeField : CodeField {
    explicit FakeField(const ColorTable &table)
        : handling(table)
    {
    }
    bool replacement_on() const override { return on; }
    bool simple_selected() const override { return simple; }
    bool advanced_selected() const override { return advanced; }
    std::string text() const override { return field; }
    void set_text(const std::string &text) override
    {
        if (text == field)
            return;
        field = text;
        change();
    }
    void set_swatch(std::int32_t color) override { swatch = color; }
    void change()
    {
        ++runs;
        handling.run(*this);
    }
    // What the user does: type a new text.
    void type(const std::string &text)
    {
        field = text;
        change();
    }

    ChangeHandling handling;
    bool on = true;
    bool simple = true;
    bool advanced = false;
    std::string field;
    int swatch = 0x123456;
    int runs = 0;
};

}

class TestColorTable : public QObject {
    Q_OBJECT
private slots:
    void ten_lines_repeat_the_last_into_the_simple_slots();
    void two_hundred_lines_fill_slots_17_to_180();
    void lines_without_fields();
    void fields_of_a_line();
    void line_ends_and_encodings();
    void missing_or_empty_file();
    void change_handling_data();
    void change_handling();
    void a_same_text_name_ends_the_simple_step();
};

void TestColorTable::ten_lines_repeat_the_last_into_the_simple_slots()
{
    ColorTable table = parse_color_table(file_of(numbered_lines(10)));
    for (int slot = 0; slot < 16; ++slot) {
        int line = std::min(slot + 1, 10);
        QCOMPARE(q(table.simple_codes[slot]), numbered_code(line));
        QCOMPARE(q(table.simple_names[slot]), QStringLiteral("name %1").arg(line));
    }
    for (std::size_t slot = 0; slot < advanced_slots; ++slot) {
        QVERIFY(table.advanced_codes[slot].empty());
        QVERIFY(table.advanced_names[slot].empty());
    }
}

void TestColorTable::two_hundred_lines_fill_slots_17_to_180()
{
    ColorTable table = parse_color_table(file_of(numbered_lines(200)));
    QCOMPARE(q(table.simple_codes[15]), numbered_code(16));
    for (int slot = 0; slot <= 16; ++slot)
        QVERIFY(table.advanced_codes[slot].empty());
    for (int slot = 17; slot <= 180; ++slot) {
        QCOMPARE(q(table.advanced_codes[slot]), numbered_code(slot));
        QCOMPARE(q(table.advanced_names[slot]), QStringLiteral("name %1").arg(slot));
    }
    int filled = 0;
    for (const std::string &code : table.advanced_codes)
        filled += !code.empty();
    QCOMPARE(filled, 164);
}

void TestColorTable::lines_without_fields()
{
    QStringList lines = numbered_lines(20);
    lines[2] = "ABCDEF"; // simple slot 2: a code, no name
    lines[4] = ""; // simple slot 4: nothing
    lines[17] = "FEDCBA"; // advanced slot 18
    lines[18] = ""; // advanced slot 19
    ColorTable table = parse_color_table(file_of(lines));
    QCOMPARE(q(table.simple_codes[2]), QString("#ABCDEF"));
    QCOMPARE(q(table.simple_names[2]), QString());
    QCOMPARE(q(table.simple_codes[4]), QString());
    QCOMPARE(q(table.simple_names[4]), QString());
    QCOMPARE(q(table.simple_codes[5]), numbered_code(6));
    QCOMPARE(q(table.advanced_codes[18]), QString("#FEDCBA"));
    QCOMPARE(q(table.advanced_names[18]), QString());
    QCOMPARE(q(table.advanced_codes[19]), QString());
    QCOMPARE(q(table.advanced_names[19]), QString());
    QCOMPARE(q(table.advanced_codes[20]), numbered_code(20));

    // A short file that ends with an empty line leaves the rest of the simple slots empty.
    ColorTable short_file = parse_color_table(file_of({ "FF0000=red", "" }));
    QCOMPARE(q(short_file.simple_names[0]), QString("red"));
    QCOMPARE(q(short_file.simple_codes[1]), QString());
    QCOMPARE(q(short_file.simple_codes[15]), QString());
}

void TestColorTable::fields_of_a_line()
{
    ColorTable table
        = parse_color_table(file_of({ "FF0000= dark red =ignored=too", "=", "00ff00=" }));
    QCOMPARE(q(table.simple_codes[0]), QString("#FF0000"));
    QCOMPARE(q(table.simple_names[0]), QString(" dark red "));
    QCOMPARE(q(table.simple_codes[1]), QString("#"));
    QCOMPARE(q(table.simple_names[1]), QString());
    // Digits are kept as written: the handling compares them exactly.
    QCOMPARE(q(table.simple_codes[2]), QString("#00ff00"));
}

void TestColorTable::line_ends_and_encodings()
{
    ColorTable lf = parse_color_table("FF0000=red\n00FF00=lime");
    QCOMPARE(q(lf.simple_names[0]), QString("red"));
    QCOMPARE(q(lf.simple_names[1]), QString("lime"));
    QCOMPARE(q(lf.simple_names[15]), QString("lime"));

    ColorTable utf8 = parse_color_table("\xEF\xBB\xBF"
                                        "FF0000=rouge \xC3\xA9\r\n");
    QCOMPARE(q(utf8.simple_codes[0]), QString("#FF0000"));
    QCOMPARE(q(utf8.simple_names[0]), QString::fromUtf8("rouge \xC3\xA9"));

    ColorTable latin1 = parse_color_table("FF0000=rouge \xE9\r\n");
    QCOMPARE(q(latin1.simple_names[0]), QString::fromUtf8("rouge \xC3\xA9"));

    // Files on disk with each line end: LF, CR LF, a CR before CR LF (part of the line) and a
    // lone CR (an ordinary character).
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/colors.txt").toStdString();
    auto read = [&path](const char *bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
        return load_color_table(path).value();
    };
    QCOMPARE(q(read("FF0000=red\n00FF00=lime\n").simple_names[1]), QString("lime"));
    QCOMPARE(q(read("FF0000=red\r\n00FF00=lime\r\n").simple_names[1]), QString("lime"));
    ColorTable cr_cr_lf = read("FF0000=red\r\r\n00FF00=lime\r\r\n");
    QCOMPARE(q(cr_cr_lf.simple_names[0]), QString("red\r"));
    QCOMPARE(q(cr_cr_lf.simple_codes[1]), QString("#00FF00"));
    ColorTable lone_cr = read("FF0000=red\r00FF00=lime\r\n");
    QCOMPARE(q(lone_cr.simple_names[0]), QString("red\r00FF00"));
}

void TestColorTable::missing_or_empty_file()
{
    QTemporaryDir folder;
    common::Result<ColorTable> missing
        = load_color_table((folder.path() + "/colors.txt").toStdString());
    QVERIFY(missing.failed());
    QCOMPARE(missing.status().error, ENOENT);
    ColorTable empty = parse_color_table("");
    for (std::size_t slot = 0; slot < simple_slots; ++slot)
        QVERIFY(empty.simple_codes[slot].empty() && empty.simple_names[slot].empty());
    for (std::size_t slot = 0; slot < advanced_slots; ++slot)
        QVERIFY(empty.advanced_codes[slot].empty() && empty.advanced_names[slot].empty());

    std::ofstream((folder.path() + "/colors.txt").toStdString(), std::ios::binary)
        << file_of({ "000000=black" });
    ColorTable read = load_color_table((folder.path() + "/colors.txt").toStdString()).value();
    QCOMPARE(q(read.simple_names[15]), QString("black"));
}

// Simple part: lines 1-16; advanced part from line 17.
static QStringList table_lines(const QStringList &simple, const QStringList &advanced)
{
    QStringList lines = simple;
    while (lines.size() < 16)
        lines << "010101=filler";
    return lines + advanced;
}

void TestColorTable::change_handling_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("option"); // "simple", "advanced" or "" for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("swatch");

    const QStringList basic = table_lines({ "FF0000=red", "800000=maroon" },
        { "E6E6FA=lavender", "FF0000=red", "FFE4E1=misty rose" });
    const int start = 0x123456;

    QTest::newRow("simple: code becomes its name, swatch from the advanced name")
        << basic << true << "simple"
        << "#FF0000"
        << "red" << 0x0000FF;
    QTest::newRow("simple: a name the advanced part lacks keeps the swatch")
        << table_lines({ "FF0000=red" }, {}) << true << "simple"
        << "#FF0000"
        << "red" << start;
    QTest::newRow("simple: a code of the advanced part only stays a code")
        << basic << true << "simple"
        << "#E6E6FA"
        << "#E6E6FA" << 0xFAE6E6;
    QTest::newRow("advanced: code becomes its name") << basic << true << "advanced"
                                                     << "#E6E6FA"
                                                     << "lavender" << 0xFAE6E6;
    QTest::newRow("advanced: a code of the simple part only stays a code")
        << basic << true << "advanced"
        << "#800000"
        << "#800000" << 0x000080;
    QTest::newRow("no option selected: nothing is replaced") << basic << true << ""
                                                             << "#E6E6FA"
                                                             << "#E6E6FA" << 0xFAE6E6;
    QTest::newRow("off: a typed name shows its colour and stays") << basic << false << "simple"
                                                                  << "lavender"
                                                                  << "lavender" << 0xFAE6E6;
    QTest::newRow("off: a code shows its colour and stays") << basic << false << "advanced"
                                                            << "#E6E6FA"
                                                            << "#E6E6FA" << 0xFAE6E6;
    QTest::newRow("off: a lower-case code shows its colour") << basic << false << "simple"
                                                             << "#ff0000"
                                                             << "#ff0000" << 0x0000FF;
    QTest::newRow("on: a lower-case code is not replaced") << basic << true << "simple"
                                                           << "#ff0000"
                                                           << "#ff0000" << 0x0000FF;
    QTest::newRow("on, advanced: a lower-case code is not replaced") << basic << true << "advanced"
                                                                     << "#e6e6fa"
                                                                     << "#e6e6fa" << 0xFAE6E6;
    QTest::newRow("names are compared with case and spaces") << basic << false << "simple"
                                                             << "Lavender"
                                                             << "Lavender" << start;
    QTest::newRow("a name with a space") << basic << false << "simple"
                                         << "misty rose"
                                         << "misty rose" << 0xE1E4FF;
    QTest::newRow("a name of the simple part is not looked up") << basic << false << "simple"
                                                                << "maroon"
                                                                << "maroon" << start;
    QTest::newRow("a code that gives no colour keeps the swatch") << basic << true << "simple"
                                                                  << "#GG0000"
                                                                  << "#GG0000" << start;
    QTest::newRow("a name whose code gives no colour keeps the swatch")
        << table_lines({}, { "GG0000=bad" }) << false << "simple"
        << "bad"
        << "bad" << start;
    QTest::newRow("empty text changes nothing, nameless lines included")
        << table_lines({ "FF0000" }, { "00FF00", "0000FF=" }) << true << "advanced"
        << ""
        << "" << start;
    QTest::newRow("duplicate names: the later line's colour")
        << table_lines({}, { "FF0000=twin", "00FF00=twin", "GG0000=twin" }) << false << "simple"
        << "twin"
        << "twin" << 0x00FF00;
    QTest::newRow("duplicate codes: the earlier line's name")
        << table_lines({}, { "E6E6FA=lavender", "E6E6FA=other" }) << true << "advanced"
        << "#E6E6FA"
        << "lavender" << 0xFAE6E6;
    QTest::newRow("duplicate simple codes: the earlier line's name")
        << table_lines({ "FF0000=red", "FF0000=other" }, {}) << true << "simple"
        << "#FF0000"
        << "red" << start;
    QTest::newRow("a simple line without a name replaces its code by an empty text")
        << table_lines({ "ABCDEF" }, {}) << true << "simple"
        << "#ABCDEF"
        << "" << start;
    QTest::newRow("ten lines: typed names never change the swatch")
        << numbered_lines(10) << false << "simple"
        << "name 3"
        << "name 3" << start;
    QTest::newRow("a chain of names that are codes is followed to its end")
        << table_lines({ "111111=#222222", "222222=#333333", "333333=end" }, { "445566=end" })
        << true << "simple"
        << "#111111"
        << "end" << 0x665544;
    QTest::newRow("simple: a loop of names that are codes ends")
        << table_lines({ "AAAAAA=#BBBBBB", "BBBBBB=#AAAAAA" }, {}) << true << "simple"
        << "#AAAAAA"
        << "#BBBBBB" << 0xBBBBBB;
    QTest::newRow("advanced: a loop of three names that are codes ends")
        << table_lines({}, { "AAAAAA=#BBBBBB", "BBBBBB=#CCCCCC", "CCCCCC=#AAAAAA" }) << true
        << "advanced"
        << "#AAAAAA"
        << "#CCCCCC" << 0xCCCCCC;
    QTest::newRow("a code named by itself stays")
        << table_lines({}, { "ABCDEF=#ABCDEF" }) << true << "advanced"
        << "#ABCDEF"
        << "#ABCDEF" << 0xEFCDAB;
}

void TestColorTable::change_handling()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, on);
    QFETCH(QString, option);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, swatch);

    ColorTable table = parse_color_table(file_of(lines));
    FakeField field(table);
    field.on = on;
    field.simple = option == "simple";
    field.advanced = option == "advanced";
    field.type(typed.toStdString());
    QCOMPARE(q(field.field), text);
    QCOMPARE(field.swatch, swatch);
    // The same table and field serve again once a run has ended.
    field.type(typed.toStdString());
    QCOMPARE(q(field.field), text);
}

// A simple name equal to its own code is set without a change, and the handling ends there:
// the swatch is not touched.
void TestColorTable::a_same_text_name_ends_the_simple_step()
{
    ColorTable table = parse_color_table(file_of({ "ABCDEF=#ABCDEF" }));
    FakeField field(table);
    field.type("#ABCDEF");
    QCOMPARE(q(field.field), QString("#ABCDEF"));
    QCOMPARE(field.swatch, 0x123456);
    QCOMPARE(field.runs, 1);
}

QTEST_APPLESS_MAIN(TestColorTable)
#include "test_color_table.moc"
