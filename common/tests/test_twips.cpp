// SPDX-License-Identifier: MIT
#include "common/twips.h"

#include <QTest>

class TestTwips : public QObject {
    Q_OBJECT
private slots:
    void to_pixels_data();
    void to_pixels();
};

void TestTwips::to_pixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<double>("per_pixel");
    QTest::addColumn<int>("pixels");
    QTest::newRow("bar width at 96 dpi") << 4320.0 << 15.0 << 288;
    QTest::newRow("bar height at 96 dpi") << 645.0 << 15.0 << 43;
    QTest::newRow("bar width at 120 dpi") << 4320.0 << 12.0 << 360;
    QTest::newRow("bar height at 120 dpi, 53.75") << 645.0 << 12.0 << 54;
    QTest::newRow("half rounds up to even, 1.5") << 22.5 << 15.0 << 2;
    QTest::newRow("half rounds to even, 2.5") << 37.5 << 15.0 << 2;
    QTest::newRow("frame width 291.2") << 4368.0 << 15.0 << 291;
    // Damaged stored places: clamped to an X11 coordinate instead of wrapping or overflowing.
    QTest::newRow("off screen, still fits") << -30000.0 << 15.0 << -2000;
    QTest::newRow("1e9 clamps to 32767") << 1e9 << 15.0 << 32767;
    QTest::newRow("-1e9 clamps to -32768") << -1e9 << 15.0 << -32768;
    QTest::newRow("1e300 clamps to 32767") << 1e300 << 15.0 << 32767;
}

void TestTwips::to_pixels()
{
    QFETCH(double, twips);
    QFETCH(double, per_pixel);
    QFETCH(int, pixels);
    QCOMPARE(common::twips_to_pixels(twips, per_pixel), pixels);
}

QTEST_APPLESS_MAIN(TestTwips)
#include "test_twips.moc"
