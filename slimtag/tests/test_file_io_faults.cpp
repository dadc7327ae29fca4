// SPDX-License-Identifier: MIT
// The compactor's output on a disk that fills up part-way, for a file replaced and for one
// written into (other hard links): the input stays as it was.
#include "slimtag/file_io.h"

#include "common/testing/file_faults.h"

#include <QTest>

#include <unistd.h>

using namespace common::testing;

class TestFileIoFaults : public QObject {
    Q_OBJECT
private slots:
    void failed_write_keeps_the_file_data();
    void failed_write_keeps_the_file();
};

void TestFileIoFaults::failed_write_keeps_the_file_data()
{
    QTest::addColumn<bool>("hard_link");
    add_write_fault_columns();
    for (const WriteFault &fault : write_faults) {
        QTest::addRow("replaced, %s", fault.name)
            << false << qulonglong(fault.budget) << fault.error;
        QTest::addRow("in place, %s", fault.name)
            << true << qulonglong(fault.budget) << fault.error;
    }
}

void TestFileIoFaults::failed_write_keeps_the_file()
{
    QFETCH(bool, hard_link);
    QFETCH(qulonglong, budget);
    QFETCH(int, error);
    QTemporaryDir folder;
    const QString path = folder.filePath("page.html");
    // Longer than any budget once compacted, so the write in place needs the room it lacks.
    const QByteArray before = "<p>  a   b  </p>\r\n" + QByteArray(300, 'x') + "\r\n<i> c </i>\r\n";
    QVERIFY(write_bytes(path, before));
    const std::string native = QFile::encodeName(path).toStdString();
    if (hard_link)
        QVERIFY(::link(native.c_str(), (native + ".link").c_str()) == 0);
    const QStringList names = entries(folder.path());
    slimtag::Options options;
    common::Status status;
    {
        FaultedWrites faults(budget, error);
        status = slimtag::optimize_file(native, native, options);
    }
    QCOMPARE(QString::fromStdString(status.message()), path + ": " + reason_of(error));
    QCOMPARE(bytes_of(path), before);
    QCOMPARE(entries(folder.path()), names);
    QVERIFY(slimtag::optimize_file(native, native, options).ok());
    QVERIFY(bytes_of(path).size() < before.size());
}

QTEST_APPLESS_MAIN(TestFileIoFaults)
#include "test_file_io_faults.moc"
