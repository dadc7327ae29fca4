// SPDX-License-Identifier: MIT
// Add on a disk that fills up part-way leaves no half record for the next load to list, and a
// library that cannot be used is told.
#include "snipdeck/main_window.h"
#include "snipdeck/snippet_file.h"

#include "common/testing/scripted_dialogs.h"

#include "common/testing/file_faults.h"

#include <QTest>

#include <sys/stat.h>

using namespace common::testing;

class TestSnipdeckFileFaults : public QObject {
    Q_OBJECT
private slots:
    void failed_append_leaves_no_half_record_data();
    void failed_append_leaves_no_half_record();
    void unusable_library_is_told();
};

void TestSnipdeckFileFaults::failed_append_leaves_no_half_record_data()
{
    add_write_fault_columns();
    add_write_fault_rows();
}

void TestSnipdeckFileFaults::failed_append_leaves_no_half_record()
{
    QFETCH(qulonglong, budget);
    QFETCH(int, error);
    QTemporaryDir folder;
    const QString path = folder.filePath("codes.txt");
    const QByteArray before = "one\r\n<p>\r\nfirst\r\n<b>x</b>\r\n";
    QVERIFY(write_bytes(path, before));
    const std::string native = QFile::encodeName(path).toStdString();
    const snipdeck::Snippet snippet { "two", "<td>", "second", std::string(200, 'c') };
    common::Status status;
    {
        FaultedWrites faults(budget, error);
        status = snipdeck::append_snippet(native, snippet);
    }
    QCOMPARE(QString::fromStdString(status.message()), path + ": " + reason_of(error));
    QVERIFY(!status.read_only);
    QCOMPARE(bytes_of(path), before);
    QCOMPARE(entries(folder.path()), QStringList { "codes.txt" });
    // The next Add, with room, gives exactly one new record.
    QVERIFY(snipdeck::append_snippet(native, snippet).ok());
    QCOMPARE(
        snipdeck::load_snippets(native).value().names, (std::vector<std::string> { "one", "two" }));
}

void TestSnipdeckFileFaults::unusable_library_is_told()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("codes.txt");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    ScriptedMessages messages;
    snipdeck::Form1 window(messages,
        { QFile::encodeName(path).toStdString(),
            QFile::encodeName(folder.filePath("none")).toStdString() },
        15.0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
        "The snippets were not read.\n" + path + ": is a FIFO, not a regular file");
}

QTEST_MAIN(TestSnipdeckFileFaults)
#include "test_snipdeck_file_faults.moc"
