// SPDX-License-Identifier: MIT
#include "common/core/css_color.h"

#include <QTest>

#include <cmath>

using namespace common::css;

namespace {

// "R G B A" with the alpha in 255ths, "currentcolor", or "dropped".
QByteArray shown(const std::optional<Color> &color)
{
    if (!color)
        return "dropped";
    if (color->current_color)
        return "currentcolor";
    return QByteArray::number(color->red) + " " + QByteArray::number(color->green) + " "
        + QByteArray::number(color->blue) + " "
        + QByteArray::number(std::lround(color->alpha * 255));
}

}

class TestCssColor : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void conversions_meet_at_the_corners();
};

// Each reading here is Chromium's (scripts/render-check reads them back there).
void TestCssColor::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("color");
    struct Row {
        const char *name, *text, *color;
    };
    const Row rows[] = {
        { "#RGB", "#F0A", "255 0 170 255" },
        { "#RGBA", "#F0A8", "255 0 170 136" },
        { "#RRGGBBAA in lower case", "#ff00aa80", "255 0 170 128" },
        { "five digits", "#12345", "dropped" },
        { "rgb() with commas", "rgb(255, 0, 0)", "255 0 0 255" },
        { "percentages; 127.5 rounds up", "rgb(100%, 50%, 0%)", "255 128 0 255" },
        { "commas with numbers and percentages mixed", "rgb(100%, 50, 0)", "dropped" },
        { "commas with alpha in rgb()", "rgb(10, 20, 30, 50%)", "10 20 30 128" },
        { "a comma too many", "rgb(1,2,3,)", "dropped" },
        { "commas and spaces mixed", "rgb(255, 0 0)", "dropped" },
        { "unclosed", "rgb(255, 0, 0", "dropped" },
        { "spaces, alpha after a slash", "rgb(0 128 0 / 50%)", "0 128 0 128" },
        { "a slash touching its neighbours, the name in capitals", "RGB(0 128 0/.25)",
            "0 128 0 64" },
        { "alpha without its slash", "rgb(255 0 0 0.5)", "dropped" },
        { "channels clamped, halves up", "rgb(300 -20 127.5)", "255 0 128 255" },
        { "none is zero", "rgb(none 10 20)", "0 10 20 255" },
        { "exponent, plus sign, leading point", "rgb(+1e1 .5 0)", "10 1 0 255" },
        { "rgba() is rgb()", "rgba(10 20 30)", "10 20 30 255" },
        { "hsl() with commas", "hsl(240, 100%, 90%)", "204 204 255 255" },
        { "hsl() with commas and numbers", "hsl(120, 100, 25)", "dropped" },
        { "hsl() with spaces and numbers", "hsl(120 100 25)", "0 128 0 255" },
        { "hsla() with alpha", "hsla(120, 100%, 25%, 0.5)", "0 128 0 128" },
        { "turns", "hsl(0.5turn 100% 50%)", "0 255 255 255" },
        { "gradians", "hsl(400grad 100% 50%)", "255 0 0 255" },
        { "what tintwell copies", "hsl(347deg 49% 76.9%)", "225 167 180 255" },
        { "hwb()", "hwb(120 20% 30%)", "51 179 51 255" },
        { "hwb() past full: a grey", "hwb(0 60% 60%)", "128 128 128 255" },
        { "hwb() has no comma syntax", "hwb(120, 20%, 30%)", "dropped" },
        { "lab()", "lab(50 20 30)", "161 105 69 255" },
        { "lab() in percentages", "lab(50% 20% -30%)", "135 105 183 255" },
        { "lch()", "lch(50 40 60)", "162 105 60 255" },
        { "oklab()", "oklab(0.5 0.1 -0.1)", "129 69 154 255" },
        { "oklch() as tintwell copies it", "oklch(0.786 0.07 4)", "225 167 180 255" },
        { "oklch() in percentages", "oklch(70% 50% 200)", "0 192 207 255" },
        { "a name in any case", "RebeccaPurple", "102 51 153 255" },
        { "the first name", "aliceblue", "240 248 255 255" },
        { "the last name", "yellowgreen", "154 205 50 255" },
        { "white space around", "  red\t", "255 0 0 255" },
        { "transparent", "transparent", "0 0 0 0" },
        { "currentcolor", "currentColor", "currentcolor" },
        { "no such name", "blurple", "dropped" },
        { "calc() is beyond this reader", "rgb(calc(1) 0 0)", "dropped" },
        { "empty", "", "dropped" },
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QString(row.text) << QByteArray(row.color);
}

void TestCssColor::parse()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, color);
    QCOMPARE(shown(parse_color(text.toStdString())), color);
}

// Every conversion gives sRGB's corners where the colour spaces meet them.
void TestCssColor::conversions_meet_at_the_corners()
{
    auto bits = [](Srgb c) {
        return QByteArray::number(channel_8bit(c.red)) + " "
            + QByteArray::number(channel_8bit(c.green)) + " "
            + QByteArray::number(channel_8bit(c.blue));
    };
    QCOMPARE(bits(oklch_to_srgb(1, 0, 0)), QByteArray("255 255 255"));
    QCOMPARE(bits(lab_to_srgb(100, 0, 0)), QByteArray("255 255 255"));
    QCOMPARE(bits(lab_to_srgb(0, 0, 0)), QByteArray("0 0 0"));
    Oklch red = srgb_to_oklch({ 1, 0, 0 });
    QCOMPARE(bits(oklch_to_srgb(red.lightness, red.chroma, red.hue)), QByteArray("255 0 0"));
    // The published OKLCH values of sRGB red, and white without chroma.
    QVERIFY(std::abs(red.lightness - 0.62796) < 1e-4);
    QVERIFY(std::abs(red.chroma - 0.25768) < 1e-4);
    QVERIFY(std::abs(red.hue - 29.23) < 0.01);
    Oklch white = srgb_to_oklch({ 1, 1, 1 });
    QVERIFY(std::abs(white.lightness - 1) < 1e-4 && white.chroma < 1e-4);
    Hsl teal = srgb_to_hsl({ 0, 0.5, 0.5 });
    QCOMPARE(bits(hsl_to_srgb(teal.hue, teal.saturation, teal.lightness)), QByteArray("0 128 128"));
}

QTEST_APPLESS_MAIN(TestCssColor)
#include "test_css_color.moc"
