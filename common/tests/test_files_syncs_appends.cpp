// SPDX-License-Identifier: MIT
// What reaches the disk: texts synced before their names, a failed sync, and appends that are
// cut back on a failure and never glued together, beside locked replacements too.
#include "files_tool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace common;
using namespace common::testing;

class TestFilesSyncsAppends : public QObject {
    Q_OBJECT
private slots:
    void texts_are_synced_before_their_names_data();
    void texts_are_synced_before_their_names();
    void a_failed_sync_fails_the_write_data();
    void a_failed_sync_fails_the_write();
    void append_is_cut_back_on_a_failed_write_data();
    void append_is_cut_back_on_a_failed_write();
    void appends_at_once_never_glue_records();
    void appends_beside_locked_replaces_all_land();
    void syncs_in_flight_each_reach_the_disk_once();
};

void TestFilesSyncsAppends::texts_are_synced_before_their_names_data()
{
    QTest::addColumn<Write>("way");
    QTest::addColumn<QStringList>("calls");
    // The text is on the disk before its name replaces the old one, and the new name is on the
    // disk once the call returns.
    const QStringList replaced { "fdatasync ~site.css", "rename ~site.css -> site.css", "fsync ." };
    QTest::newRow("a file replaced") << Write::replace << replaced;
    QTest::newRow("a new file") << Write::create << replaced;
    QTest::newRow("the file a link names")
        << Write::through_link
        << QStringList { "fdatasync ~real.css", "rename ~real.css -> real.css", "fsync ." };
    // A new output that a power cut loses is made again from its input.
    QTest::newRow("a new output") << Write::create_unsynced
                                  << QStringList { "rename ~site.css -> site.css" };
    QTest::newRow("written into a file with other links")
        << Write::hard_linked << QStringList { "fdatasync site.css" };
    QTest::newRow("an append") << Write::append << QStringList { "fdatasync site.css" };
    QTest::newRow("a file replaced in parts") << Write::streamed << replaced;
    QTest::newRow("written in parts into a file with other links")
        << Write::streamed_into_linked << QStringList { "fdatasync site.css" };
    // Linked in, not renamed: the link is no call the seam sees.
    QTest::newRow("a file made only where none is")
        << Write::created_once << QStringList { "fdatasync ~site.css", "fsync ." };
}

void TestFilesSyncsAppends::texts_are_synced_before_their_names()
{
    QFETCH(Write, way);
    QFETCH(QStringList, calls);
    QTemporaryDir folder;
    RecordedSyncs syncs;
    QVERIFY(write_as(way, folder.path()).ok());
    QCOMPARE(syncs.calls(folder.path()), calls);
}

void TestFilesSyncsAppends::a_failed_sync_fails_the_write_data()
{
    QTest::addColumn<Write>("way");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("a file replaced") << Write::replace << QStringList { "site.css" };
    QTest::newRow("a new file") << Write::create << QStringList {};
    QTest::newRow("written into a file with other links")
        << Write::hard_linked << QStringList { "other", "site.css" };
    QTest::newRow("an append") << Write::append << QStringList { "site.css" };
    QTest::newRow("a file replaced in parts") << Write::streamed << QStringList { "site.css" };
    QTest::newRow("written in parts into a file with other links")
        << Write::streamed_into_linked << QStringList { "other", "site.css" };
    QTest::newRow("a file made only where none is") << Write::created_once << QStringList {};
}

// A disk that reports a lost write only at the sync: the failure is the caller's to see, the
// old text stays where it can, and no temporary file is left.
void TestFilesSyncsAppends::a_failed_sync_fails_the_write()
{
    QFETCH(Write, way);
    QFETCH(QStringList, left);
    QTemporaryDir folder;
    const QString path = folder.filePath("site.css");
    Status status;
    {
        RecordedSyncs syncs(EIO);
        status = write_as(way, folder.path());
    }
    QCOMPARE(QString::fromStdString(status.message()), path + ": " + reason_of(EIO));
    QCOMPARE(entries(folder.path()), left);
    if (way == Write::replace || way == Write::append || way == Write::streamed)
        QCOMPARE(bytes_of(path), old_bytes);
}

void TestFilesSyncsAppends::append_is_cut_back_on_a_failed_write_data()
{
    add_write_fault_columns();
    add_write_fault_rows();
}

void TestFilesSyncsAppends::append_is_cut_back_on_a_failed_write()
{
    QFETCH(qulonglong, budget);
    QFETCH(int, error);
    QTemporaryDir folder;
    const QString path = folder.filePath("codes.txt");
    QVERIFY(write_bytes(path, old_bytes));
    std::string seen;
    Status status;
    {
        FaultedWrites faults(budget, error);
        status = files::append_to_file(native(path), [&](std::string_view existing, bool exists) {
            seen = std::string(existing) + (exists ? "|there" : "|new");
            return new_text;
        });
    }
    QCOMPARE(QString::fromStdString(status.message()), path + ": " + reason_of(error));
    QCOMPARE(seen, old_bytes.toStdString() + "|there");
    QCOMPARE(bytes_of(path), old_bytes);
    QCOMPARE(entries(folder.path()), QStringList { "codes.txt" });
}

void TestFilesSyncsAppends::appends_at_once_never_glue_records()
{
    QTemporaryDir folder;
    const std::string path = native(folder.filePath("codes.txt"));
    // Each record numbers itself from the lines before it: without the lock over reading the
    // end and writing, two threads would read the same end and write the same number.
    constexpr int threads = 8, rounds = 25;
    std::atomic<int> failures = 0;
    std::vector<std::thread> adders;
    for (int t = 0; t < threads; ++t) {
        adders.emplace_back([&] {
            for (int r = 0; r < rounds; ++r) {
                const Status status
                    = files::append_to_file(path, [](std::string_view existing, bool) {
                          const auto lines = std::count(existing.begin(), existing.end(), '\n');
                          return std::to_string(lines) + "\n";
                      });
                if (status.failed())
                    ++failures;
            }
        });
    }
    for (std::thread &adder : adders)
        adder.join();
    QCOMPARE(failures.load(), 0);
    std::string expected;
    for (int n = 0; n < threads * rounds; ++n)
        expected += std::to_string(n) + "\n";
    QCOMPARE(bytes_of(folder.filePath("codes.txt")).toStdString(), expected);
}

void TestFilesSyncsAppends::appends_beside_locked_replaces_all_land()
{
    QTemporaryDir folder;
    const std::string path = native(folder.filePath("codes.txt"));
    // Appends and whole-file changes at once, each numbering its line from the lines before it:
    // an append that waited on the lock of a file replaced meanwhile must find the new file, or
    // its line is lost with the old one.
    constexpr int threads = 8, rounds = 20;
    QVERIFY(write_bytes(folder.filePath("codes.txt"), ""));
    std::atomic<int> failures = 0;
    const auto numbered = [](std::string_view existing) {
        return std::to_string(std::count(existing.begin(), existing.end(), '\n')) + "\n";
    };
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([&, t] {
            for (int r = 0; r < rounds; ++r) {
                Status status = t % 2 == 0
                    ? files::append_to_file(
                        path, [&](std::string_view existing, bool) { return numbered(existing); })
                    : files::while_locked(path, [&] {
                          std::string existing;
                          if (Status read = files::read_file(path, existing); read.failed())
                              return read;
                          return files::replace_file(path, existing + numbered(existing));
                      });
                if (status.failed())
                    ++failures;
            }
        });
    }
    for (std::thread &writer : writers)
        writer.join();
    QCOMPARE(failures.load(), 0);
    std::string expected;
    for (int n = 0; n < threads * rounds; ++n)
        expected += std::to_string(n) + "\n";
    QCOMPARE(bytes_of(folder.filePath("codes.txt")).toStdString(), expected);
}

// Many files handed to a batch from several threads at once, more than it holds in flight:
// each is synced exactly once (by the batch, or by the caller it gave the file back to), its
// descriptor is closed, and a failed sync is the waiter's to see.
void TestFilesSyncsAppends::syncs_in_flight_each_reach_the_disk_once()
{
    QTemporaryDir folder;
    const auto open_descriptors = [] { return QDir("/proc/self/fd").count(); };
    constexpr int files = 48, writers = 4;
    for (const int error : { 0, EIO }) {
        const auto before = open_descriptors();
        QStringList expected;
        std::vector<posix::SyncBatch::Ticket> tickets(files);
        std::vector<int> own(files, -1); // the errno of a sync the batch gave back
        RecordedSyncs syncs(error);
        {
            posix::SyncBatch batch(8, 3);
            std::vector<std::thread> threads;
            for (int t = 0; t < writers; ++t)
                threads.emplace_back([&, t] {
                    for (int k = t; k < files; k += writers) {
                        const std::string path = native(folder.filePath(QString::number(k)));
                        posix::FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT, 0600));
                        if (!(tickets[k] = batch.submit(fd, true)))
                            own[k] = fd.valid() ? posix::sync_data(fd.get()) : EBADF;
                    }
                });
            for (std::thread &thread : threads)
                thread.join();
            posix::FileDescriptor here(::open(native(folder.path()).c_str(), O_RDONLY));
            const posix::SyncBatch::Ticket folder_ticket = batch.submit(here, false);
            for (int k = 0; k < files; ++k) {
                QCOMPARE(tickets[k] ? batch.wait(tickets[k]) : own[k], error);
                expected << "fdatasync " + QString::number(k);
            }
            if (folder_ticket) {
                QCOMPARE(batch.wait(folder_ticket), error);
                expected << "fsync .";
            }
        }
        QStringList calls = syncs.calls(folder.path());
        calls.sort();
        expected.sort();
        QCOMPARE(calls, expected);
        QCOMPARE(open_descriptors(), before);
    }
}

QTEST_APPLESS_MAIN(TestFilesSyncsAppends)
#include "test_files_syncs_appends.moc"
