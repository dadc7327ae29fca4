// SPDX-License-Identifier: MIT
#include "tintwell/picture_scroll.h"

#include <QTest>

using namespace tintwell;

class TestPictureScroll : public QObject {
    Q_OBJECT
private slots:
    void ranges_data();
    void ranges();
};

void TestPictureScroll::ranges_data()
{
    QTest::addColumn<double>("picture");
    QTest::addColumn<double>("view");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("large_step");
    QTest::addColumn<int>("small_step");
    QTest::addColumn<int>("twips_per_unit");
    QTest::newRow("100 pixels wider than the view")
        << 10110.0 << 8610.0 << 1500 << 1000 << 500 << 1;
    QTest::newRow("exactly as large: nothing to scroll") << 8610.0 << 8610.0 << 0 << 0 << 0 << 1;
    QTest::newRow("smaller: nothing to scroll, never a negative range")
        << 15.0 << 8610.0 << 0 << 0 << 0 << 1;
    QTest::newRow("a fraction of a twip rounds to the nearest")
        << 8611.4 << 8610.0 << 1 << 1000 << 500 << 1;
    QTest::newRow("the largest value a bar holds")
        << 32767.0 + 100 << 100.0 << 32767 << 1000 << 500 << 1;
    QTest::newRow("one twip beyond: a unit is two twips")
        << 32768.0 + 100 << 100.0 << 16384 << 500 << 250 << 2;
    QTest::newRow("far larger: steps still move 1000 and 500 twips")
        << 300000.0 << 0.0 << 30000 << 100 << 50 << 10;
    QTest::newRow("enormous: a step is at least one unit")
        << 3.0e9 << 0.0 << 32767 << 1 << 1 << 91556;
}

void TestPictureScroll::ranges()
{
    QFETCH(double, picture);
    QFETCH(double, view);
    QFETCH(int, maximum);
    QFETCH(int, large_step);
    QFETCH(int, small_step);
    QFETCH(int, twips_per_unit);
    BarRange range = bar_range(picture, view);
    QCOMPARE(range.maximum, maximum);
    QCOMPARE(range.large_step, large_step);
    QCOMPARE(range.small_step, small_step);
    QCOMPARE(range.twips_per_unit, twips_per_unit);
    QVERIFY(range.maximum <= bar_value_limit);

    // The bar's ends show the picture's ends, and no value goes beyond them.
    double excess = std::max(0.0, std::nearbyint(picture - view));
    QCOMPARE(picture_offset(range, 0), 0.0);
    QCOMPARE(picture_offset(range, range.maximum), excess);
    QVERIFY(picture_offset(range, range.maximum - 1) < excess || excess == 0);
    QCOMPARE(picture_offset(range, -5), 0.0);
    QCOMPARE(picture_offset(range, range.maximum + 1000), excess);
}

QTEST_APPLESS_MAIN(TestPictureScroll)
#include "test_picture_scroll.moc"
