// SPDX-License-Identifier: MIT
// The compactor's output on a disk that fills up part-way, for a file replaced and for one
// written into (other hard links): the input stays as it was.
#include "slimtag/file_io.h"

#include "common/testing/file_faults.h"

#include <QTest>

using namespace common::testing;

class TestFileIoFaults : public QObject {
    Q_OBJECT
private slots:
    void failed_write_keeps_the_file_data();
    void failed_write_keeps_the_file();
};

void TestFileIoFaults::failed_write_keeps_the_file_data()
{
    add_linked_write_fault_rows("in place");
}

void TestFileIoFaults::failed_write_keeps_the_file()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page.html");
    // Longer than any budget once compacted, so the write in place needs the room it lacks.
    const QByteArray before = "<p>  a   b  </p>\r\n" + QByteArray(300, 'x') + "\r\n<i> c </i>\r\n";
    const std::string native = QFile::encodeName(path).toStdString();
    check_failed_write_keeps_the_file(folder.path(), "page.html", before,
        [&] { return slimtag::optimize_file(native, native, slimtag::Options()); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(bytes_of(path).size() < before.size());
}

QTEST_APPLESS_MAIN(TestFileIoFaults)
#include "test_file_io_faults.moc"
