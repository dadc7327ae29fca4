// SPDX-License-Identifier: MIT
#include "tintwell/color_codes.h"

#include <QTest>

using namespace tintwell;

namespace {

QString q(std::string_view text) { return QString::fromStdString(std::string(text)); }

}

class TestColorCodes : public QObject {
    Q_OBJECT
private slots:
    void codes_of_values_data();
    void codes_of_values();
    void reorder_hex_modes_data();
    void reorder_hex_modes();
    void colors_of_code_texts_data();
    void colors_of_code_texts();
    void steps();
};

void TestColorCodes::codes_of_values_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("code");
    QTest::newRow("zero") << 0 << "0"
                          << "#000000";
    QTest::newRow("one digit is red's low digit") << 5 << "5"
                                                  << "#050000";
    QTest::newRow("two digits are red") << 255 << "FF"
                                        << "#FF0000";
    QTest::newRow("three digits: green's low digit first") << 4095 << "FFF"
                                                           << "#FF0F00";
    // Distinct digits show where each one goes.
    QTest::newRow("three distinct digits") << 0x123 << "123"
                                           << "#230100";
    QTest::newRow("four distinct digits") << 0x1234 << "1234"
                                          << "#341200";
    QTest::newRow("five distinct digits") << 0x12345 << "12345"
                                          << "#452301";
    QTest::newRow("five digits: blue's low digit first") << 65536 << "10000"
                                                         << "#000001";
    QTest::newRow("six digits, blue first") << 16443110 << "FAE6E6"
                                            << "#E6E6FA";
    QTest::newRow("white") << 16777215 << "FFFFFF"
                           << "#FFFFFF";
    QTest::newRow("negative: two's complement, no code") << -1 << "FFFFFFFF"
                                                         << "#";
    QTest::newRow("seven digits: no code") << 16777216 << "1000000"
                                           << "#";
}

void TestColorCodes::codes_of_values()
{
    QFETCH(int, value);
    QFETCH(QString, hex);
    QFETCH(QString, code);
    QCOMPARE(q(hex_text(value)), hex);
    QCOMPARE(q(color_code(value)), code);
}

void TestColorCodes::reorder_hex_modes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("result");
    QTest::newRow("Blue, any case") << "FAE6E6"
                                    << "Blue"
                                    << "FA";
    QTest::newRow("RED") << "FAE6E6"
                         << "RED"
                         << "E6";
    QTest::newRow("green") << "FA06E6"
                           << "green"
                           << "06";
    QTest::newRow("nOrMaL") << "FA06E6"
                            << "nOrMaL"
                            << "E606FA";
    QTest::newRow("unknown mode gives nothing") << "FAE6E6"
                                                << "purple"
                                                << "";
    QTest::newRow("empty mode gives nothing") << "FAE6E6"
                                              << ""
                                              << "";
    QTest::newRow("empty text is black") << ""
                                         << "NORMAL"
                                         << "000000";
    QTest::newRow("four digits, no blue") << "ABCD"
                                          << "blue"
                                          << "00";
    QTest::newRow("five digits: blue padded") << "ABCDE"
                                              << "blue"
                                              << "0A";
    QTest::newRow("seven digits: empty pairs") << "1000000"
                                               << "NORMAL"
                                               << "";
    QTest::newRow("eight digits: empty pairs") << "FFFFFFFF"
                                               << "red"
                                               << "";
}

void TestColorCodes::reorder_hex_modes()
{
    QFETCH(QString, text);
    QFETCH(QString, mode);
    QFETCH(QString, result);
    QCOMPARE(q(reorder_hex(text.toStdString(), mode.toStdString())), result);
}

void TestColorCodes::colors_of_code_texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("code");
    QTest::addColumn<int>("color"); // -1: no colour
    QTest::newRow("lower-case digits") << "#ff8000" << true << 33023;
    QTest::newRow("mixed case") << "#Ff0A0b" << true << 0x0B0AFF;
    QTest::newRow("white") << "#FFFFFF" << true << 16777215;
    QTest::newRow("six characters is no code") << "#FF800" << false << -1;
    QTest::newRow("hash at the end is no code") << "FF8000#" << false << -1;
    QTest::newRow("eight characters is no code") << "#FF80000" << false << 0x0080FF;
    QTest::newRow("a pair that is not hex") << "#GG0000" << true << -1;
    QTest::newRow("a blue pair that is not hex") << "#0000FG" << true << -1;
    QTest::newRow("a sign is no digit") << "#+F0000" << true << -1;
    QTest::newRow("a space is no digit") << "# F0000" << true << -1;
    QTest::newRow("empty") << "" << false << -1;
    QTest::newRow("too short to read a blue pair") << "#FF00" << false << -1;
}

void TestColorCodes::colors_of_code_texts()
{
    QFETCH(QString, text);
    QFETCH(bool, code);
    QFETCH(int, color);
    QCOMPARE(is_code(text.toStdString()), code);
    auto parsed = color_of_code(text.toStdString());
    QCOMPARE(parsed.value_or(-1), color);
}

void TestColorCodes::steps()
{
    const char *pairs[] = { "00", "33", "66", "99", "CC", "FF" };
    const int values[] = { 0, 51, 102, 153, 204, 255 };
    for (int position = 0; position < 6; ++position) {
        QCOMPARE(q(step_pair(position)), QString(pairs[position]));
        QCOMPARE(step_value(pairs[position]), values[position]);
    }
    QCOMPARE(q(step_pair(6)), QString());
    QCOMPARE(q(step_pair(-1)), QString());
    QCOMPARE(step_value("cc"), 0);
    QCOMPARE(step_value("ff"), 0);
    QCOMPARE(step_value("C"), 0);
    QCOMPARE(step_value("CCC"), 0);
    QCOMPARE(step_value("80"), 0);
}

QTEST_APPLESS_MAIN(TestColorCodes)
#include "test_color_codes.moc"
