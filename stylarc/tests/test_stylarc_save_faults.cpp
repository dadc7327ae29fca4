// SPDX-License-Identifier: MIT
// Save on a disk that fills up part-way: the user's sheet stays as it was.
#include "stylarc/main_window.h"

#include "common/testing/file_faults.h"
#include "common/testing/scripted_dialogs.h"

#include <QPushButton>
#include <QTest>

using namespace common::testing;

class TestStylarcSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void failed_save_keeps_the_sheet_data();
    void failed_save_keeps_the_sheet();
};

void TestStylarcSaveFaults::failed_save_keeps_the_sheet_data()
{
    add_write_fault_columns();
    add_write_fault_rows();
}

void TestStylarcSaveFaults::failed_save_keeps_the_sheet()
{
    QFETCH(qulonglong, budget);
    QFETCH(int, error);
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    stylarc::Form1 window(dialogs, messages, 15);
    window.findChild<QPushButton *>("Command5")->click(); // Add style: a rule to save
    QTemporaryDir folder;
    const QString path = folder.filePath("site.css");
    const QByteArray before = "body { color: black }\r\n";
    QVERIFY(write_bytes(path, before));

    dialogs.accept(path);
    {
        FaultedWrites faults(budget, error);
        window.findChild<QPushButton *>("Command1")->click();
    }
    QCOMPARE(bytes_of(path), before);
    QCOMPARE(entries(folder.path()), QStringList { "site.css" });
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
        "The style sheet was not saved.\n" + path + ": " + reason_of(error));

    // With room again, the same Save replaces the sheet.
    dialogs.accept(path);
    window.findChild<QPushButton *>("Command1")->click();
    QVERIFY(bytes_of(path).contains("span"));
    QCOMPARE(entries(folder.path()), QStringList { "site.css" });
}

QTEST_MAIN(TestStylarcSaveFaults)
#include "test_stylarc_save_faults.moc"
