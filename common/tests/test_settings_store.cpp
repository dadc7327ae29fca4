// SPDX-License-Identifier: MIT
#include "common/testing/temp_settings.h"

#include <QFile>
#include <QTest>

using common::testing::TempSettings;

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void missing_key_reads_the_default_as_text();
    void written_text_reads_back_and_stands_in_the_file();
    void typed_reads_fall_back_to_the_default();
    void typed_reads_data();
    void typed_reads();
    void applications_keep_apart();
};

void TestSettingsStore::missing_key_reads_the_default_as_text()
{
    TempSettings s;
    QCOMPARE(s.store.read_setting("Launcher", "WindowPos", "Left", 5326), QString("5326"));
    QCOMPARE(s.store.read_setting("Launcher", "WindowPos", "AlwaysOnTop", 1), QString("1"));
    QCOMPARE(s.store.read_boolean({ "Slimtag", "Settings", "InsertSpace", 1 }), true);
    QCOMPARE(s.store.read_boolean({ "Tintwell", "Replacement", "optAdvanced", 0 }), false);
}

void TestSettingsStore::written_text_reads_back_and_stands_in_the_file()
{
    TempSettings s;
    s.store.write_setting("Launcher", "WindowPos", "Left", "7440");
    s.store.write_setting("Launcher", "WindowPos", "Left", "7455");
    s.store.write_setting("Launcher", "WindowPos", "AlwaysOnTop", "0");
    QCOMPARE(s.store.read_setting("Launcher", "WindowPos", "Left", 5326), QString("7455"));
    QCOMPARE(s.store.read_number({ "Launcher", "WindowPos", "Left", 0 }), 7455.0);

    QFile file(s.store.file_path("Launcher"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray content = file.readAll();
    QVERIFY2(content.contains("[WindowPos]"), content);
    QVERIFY2(content.contains("Left=7455"), content);
    QVERIFY2(content.contains("AlwaysOnTop=0"), content);
}

void TestSettingsStore::typed_reads_fall_back_to_the_default()
{
    TempSettings s;
    s.store.write_setting("Slimtag", "Settings", "InsertSpace", "maybe");
    s.store.write_setting("Slimtag", "Settings", "Remove2Spaces", "");
    s.store.write_setting("Launcher", "WindowPos", "Top", "12,5");
    QCOMPARE(s.store.read_boolean({ "Slimtag", "Settings", "InsertSpace", 1 }), true);
    QCOMPARE(s.store.read_boolean({ "Slimtag", "Settings", "InsertSpace", 0 }), false);
    QCOMPARE(s.store.read_small_integer({ "Slimtag", "Settings", "Remove2Spaces", 1 }), 1);
    QCOMPARE(s.store.read_number({ "Launcher", "WindowPos", "Top", 0 }), 0.0);
}

void TestSettingsStore::typed_reads_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("boolean");
    QTest::addColumn<int>("state");
    QTest::newRow("False") << "False" << false << 1; // not a number: the default state
    QTest::newRow("True") << "True" << true << 1;
    QTest::newRow("0") << "0" << false << 0;
    QTest::newRow("1") << "1" << true << 1;
}

void TestSettingsStore::typed_reads()
{
    QFETCH(QString, stored);
    QFETCH(bool, boolean);
    QFETCH(int, state);
    TempSettings s;
    s.store.write_setting("Slimtag", "Settings", "Key", stored);
    QCOMPARE(s.store.read_boolean({ "Slimtag", "Settings", "Key", 1 }), boolean);
    QCOMPARE(s.store.read_small_integer({ "Slimtag", "Settings", "Key", 1 }), state);
}

void TestSettingsStore::applications_keep_apart()
{
    TempSettings s;
    s.store.write_setting("Tintwell", "Replacement", "Check1", "0");
    QCOMPARE(s.store.read_setting("Slimtag", "Replacement", "Check1", 1), QString("1"));
    QVERIFY(s.store.file_path("Tintwell") != s.store.file_path("Slimtag"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
