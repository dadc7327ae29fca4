// SPDX-License-Identifier: MIT
// The wizard's Save on a disk that fills up part-way leaves the user's page as it was, and a
// colour list that cannot be used is told.
#include "tintwell/wizard_window.h"

#include "tintwell_tool.h"

#include "common/testing/file_faults.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

using namespace common::testing;

class TestTintwellFileFaults : public QObject {
    Q_OBJECT
private slots:
    void failed_save_keeps_the_page_data();
    void failed_save_keeps_the_page();
    void unusable_colour_list_is_told_data();
    void unusable_colour_list_is_told();
};

void TestTintwellFileFaults::failed_save_keeps_the_page_data()
{
    add_write_fault_columns();
    add_write_fault_rows();
}

void TestTintwellFileFaults::failed_save_keeps_the_page()
{
    QFETCH(qulonglong, budget);
    QFETCH(int, error);
    tintwell::testing::Tool tool;
    tool.window->show();
    tool.window->findChild<QPushButton *>("Command4")->click();
    tintwell::Form2 *wizard = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<tintwell::Form2 *>(widget); form && form->isVisible())
            wizard = form;
    }
    QVERIFY(wizard);
    QTemporaryDir folder;
    const QString path = folder.filePath("page.html");
    const QByteArray before = "<html>the user's page</html>\r\n";
    QVERIFY(write_bytes(path, before));

    tool.dialogs.accept(path, 1);
    {
        FaultedWrites faults(budget, error);
        wizard->findChild<QAction *>("mnuSave")->trigger();
    }
    QCOMPARE(bytes_of(path), before);
    QCOMPARE(entries(folder.path()), QStringList { "page.html" });
    QCOMPARE(tool.messages.shown.size(), 1);
    QCOMPARE(
        tool.messages.shown[0].text, "The page was not saved.\n" + path + ": " + reason_of(error));
}

void TestTintwellFileFaults::unusable_colour_list_is_told_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing: no message") << "missing"
                                         << "";
    QTest::newRow("a FIFO, never waited on") << "fifo"
                                             << "is a FIFO, not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "Is a directory";
}

void TestTintwellFileFaults::unusable_colour_list_is_told()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString list = folder.filePath("colors.txt");
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(list).constData(), 0600) == 0);
    else if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkdir("colors.txt"));
    tintwell::testing::Tool tool({}, folder.path());
    if (reason.isEmpty()) {
        QCOMPARE(tool.messages.shown.size(), 0);
        return;
    }
    QCOMPARE(tool.messages.shown.size(), 1);
    QCOMPARE(
        tool.messages.shown[0].text, "The color names were not read.\n" + list + ": " + reason);
    QCOMPARE(tool.messages.shown[0].icon, common::MessageIcon::Warning);
}

QTEST_MAIN(TestTintwellFileFaults)
#include "test_tintwell_file_faults.moc"
