// SPDX-License-Identifier: MIT
#include "common/settings_failure.h"
#include "common/testing/file_faults.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/temp_settings.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using common::testing::TempSettings;

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void missing_key_reads_the_default_as_text();
    void written_text_reads_back_and_stands_in_the_file();
    void typed_reads_fall_back_to_the_default();
    void a_comma_written_by_hand_stays_in_the_value();
    void typed_reads_data();
    void typed_reads();
    void applications_keep_apart();
    void failed_write_is_told_once();
    void failed_write_keeps_the_old_file_data();
    void failed_write_keeps_the_old_file();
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

// INI files are edited by hand too: an unquoted comma is no list for the store.
void TestSettingsStore::a_comma_written_by_hand_stays_in_the_value()
{
    TempSettings s;
    s.store.write_setting("Launcher", "WindowPos", "Left", "0"); // makes the file
    QVERIFY(common::testing::write_bytes(
        s.store.file_path("Launcher"), "[WindowPos]\r\nTop=12,5\r\nLeft=1,2,3\r\n"));
    QCOMPARE(s.store.read_setting("Launcher", "WindowPos", "Top", 0), QString("12,5"));
    QCOMPARE(s.store.read_setting("Launcher", "WindowPos", "Left", 0), QString("1,2,3"));
    QCOMPARE(s.store.read_number({ "Launcher", "WindowPos", "Top", 7 }), 7.0);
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

void TestSettingsStore::failed_write_is_told_once()
{
    // A settings folder beneath a file cannot be made, not even by the superuser.
    QTemporaryDir folder;
    QVERIFY(common::testing::write_bytes(folder.filePath("file"), "x"));
    common::SettingsStore store(folder.filePath("file/handtools"));
    common::testing::ScriptedMessages messages;
    common::report_settings_failures(
        store, messages, "Launcher", "The place of the bar was not saved.");
    QVERIFY(!store.write_setting("Launcher", "WindowPos", "Left", "7440"));
    QVERIFY(!store.write_setting("Launcher", "WindowPos", "Top", "300"));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, QString("Launcher"));
    QCOMPARE(messages.shown[0].icon, common::MessageIcon::Warning);
    QCOMPARE(messages.shown[0].text,
        "The place of the bar was not saved.\n" + store.file_path("Launcher")
            + ": the file could not be written (Not a directory).");
    TempSettings good;
    QVERIFY(good.store.write_setting("Launcher", "WindowPos", "Left", "7440"));
}

void TestSettingsStore::failed_write_keeps_the_old_file_data()
{
    QTest::addColumn<bool>("full_disk");
    QTest::newRow("a real full disk") << true;
    QTest::newRow("a folder that takes no new file") << false;
}

void TestSettingsStore::failed_write_keeps_the_old_file()
{
    QFETCH(bool, full_disk);
    common::testing::FullDisk disk;
    QTemporaryDir plain;
    QString folder = plain.path();
    if (full_disk) {
        if (!disk.mounted)
            QSKIP(disk.reason.c_str());
        folder = disk.folder.path();
    } else if (::geteuid() == 0) {
        QSKIP("permissions do not bind the superuser");
    }
    common::SettingsStore store(folder);
    common::testing::ScriptedMessages messages;
    common::report_settings_failures(
        store, messages, "Launcher", "The place of the bar was not saved.");
    QVERIFY(store.write_setting("Launcher", "WindowPos", "Left", "7440"));
    const QString file = store.file_path("Launcher");
    const QByteArray before = common::testing::bytes_of(file);
    if (full_disk)
        QVERIFY(disk.fill());
    else
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    QVERIFY(!store.write_setting("Launcher", "WindowPos", "Top", QString(8192, '9')));
    QCOMPARE(common::testing::bytes_of(file), before);
    // The message names the cause, which tells the two apart.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
        "The place of the bar was not saved.\n" + file + ": the file could not be written ("
            + (full_disk ? "No space left on device" : "Permission denied") + ").");
    QStringList names { "Launcher.ini" };
    if (full_disk)
        names.prepend(".filler");
    QCOMPARE(common::testing::entries(folder), names);
    // (Qt keeps the unsaved value and writes it at the next chance, once there is room.)
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
