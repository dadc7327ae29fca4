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
    QTest::newRow("half rounds down to even") << 22.5 << 15.0 << 2; // 1.5 -> 2
    QTest::newRow("half rounds to even, 2.5") << 37.5 << 15.0 << 2;
    QTest::newRow("frame width 291.2") << 4368.0 << 15.0 << 291;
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
