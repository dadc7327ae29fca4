// SPDX-License-Identifier: MIT
#include "stylarc/preview_style.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

using namespace stylarc;

namespace {

using Families = std::vector<std::string>;

struct FamiliesRow {
    const char *name;
    std::string value;
    std::optional<Families> expected; // none: a page drops the declaration
};

struct SizeRow {
    const char *name;
    std::string value;
    std::optional<double> pixels;
};

struct ColorRow {
    const char *name;
    std::string value;
    std::optional<CssColor> expected;
};

struct RuleRow {
    const char *name;
    std::string rule;
    double element_pixels = page_font_pixels;
    PreviewStyle expected;
};

CssColor code(int red, int green, int blue, int alpha = 255)
{
    return { false, red, green, blue, alpha / 255.0 };
}

PreviewStyle style(const std::function<void(PreviewStyle &)> &change)
{
    PreviewStyle result;
    change(result);
    return result;
}

QByteArray shown(const std::optional<Families> &families)
{
    if (!families)
        return "(dropped)";
    QByteArray text;
    for (const std::string &family : *families)
        text += "[" + QByteArray::fromStdString(family) + "]";
    return text;
}

QByteArray shown(const std::optional<CssColor> &color)
{
    if (!color)
        return "(dropped)";
    if (color->current_color)
        return "currentcolor";
    return QByteArray::number(color->red) + "," + QByteArray::number(color->green) + ","
        + QByteArray::number(color->blue) + ","
        + QByteArray::number(std::lround(color->alpha * 255));
}

}

Q_DECLARE_METATYPE(FamiliesRow)
Q_DECLARE_METATYPE(SizeRow)
Q_DECLARE_METATYPE(ColorRow)
Q_DECLARE_METATYPE(RuleRow)

class TestPreviewStyle : public QObject {
    Q_OBJECT
private slots:
    void families_data();
    void families();
    void size_data();
    void size();
    void color_data();
    void color();
    void rule_data();
    void rule();
};

void TestPreviewStyle::families_data()
{
    QTest::addColumn<FamiliesRow>("row");
    const FamiliesRow rows[] = {
        { .name = "the form's starting text",
            .value = "Helvetica,Arial,sans-serif",
            .expected = Families { "Helvetica", "Arial", "sans-serif" } },
        { .name = "generic families in any case, a name that only looks like one as it is",
            .value = "Courier,MONOSPACED, Serif",
            .expected = Families { "Courier", "MONOSPACED", "serif" } },
        { .name = "unquoted names of several words, white space read as one space",
            .value = "Times \t New   Roman , DejaVu Sans",
            .expected = Families { "Times New Roman", "DejaVu Sans" } },
        { .name = "quoted names, commas inside them",
            .value = "'Odd, Name', \"Sans\"",
            .expected = Families { "Odd, Name", "Sans" } },
        { .name = "names beyond ASCII", .value = "Шрифт", .expected = Families { "Шрифт" } },
        { .name = "an empty item", .value = "Arial,,serif", .expected = std::nullopt },
        { .name = "an empty value", .value = "", .expected = std::nullopt },
        { .name = "a number is no name", .value = "Arial 10", .expected = std::nullopt },
        { .name = "an unclosed quote", .value = "'Arial", .expected = std::nullopt },
    };
    for (const FamiliesRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestPreviewStyle::families()
{
    QFETCH(FamiliesRow, row);
    QCOMPARE(shown(font_families(row.value)), shown(row.expected));
}

void TestPreviewStyle::size_data()
{
    QTest::addColumn<SizeRow>("row");
    const SizeRow rows[] = {
        { .name = "points", .value = "10pt", .pixels = 40.0 / 3 },
        { .name = "pixels, a fraction", .value = "12.5px", .pixels = 12.5 },
        { .name = "millimetres", .value = "25.4mm", .pixels = 96 },
        { .name = "a percentage of the page's text", .value = "150%", .pixels = 24 },
        { .name = "em, not an exponent", .value = "2em", .pixels = 32 },
        { .name = "an exponent", .value = "1e1px", .pixels = 10 },
        { .name = "units in any case", .value = "10PT", .pixels = 40.0 / 3 },
        { .name = "a leading point", .value = ".5in", .pixels = 48 },
        { .name = "zero needs no unit", .value = "0", .pixels = 0 },
        { .name = "a keyword", .value = "Large", .pixels = 18 },
        { .name = "beyond what a double holds: as large as a size gets",
            .value = "1e999px",
            .pixels = std::numeric_limits<double>::max() },
        { .name = "zero with a huge exponent", .value = "0e999pt", .pixels = 0 },
        { .name = "more digits than a double holds, made small again",
            .value = std::string(400, '9') + "e-398px",
            .pixels = 99.99999999999999 },
        { .name = "a negative exponent too small for a double", .value = "5e-999px", .pixels = 0 },
        { .name = "the unit alone, as an empty size box gives it",
            .value = "pt",
            .pixels = std::nullopt },
        { .name = "a number without its unit", .value = "10", .pixels = std::nullopt },
        { .name = "a space before the unit", .value = "10 pt", .pixels = std::nullopt },
        { .name = "a negative size", .value = "-1px", .pixels = std::nullopt },
        { .name = "a trailing point", .value = "10.pt", .pixels = std::nullopt },
        { .name = "an unknown unit", .value = "10pts", .pixels = std::nullopt },
    };
    for (const SizeRow &row : rows)
        QTest::newRow(row.name) << row;
    // Every unit and keyword a browser takes, each at a size that makes a round number of CSS
    // pixels (96 to the inch; em, rem and % of the page's 16 pixels, ex and ch half of it).
    const std::pair<const char *, double> sizes[] = { { "12px", 12 }, { "72pt", 96 }, { "6pc", 96 },
        { "1in", 96 }, { "2.54cm", 96 }, { "101.6Q", 96 }, { "1.5rem", 24 }, { "2ex", 16 },
        { "3ch", 24 }, { "xx-small", 9 }, { "x-small", 10 }, { "small", 13 }, { "medium", 16 },
        { "x-large", 24 }, { "xx-large", 32 }, { "xxx-large", 48 } };
    for (const auto &[value, pixels] : sizes)
        QTest::addRow("%s", value) << SizeRow { .name = value, .value = value, .pixels = pixels };
}

void TestPreviewStyle::size()
{
    QFETCH(SizeRow, row);
    std::optional<double> pixels = font_pixels(row.value);
    QCOMPARE(pixels.has_value(), row.pixels.has_value());
    if (pixels)
        QVERIFY2(*pixels == *row.pixels || std::abs(*pixels - *row.pixels) < 1e-9,
            qPrintable(QString::number(*pixels)));
}

void TestPreviewStyle::color_data()
{
    QTest::addColumn<ColorRow>("row");
    const ColorRow rows[] = {
        { .name = "six digits, as the form starts",
            .value = "#FFCCCC",
            .expected = code(255, 204, 204) },
        { .name = "three digits, lower case", .value = "#0f8", .expected = code(0, 255, 136) },
        { .name = "eight digits: the last two are the alpha",
            .value = "#11223380",
            .expected = code(0x11, 0x22, 0x33, 0x80) },
        { .name = "four digits", .value = "#fff0", .expected = code(255, 255, 255, 0) },
        { .name = "a keyword in any letter case",
            .value = "White",
            .expected = code(255, 255, 255) },
        { .name = "what tintwell copies",
            .value = "hsl(347, 49%, 76.9%)",
            .expected = code(225, 167, 180) },
        { .name = "five digits", .value = "#FFCCC", .expected = std::nullopt },
        { .name = "a digit that is no hexadecimal one",
            .value = "#GGCCCC",
            .expected = std::nullopt },
        { .name = "two words", .value = "light blue", .expected = std::nullopt },
        { .name = "empty", .value = "", .expected = std::nullopt },
    };
    for (const ColorRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestPreviewStyle::color()
{
    QFETCH(ColorRow, row);
    QCOMPARE(shown(css_color(row.value)), shown(row.expected));
}

void TestPreviewStyle::rule_data()
{
    QTest::addColumn<RuleRow>("row");
    const RuleRow rows[] = {
        { .name = "all six with the starting values",
            .rule = "span\r\n{\r\nfont-family: Helvetica,Arial,sans-serif;\r\nfont-size: 10pt;\r\n"
                    "color: #FFCCCC;\r\nbackground-color: white;\r\ntext-decoration: none;\r\n"
                    "text-align: justify;\r\n}\r\n\r\n",
            .expected = style([](PreviewStyle &s) {
                s.families = { "Helvetica", "Arial", "sans-serif" };
                s.pixel_size = 40.0 / 3;
                s.color = code(255, 204, 204);
                s.size_given = true;
                s.background_color = code(255, 255, 255);
                s.decoration_given = true;
                s.align = TextAlign::Justify;
                s.align_given = true;
            }) },
        { .name = "no declarations: the page's own text",
            .rule = "span\r\n{\r\n}\r\n\r\n",
            .expected = {} },
        { .name = "decoration lines together, names in any case",
            .rule = "p { TEXT-DECORATION: Underline  line-through overline; Text-Align: END }",
            .expected = style([](PreviewStyle &s) {
                s.underline = s.line_through = s.overline = true;
                s.decoration_given = true;
                s.align = TextAlign::Right;
                s.align_given = true;
            }) },
        { .name = "a later declaration over an earlier one; an unread colour is told",
            .rule = "p { color: red; color: #00F; color: #00FFF; text-align: center; "
                    "text-align: middle }",
            .expected = style([](PreviewStyle &s) {
                s.color = code(0, 0, 255);
                s.unknown_color = "#00FFF";
                s.align = TextAlign::Center;
                s.align_given = true;
            }) },
        { .name = "a colour read after an unread one clears it",
            .rule = "p { background-color: calc(1); background-color: rgb(0 128 0 / 50%) }",
            .expected = style([](PreviewStyle &s) { s.background_color = code(0, 128, 0, 128); }) },
        { .name = "none goes with no line, and a dropped value leaves the earlier one",
            .rule = "p { text-decoration: underline; text-decoration: none overline }",
            .expected = style([](PreviewStyle &s) {
                s.underline = true;
                s.decoration_given = true;
            }) },
        { .name = "a value typed with its own declarations in it",
            .rule = "p { color: red; font-size: 20px; text-decoration: underline underline }",
            .expected = style([](PreviewStyle &s) {
                s.color = code(255, 0, 0);
                s.pixel_size = 20;
                s.size_given = true;
            }) },
        { .name = "important, and a semicolon inside quotes",
            .rule = "p { color: blue ! IMPORTANT; font-family: 'a;b', serif }",
            .expected = style([](PreviewStyle &s) {
                s.color = code(0, 0, 255);
                s.families = { "a;b", "serif" };
            }) },
        { .name = "the block ends at its brace",
            .rule = "p { text-align: right } q { text-align: center }",
            .expected = style([](PreviewStyle &s) {
                s.align = TextAlign::Right;
                s.align_given = true;
            }) },
        { .name = "a brace inside the selector's quotes",
            .rule = "a[title=\"{\"] { text-align: right }",
            .expected = style([](PreviewStyle &s) {
                s.align = TextAlign::Right;
                s.align_given = true;
            }) },
        { .name = "no block at all", .rule = "color: red", .expected = {} },
        { .name = "a block never closed",
            .rule = "p { color: red",
            .expected = style([](PreviewStyle &s) { s.color = code(255, 0, 0); }) },
        { .name = "the weight and the box",
            .rule = "p { font-size: 20px; font-weight: bold; border-width: 0.5em; "
                    "border-style: Dashed; border-color: #00F; border-radius: 6pt; "
                    "padding: 2px 1em; margin: 9px; line-height: 3; box-shadow: 1px 1px red }",
            .expected = style([](PreviewStyle &s) {
                s.pixel_size = 20;
                s.size_given = true;
                s.weight = 700;
                s.weight_given = true;
                s.border_width = 10;
                s.border_style = "dashed";
                s.border_color = code(0, 0, 255);
                s.border_radius = 8;
                s.padding = { 2, 20, 2, 20 };
            }) },
        { .name = "em of a font-size that comes later",
            .rule = "p { padding: 1em; border-radius: 0.5em; border-width: 0.1em; "
                    "border-color: currentColor; font-size: 30px }",
            .expected = style([](PreviewStyle &s) {
                s.pixel_size = 30;
                s.size_given = true;
                s.border_width = 3;
                s.border_color = CssColor { .current_color = true };
                s.border_radius = 15;
                s.padding = { 30, 30, 30, 30 };
            }) },
        { .name = "em of the element's own size where the rule gives none",
            .rule = "h1 { padding: 0.5em 1px; border-width: 1em; font-size: 2 }",
            .element_pixels = 32,
            .expected = style([](PreviewStyle &s) {
                s.border_width = 32;
                s.padding = { 16, 1, 16, 1 };
            }) },
        { .name = "values a page drops leave the box as it was",
            .rule = "p { font-weight: 1001; font-weight: heavy; border-width: -1px; "
                    "border-width: 10%; border-style: wavy; border-radius: 5; "
                    "padding: 1px 2px 3px 4px 5px; padding: -1px }",
            .expected = {} },
        { .name = "a style alone draws a medium line; keywords and four sides",
            .rule = "p { border-style: solid; font-weight: 250; padding: 1px 2px 3px 4px; "
                    "border-width: thick }",
            .expected = style([](PreviewStyle &s) {
                s.border_style = "solid";
                s.border_width = 5;
                s.weight = 250;
                s.weight_given = true;
                s.padding = { 1, 2, 3, 4 };
            }) },
        { .name = "declarations without a name or a colon",
            .rule = "p { : red; color red; 1color: red; text-align: right }",
            .expected = style([](PreviewStyle &s) {
                s.align = TextAlign::Right;
                s.align_given = true;
            }) },
    };
    for (const RuleRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestPreviewStyle::rule()
{
    QFETCH(RuleRow, row);
    const PreviewStyle got = preview_style(row.rule, row.element_pixels);
    QCOMPARE(shown(std::optional<Families>(got.families)),
        shown(std::optional<Families>(row.expected.families)));
    QCOMPARE(got.pixel_size, row.expected.pixel_size);
    QCOMPARE(got.size_given, row.expected.size_given);
    QCOMPARE(shown(got.color), shown(row.expected.color));
    QCOMPARE(shown(got.background_color), shown(row.expected.background_color));
    QCOMPARE(got.unknown_color, row.expected.unknown_color);
    QCOMPARE(got.unknown_background, row.expected.unknown_background);
    QCOMPARE(got.underline, row.expected.underline);
    QCOMPARE(got.overline, row.expected.overline);
    QCOMPARE(got.line_through, row.expected.line_through);
    QCOMPARE(got.decoration_given, row.expected.decoration_given);
    QCOMPARE(got.align_given, row.expected.align_given);
    QCOMPARE(static_cast<int>(got.align), static_cast<int>(row.expected.align));
    QCOMPARE(got.weight, row.expected.weight);
    QCOMPARE(got.weight_given, row.expected.weight_given);
    QCOMPARE(got.border_width, row.expected.border_width);
    QCOMPARE(QString::fromStdString(got.border_style),
        QString::fromStdString(row.expected.border_style));
    QCOMPARE(shown(got.border_color), shown(row.expected.border_color));
    QCOMPARE(got.border_radius, row.expected.border_radius);
    QCOMPARE(got.padding, row.expected.padding);
}

QTEST_APPLESS_MAIN(TestPreviewStyle)
#include "test_preview_style.moc"
