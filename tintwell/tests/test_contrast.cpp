// SPDX-License-Identifier: MIT
#include "tintwell/contrast.h"

#include <QTest>

using namespace tintwell;

namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

struct Pair {
    const char *name;
    int first, second; // colour values, 0x00BBGGRR
    const char *ratio;
    const char *grade;
};

// Published WCAG examples and the grade boundaries they fall near.
constexpr Pair pair_table[] = {
    { .name = "black on white",
        .first = 0x000000,
        .second = 0xFFFFFF,
        .ratio = "21:1",
        .grade = "AAA" },
    { .name = "the order does not matter",
        .first = 0xFFFFFF,
        .second = 0x000000,
        .ratio = "21:1",
        .grade = "AAA" },
    { .name = "#777777 on white",
        .first = 0x777777,
        .second = 0xFFFFFF,
        .ratio = "4.48:1",
        .grade = "AA large text only" },
    { .name = "#767676 on white, the lightest grey for AA",
        .first = 0x767676,
        .second = 0xFFFFFF,
        .ratio = "4.54:1",
        .grade = "AA" },
    { .name = "#595959 on white",
        .first = 0x595959,
        .second = 0xFFFFFF,
        .ratio = "7:1",
        .grade = "AAA" },
    { .name = "a colour on itself",
        .first = 0x3366CC,
        .second = 0x3366CC,
        .ratio = "1:1",
        .grade = "fails" },
    // Green weighs most: pure green on black is far lighter than pure blue on black.
    { .name = "green on black",
        .first = 0x00FF00,
        .second = 0x000000,
        .ratio = "15.3:1",
        .grade = "AAA" },
    { .name = "blue on black",
        .first = 0xFF0000,
        .second = 0x000000,
        .ratio = "2.44:1",
        .grade = "fails" },
    { .name = "the wizard's start: yellow on black",
        .first = 0x00FFFF,
        .second = 0x000000,
        .ratio = "19.56:1",
        .grade = "AAA" },
};

}

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void luminance_ends();
    void pairs_data();
    void pairs();
    void figures_never_reach_a_grade_the_ratio_misses_data();
    void figures_never_reach_a_grade_the_ratio_misses();
};

void TestContrast::luminance_ends()
{
    QCOMPARE(relative_luminance(0x000000), 0.0);
    QCOMPARE(relative_luminance(0xFFFFFF), 1.0);
    // The linear part below the sRGB knee: 10/255 / 12.92.
    QVERIFY(qAbs(relative_luminance(0x0A0A0A) - 10 / 255.0 / 12.92) < 1e-12);
}

void TestContrast::pairs_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("grade");
    for (const Pair &pair : pair_table)
        QTest::newRow(pair.name) << pair.first << pair.second << QString(pair.ratio)
                                 << QString(pair.grade);
}

void TestContrast::pairs()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, ratio);
    QFETCH(QString, grade);
    double exact = contrast_ratio(first, second);
    QCOMPARE(q(ratio_text(exact)), ratio);
    QCOMPARE(q(grade_text(contrast_grade(exact))), grade);
}

void TestContrast::figures_never_reach_a_grade_the_ratio_misses_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grade");
    QTest::newRow("just under 4.5") << 4.4996 << "4.49:1"
                                    << "AA large text only";
    QTest::newRow("exactly 4.5") << 4.5 << "4.5:1"
                                 << "AA";
    QTest::newRow("just under 7") << 6.996 << "6.99:1"
                                  << "AA";
    QTest::newRow("just under 3") << 2.9951 << "2.99:1"
                                  << "fails";
    QTest::newRow("elsewhere rounded") << 4.566 << "4.57:1"
                                       << "AA";
    QTest::newRow("one decimal") << 4.6 << "4.6:1"
                                 << "AA";
}

void TestContrast::figures_never_reach_a_grade_the_ratio_misses()
{
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QFETCH(QString, grade);
    QCOMPARE(q(ratio_text(ratio)), text);
    QCOMPARE(q(grade_text(contrast_grade(ratio))), grade);
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
