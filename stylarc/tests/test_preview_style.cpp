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
    PreviewStyle expected;
};

CssColor code(int red, int green, int blue, int alpha = 255)
{
    return { Rgba { red, green, blue, alpha }, {} };
}

CssColor keyword(const char *name) { return { std::nullopt, name }; }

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
    if (!color->code)
        return "keyword " + QByteArray::fromStdString(color->keyword);
    return QByteArray::number(color->code->red) + "," + QByteArray::number(color->code->green) + ","
        + QByteArray::number(color->code->blue) + "," + QByteArray::number(color->code->alpha);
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
        { .name = "a keyword, for the toolkit's names",
            .value = "White",
            .expected = keyword("white") },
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
                s.background_color = keyword("white");
                s.align = TextAlign::Justify;
            }) },
        { .name = "no declarations: the page's own text",
            .rule = "span\r\n{\r\n}\r\n\r\n",
            .expected = {} },
        { .name = "decoration lines together, names in any case",
            .rule = "p { TEXT-DECORATION: Underline  line-through overline; Text-Align: END }",
            .expected = style([](PreviewStyle &s) {
                s.underline = s.line_through = s.overline = true;
                s.align = TextAlign::Right;
            }) },
        { .name = "a later declaration over an earlier one; a dropped one changes nothing",
            .rule = "p { color: red; color: #00F; color: #00FFF; text-align: center; "
                    "text-align: middle }",
            .expected = style([](PreviewStyle &s) {
                s.color = code(0, 0, 255);
                s.align = TextAlign::Center;
            }) },
        { .name = "none goes with no line, and a dropped value leaves the earlier one",
            .rule = "p { text-decoration: underline; text-decoration: none overline }",
            .expected = style([](PreviewStyle &s) { s.underline = true; }) },
        { .name = "a value typed with its own declarations in it",
            .rule = "p { color: red; font-size: 20px; text-decoration: underline underline }",
            .expected = style([](PreviewStyle &s) {
                s.color = keyword("red");
                s.pixel_size = 20;
            }) },
        { .name = "important, and a semicolon inside quotes",
            .rule = "p { color: blue ! IMPORTANT; font-family: 'a;b', serif }",
            .expected = style([](PreviewStyle &s) {
                s.color = keyword("blue");
                s.families = { "a;b", "serif" };
            }) },
        { .name = "the block ends at its brace",
            .rule = "p { text-align: right } q { text-align: center }",
            .expected = style([](PreviewStyle &s) { s.align = TextAlign::Right; }) },
        { .name = "a brace inside the selector's quotes",
            .rule = "a[title=\"{\"] { text-align: right }",
            .expected = style([](PreviewStyle &s) { s.align = TextAlign::Right; }) },
        { .name = "no block at all", .rule = "color: red", .expected = {} },
        { .name = "a block never closed",
            .rule = "p { color: red",
            .expected = style([](PreviewStyle &s) { s.color = keyword("red"); }) },
        { .name = "declarations without a name or a colon",
            .rule = "p { : red; color red; 1color: red; text-align: right }",
            .expected = style([](PreviewStyle &s) { s.align = TextAlign::Right; }) },
    };
    for (const RuleRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestPreviewStyle::rule()
{
    QFETCH(RuleRow, row);
    const PreviewStyle got = preview_style(row.rule);
    QCOMPARE(shown(std::optional<Families>(got.families)),
        shown(std::optional<Families>(row.expected.families)));
    QCOMPARE(got.pixel_size, row.expected.pixel_size);
    QCOMPARE(shown(got.color), shown(row.expected.color));
    QCOMPARE(shown(got.background_color), shown(row.expected.background_color));
    QCOMPARE(got.underline, row.expected.underline);
    QCOMPARE(got.overline, row.expected.overline);
    QCOMPARE(got.line_through, row.expected.line_through);
    QCOMPARE(static_cast<int>(got.align), static_cast<int>(row.expected.align));
}

QTEST_APPLESS_MAIN(TestPreviewStyle)
#include "test_preview_style.moc"
