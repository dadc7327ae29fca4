// SPDX-License-Identifier: MIT
#include "common/core/setting_values.h"

#include <QTest>

using namespace common;

class TestSettingValues : public QObject {
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
};

Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)

void TestSettingValues::conversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<bool>>("boolean");
    QTest::addColumn<std::optional<int>>("small_integer");
    QTest::addColumn<std::optional<double>>("number");
    using nb = std::optional<bool>;
    using ni = std::optional<int>;
    using nd = std::optional<double>;

    QTest::newRow("True") << "True" << nb(true) << ni() << nd();
    QTest::newRow("False") << "False" << nb(false) << ni() << nd();
    QTest::newRow("true in small letters") << "true" << nb(true) << ni() << nd();
    QTest::newRow("0") << "0" << nb(false) << ni(0) << nd(0);
    QTest::newRow("1") << "1" << nb(true) << ni(1) << nd(1);
    QTest::newRow("7440, a coordinate") << "7440" << nb(true) << ni(7440) << nd(7440);
    QTest::newRow("5326, the sentinel") << "5326" << nb(true) << ni(5326) << nd(5326);
    QTest::newRow("negative coordinate") << "-1500" << nb(true) << ni(-1500) << nd(-1500);
    QTest::newRow("fraction rounds half to even") << "2.5" << nb(true) << ni(2) << nd(2.5);
    QTest::newRow("spaces around") << " 1 " << nb(true) << ni(1) << nd(1);
    QTest::newRow("a tab before") << "\t7440" << nb(true) << ni(7440) << nd(7440);
    QTest::newRow("a tab after") << "True\t" << nb(true) << ni() << nd();
    QTest::newRow("beyond 16 bits") << "40000" << nb(true) << ni() << nd(40000);
    QTest::newRow("16-bit top, 32767") << "32767" << nb(true) << ni(32767) << nd(32767);
    QTest::newRow("16-bit bottom, -32768") << "-32768" << nb(true) << ni(-32768) << nd(-32768);
    QTest::newRow("one past the top, 32768") << "32768" << nb(true) << ni() << nd(32768);
    QTest::newRow("1e9") << "1e9" << nb(true) << ni() << nd(1e9);
    QTest::newRow("-1e9") << "-1e9" << nb(true) << ni() << nd(-1e9);
    QTest::newRow("1e300") << "1e300" << nb(true) << ni() << nd(1e300);
    QTest::newRow("damaged") << "1x" << nb() << ni() << nd();
    QTest::newRow("word") << "yes" << nb() << ni() << nd();
    QTest::newRow("empty") << "" << nb() << ni() << nd();
    QTest::newRow("not a finite number") << "inf" << nb() << ni() << nd();
}

void TestSettingValues::conversions()
{
    QFETCH(QString, text);
    QFETCH(std::optional<bool>, boolean);
    QFETCH(std::optional<int>, small_integer);
    QFETCH(std::optional<double>, number);
    std::string bytes = text.toStdString();
    QCOMPARE(to_boolean(bytes), boolean);
    QCOMPARE(to_small_integer(bytes), small_integer);
    QCOMPARE(to_number(bytes), number);
}

QTEST_APPLESS_MAIN(TestSettingValues)
#include "test_setting_values.moc"
