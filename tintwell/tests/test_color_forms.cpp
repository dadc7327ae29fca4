// SPDX-License-Identifier: MIT
#include "tintwell/color_forms.h"

#include <QTest>

using namespace tintwell;

namespace {

QString q(const std::string &text) { return QString::fromStdString(text); }

struct Forms {
    const char *name;
    int color; // 0x00BBGGRR
    const char *short_hex, *rgb, *hsl;
};

constexpr Forms colors[] = {
    { .name = "black",
        .color = 0x000000,
        .short_hex = "#000",
        .rgb = "rgb(0, 0, 0)",
        .hsl = "hsl(0, 0%, 0%)" },
    { .name = "white",
        .color = 0xFFFFFF,
        .short_hex = "#FFF",
        .rgb = "rgb(255, 255, 255)",
        .hsl = "hsl(0, 0%, 100%)" },
    { .name = "short form exact",
        .color = 0x00CCFF,
        .short_hex = "#FC0",
        .rgb = "rgb(255, 204, 0)",
        .hsl = "hsl(48, 100%, 50%)" },
    { .name = "one channel's digits differ: the long form",
        .color = 0x01CCFF,
        .short_hex = "#FFCC01",
        .rgb = "rgb(255, 204, 1)",
        .hsl = "hsl(48, 100%, 50%)" },
    { .name = "lavender: percentages rounded",
        .color = 0xFAE6E6,
        .short_hex = "#E6E6FA",
        .rgb = "rgb(230, 230, 250)",
        .hsl = "hsl(240, 67%, 94%)" },
    { .name = "orange: hue 30.1 rounds down",
        .color = 0x0080FF,
        .short_hex = "#FF8000",
        .rgb = "rgb(255, 128, 0)",
        .hsl = "hsl(30, 100%, 50%)" },
    { .name = "grey 128: lightness 50.2% rounds down",
        .color = 0x808080,
        .short_hex = "#808080",
        .rgb = "rgb(128, 128, 128)",
        .hsl = "hsl(0, 0%, 50%)" },
    { .name = "grey 127: lightness 49.8% rounds up",
        .color = 0x7F7F7F,
        .short_hex = "#7F7F7F",
        .rgb = "rgb(127, 127, 127)",
        .hsl = "hsl(0, 0%, 50%)" },
    { .name = "hue 359.5 rounds to a full turn, which is 0",
        .color = 0x0200FF,
        .short_hex = "#FF0002",
        .rgb = "rgb(255, 0, 2)",
        .hsl = "hsl(0, 100%, 50%)" },
    { .name = "hue 359.3 stays 359",
        .color = 0x0300FF,
        .short_hex = "#FF0003",
        .rgb = "rgb(255, 0, 3)",
        .hsl = "hsl(359, 100%, 50%)" },
    { .name = "green's sector",
        .color = 0x33CC66,
        .short_hex = "#6C3",
        .rgb = "rgb(102, 204, 51)",
        .hsl = "hsl(100, 60%, 50%)" },
    { .name = "dark, saturation from the dark side",
        .color = 0x400000,
        .short_hex = "#000040",
        .rgb = "rgb(0, 0, 64)",
        .hsl = "hsl(240, 100%, 13%)" },
};

}

class TestColorForms : public QObject {
    Q_OBJECT
private slots:
    void forms_data();
    void forms();
    void what_a_copy_gives_data();
    void what_a_copy_gives();
};

void TestColorForms::forms_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("short_hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    for (const Forms &row : colors)
        QTest::newRow(row.name) << row.color << QString(row.short_hex) << QString(row.rgb)
                                << QString(row.hsl);
}

void TestColorForms::forms()
{
    QFETCH(int, color);
    QFETCH(QString, short_hex);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QCOMPARE(q(color_in_form(color, CodeForm::short_hex)), short_hex);
    QCOMPARE(q(color_in_form(color, CodeForm::rgb)), rgb);
    QCOMPARE(q(color_in_form(color, CodeForm::hsl)), hsl);
    QCOMPARE(q(color_in_form(color, CodeForm::hex)).size(), 7);
}

void TestColorForms::what_a_copy_gives_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("copied");
    QTest::newRow("a name wins over every form") << "lavender" << int(CodeForm::rgb) << "lavender";
    QTest::newRow("a code in the chosen form")
        << "#E6E6FA" << int(CodeForm::hsl) << "hsl(240, 67%, 94%)";
    QTest::newRow("a typed lower-case code")
        << "#ff8000" << int(CodeForm::rgb) << "rgb(255, 128, 0)";
    QTest::newRow("the default form copies the field as it stands")
        << "#ff8000" << int(CodeForm::hex) << "#ff8000";
    QTest::newRow("a code that gives no colour stays")
        << "#GG0000" << int(CodeForm::rgb) << "#GG0000";
    QTest::newRow("six characters are no code") << "#FF800" << int(CodeForm::short_hex) << "#FF800";
    QTest::newRow("empty") << "" << int(CodeForm::hsl) << "";
}

void TestColorForms::what_a_copy_gives()
{
    QFETCH(QString, field);
    QFETCH(int, form);
    QFETCH(QString, copied);
    QCOMPARE(q(copied_text(field.toStdString(), CodeForm(form))), copied);
}

QTEST_MAIN(TestColorForms)
#include "test_color_forms.moc"
