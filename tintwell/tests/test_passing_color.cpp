// SPDX-License-Identifier: MIT
#include "tintwell/contrast.h"
#include "tintwell/passing_color.h"

#include <QTest>

#include <cmath>

using namespace tintwell;
using common::css::Oklch;

namespace {

Oklch oklch_of(std::int32_t color)
{
    return common::css::srgb_to_oklch(
        { (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0 });
}

struct Row {
    const char *name;
    int text, background; // 0x00BBGGRR
    double ratio;
    int expected; // -1: none passes; 0x1000000: any colour that passes with the hue kept
};

constexpr int any = 0x1000000;

// Greys show the search exactly: the nearest grey that passes is known from the WCAG figures.
constexpr Row rows[] = {
    { "a passing colour is itself", 0x000000, 0xFFFFFF, 4.5, 0x000000 },
    { "#777777 on white: AA at #767676", 0x777777, 0xFFFFFF, 4.5, 0x767676 },
    { "#777777 on white: AAA at #595959", 0x777777, 0xFFFFFF, 7.0, 0x595959 },
    { "on black the way is lighter", 0x333333, 0x000000, 4.5, any },
    // On #767676 both black and white reach AA: the nearer way wins, whichever it is.
    { "both ways pass: lighter is nearer", 0x777777, 0x767676, 4.5, 0xFEFEFE },
    { "both ways pass: darker is nearer", 0x6A6A6A, 0x767676, 4.5, 0x040404 },
    { "a mid grey background: no text colour reaches AAA", 0x777777, 0x777777, 7.0, -1 },
    { "a colour keeps its hue: blue on navy", 0x800000, 0x400000, 4.5, any },
    { "orange on white", 0x0080FF, 0xFFFFFF, 7.0, any },
    { "yellow on white goes darker", 0x00FFFF, 0xFFFFFF, 4.5, any },
    { "red on a dark red", 0x0000CC, 0x000044, 4.5, any },
};

double hue_difference(double a, double b)
{
    double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

}

class TestPassingColor : public QObject {
    Q_OBJECT
private slots:
    void out_of_gamut_keeps_lightness();
    void oklch_round_trips_every_sampled_colour();
    void nearest_data();
    void nearest();
};

void TestPassingColor::out_of_gamut_keeps_lightness()
{
    // Full chroma at a light blue hue comes back inside, its lightness and hue kept.
    std::int32_t fitted = color_of_oklch({ 0.9, 0.3, 264 });
    QVERIFY(std::abs(oklch_of(fitted).lightness - 0.9) < 0.01);
    QVERIFY(hue_difference(oklch_of(fitted).hue, 264) < 3);
    QCOMPARE(color_of_oklch({ 1.2, 0.1, 30 }), 0xFFFFFF);
}

void TestPassingColor::oklch_round_trips_every_sampled_colour()
{
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                std::int32_t color = r | g << 8 | b << 16;
                QCOMPARE(color_of_oklch(oklch_of(color)), color);
            }
}

void TestPassingColor::nearest_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(rows)); ++i)
        QTest::newRow(rows[i].name) << i;
}

void TestPassingColor::nearest()
{
    QFETCH(int, index);
    const Row &row = rows[index];
    std::optional<std::int32_t> found = nearest_passing_color(row.text, row.background, row.ratio);
    if (row.expected == -1) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QVERIFY2(contrast_ratio(*found, row.background) >= row.ratio,
        qPrintable(QString::number(*found, 16)));
    if (row.expected != any) {
        QCOMPARE(*found, row.expected);
        return;
    }
    Oklch before = oklch_of(row.text), after = oklch_of(*found);
    if (after.chroma > 0.02)
        QVERIFY2(hue_difference(before.hue, after.hue) < 3,
            qPrintable(QString("%1 -> %2").arg(before.hue).arg(after.hue)));
    // Nearest: one step less would not pass.
    Oklch closer = after;
    closer.lightness += (before.lightness - after.lightness) > 0 ? 0.004 : -0.004;
    closer.chroma = before.chroma;
    QVERIFY(contrast_ratio(color_of_oklch(closer), row.background) < row.ratio);
}

QTEST_MAIN(TestPassingColor)
#include "test_passing_color.moc"
