// SPDX-License-Identifier: MIT
// The file layer: replacing a file whole or in parts, reading it, a tool's own file, and a real
// full disk.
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

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void replace_keeps_the_old_file_on_a_failed_write_data();
    void replace_keeps_the_old_file_on_a_failed_write();
    void replace_keeps_permissions_and_links();
    void targets_that_are_no_regular_file_are_refused();
    void replacement_in_parts_data();
    void replacement_in_parts();
    void read_in_parts_refuses_what_read_file_refuses();
    void read_only_is_said_only_when_it_is_data();
    void read_only_is_said_only_when_it_is();
    void private_file_never_follows_what_stands_at_its_name();
    void readers_are_bounded();
    void real_full_disk();
};

void TestFiles::replace_keeps_the_old_file_on_a_failed_write_data()
{
    // Written into the file itself: the room is reserved before a byte changes.
    add_linked_write_fault_rows("other hard links");
}

void TestFiles::replace_keeps_the_old_file_on_a_failed_write()
{
    QFETCH(qulonglong, budget);
    QFETCH(int, error);
    QTemporaryDir folder;
    const QString path = folder.filePath("site.css");
    check_failed_write_keeps_the_file(folder.path(), "site.css", old_bytes,
        [&] { return files::replace_file(native(path), new_text); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(bytes_of(path).toStdString(), new_text);

    // A new file that does not fit leaves nothing behind.
    const QStringList before = entries(folder.path());
    {
        FaultedWrites faults(budget, error);
        QVERIFY(files::replace_file(native(folder.filePath("new.css")), new_text).failed());
    }
    QCOMPARE(entries(folder.path()), before);
}

void TestFiles::replace_keeps_permissions_and_links()
{
    QTemporaryDir folder;
    const QString real = folder.filePath("real.css");
    const QString link = folder.filePath("link.css");
    QVERIFY(write_bytes(real, old_bytes));
    QVERIFY(::chmod(native(real).c_str(), 0640) == 0);
    QVERIFY(QFile::link(real, link));
    QVERIFY(files::replace_file(native(link), "new").ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(bytes_of(real), QByteArray("new"));
    struct stat st { };
    QVERIFY(::stat(native(real).c_str(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));

    // Another hard link sees the new text: the file was written into, not replaced.
    const QString other = folder.filePath("other.css");
    QVERIFY(::link(native(real).c_str(), native(other).c_str()) == 0);
    QVERIFY(files::replace_file(native(real), "third").ok());
    QCOMPARE(bytes_of(other), QByteArray("third"));
    // A shorter text leaves nothing of the longer one behind it.
    QVERIFY(files::replace_file(native(real), "4th").ok());
    QCOMPARE(bytes_of(other), QByteArray("4th"));
    QCOMPARE(entries(folder.path()), QStringList({ "link.css", "other.css", "real.css" }));

    // A link to a file still to be made: the file is made where it points, the link stays.
    const QString dangling = folder.filePath("later.css");
    QVERIFY(QFile::link("made/later.css", dangling));
    QVERIFY(QDir(folder.path()).mkdir("made"));
    QVERIFY(files::replace_file(native(dangling), "later").ok());
    QVERIFY(QFileInfo(dangling).isSymLink());
    QCOMPARE(bytes_of(folder.filePath("made/later.css")), QByteArray("later"));

    // A new file gets what any new file gets: 0666 less the umask.
    const mode_t umask_before = ::umask(027);
    const Status made = files::replace_file(native(folder.filePath("new.css")), "new");
    ::umask(umask_before);
    QVERIFY(made.ok());
    QVERIFY(::stat(native(folder.filePath("new.css")).c_str(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
}

void TestFiles::targets_that_are_no_regular_file_are_refused()
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("pipe");
    QVERIFY(::mkfifo(native(fifo).c_str(), 0600) == 0);
    // No reader: an open for writing would wait for ever.
    Status status = files::replace_file(native(fifo), "x");
    QCOMPARE(QString::fromStdString(status.message()), fifo + ": is a FIFO, not a regular file");
    status = files::replace_file("/dev/null", "x");
    QCOMPARE(
        QString::fromStdString(status.message()), "/dev/null: is a device, not a regular file");
    status = files::replace_file(native(folder.path()), "x");
    QCOMPARE(QString::fromStdString(status.message()), folder.path() + ": Is a directory");
    // Nor is anything added to a FIFO or a device that is there already. The FIFO is held open
    // here with more in it than the append may read, so an append that took it for a file
    // fails at once, never waiting for an end that cannot come.
    {
        const posix::FileDescriptor held(::open(native(fifo).c_str(), O_RDWR | O_NONBLOCK));
        const std::string waiting(17, 'w');
        QVERIFY(held.valid() && ::write(held.get(), waiting.data(), waiting.size()) == 17);
        status = files::append_to_file(
            native(fifo), [](std::string_view, bool) { return "x"; }, waiting.size() - 1);
        QCOMPARE(
            QString::fromStdString(status.message()), fifo + ": is a FIFO, not a regular file");
        // Nothing was taken out of it, nor put in.
        char left[64];
        const ssize_t got = ::read(held.get(), left, sizeof left);
        QCOMPARE(std::string(left, std::size_t(std::max<ssize_t>(got, 0))), waiting);
    }
    status = files::append_to_file("/dev/null", [](std::string_view, bool) { return "x"; });
    QCOMPARE(
        QString::fromStdString(status.message()), "/dev/null: is a device, not a regular file");
    status = files::replace_file(native(folder.filePath("none/x.css")), "x");
    QCOMPARE(QString::fromStdString(status.reason), QString("No such file or directory"));
    // A command-line program writes a device as a stream when asked to.
    files::WriteOptions streams;
    streams.streams = true;
    QVERIFY(files::replace_file("/dev/null", "x", streams).ok());
    QCOMPARE(entries(folder.path()), QStringList { "pipe" });
}

void TestFiles::replacement_in_parts_data()
{
    QTest::addColumn<bool>("hard_link");
    QTest::addColumn<qulonglong>("size");
    QTest::newRow("replaced") << false << qulonglong(300000);
    QTest::newRow("hard link, a few bytes") << true << qulonglong(300000);
    // Beyond what waits in memory: the bytes wait in a file of their own.
    QTest::newRow("hard link, many bytes") << true << qulonglong(9'000'000);
}

void TestFiles::replacement_in_parts()
{
    QFETCH(bool, hard_link);
    QFETCH(qulonglong, size);
    QTemporaryDir folder;
    const QString path = folder.filePath("page.html");
    const QString other = folder.filePath("other.html");
    QVERIFY(write_bytes(path, old_bytes));
    if (hard_link)
        QVERIFY(::link(native(path).c_str(), native(other).c_str()) == 0);
    const QStringList before = entries(folder.path());
    std::string text(size, 'x');
    for (std::size_t k = 0; k < text.size(); k += 997)
        text[k] = char('a' + k % 26);
    const auto write_in_parts = [&](files::Replacement &replacement, std::size_t upto) {
        for (std::size_t at = 0; at < upto; at += 65536)
            QVERIFY(replacement.write(std::string_view(text).substr(at, 65536)).ok());
    };

    // Given up half way: the file is what it was, and nothing is left beside it.
    {
        files::Replacement replacement(native(path));
        QVERIFY(replacement.begin().ok());
        write_in_parts(replacement, text.size() / 2);
        QCOMPARE(bytes_of(path), old_bytes);
    }
    QCOMPARE(bytes_of(path), old_bytes);
    QCOMPARE(entries(folder.path()), before);

    // A write that fails part-way leaves the same.
    {
        FaultedWrites faults(1000, ENOSPC);
        files::Replacement replacement(native(path));
        QVERIFY(replacement.begin().ok());
        Status status;
        for (std::size_t at = 0; at < text.size() && status.ok(); at += 65536)
            status = replacement.write(std::string_view(text).substr(at, 65536));
        if (status.ok())
            status = replacement.finish();
        // Where the bytes waited in a file of their own, the message says so after the reason.
        QVERIFY2(
            QString::fromStdString(status.message()).startsWith(path + ": " + reason_of(ENOSPC)),
            status.message().c_str());
    }
    QCOMPARE(bytes_of(path), old_bytes);
    QCOMPARE(entries(folder.path()), before);

    files::Replacement replacement(native(path));
    QVERIFY(replacement.begin().ok());
    write_in_parts(replacement, text.size());
    QVERIFY(replacement.finish().ok());
    QVERIFY(bytes_of(path).toStdString() == text);
    if (hard_link)
        QVERIFY(bytes_of(other).toStdString() == text);
    QCOMPARE(entries(folder.path()), before);
}

void TestFiles::read_in_parts_refuses_what_read_file_refuses()
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("pipe");
    QVERIFY(::mkfifo(native(fifo).c_str(), 0600) == 0);
    for (const std::string &path : { native(fifo), std::string("/dev/null"), native(folder.path()),
             native(folder.filePath("none")) }) {
        posix::FileDescriptor fd;
        struct stat st { };
        std::string bytes;
        QCOMPARE(QString::fromStdString(files::open_to_read(path, fd, st).message()),
            QString::fromStdString(files::read_file(path, bytes).message()));
    }
    posix::FileDescriptor fd;
    struct stat st { };
    QVERIFY(write_bytes(folder.filePath("page.html"), old_bytes));
    QVERIFY(files::open_to_read(native(folder.filePath("page.html")), fd, st).ok());
    char part[8];
    std::size_t got = 0;
    QCOMPARE(posix::read_some(fd.get(), part, sizeof part, got), 0);
    QCOMPARE(QByteArray(part, int(got)), old_bytes.left(8));
}

void TestFiles::read_only_is_said_only_when_it_is_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only folder, file writable") << "folder";
    QTest::newRow("written but not read, append") << "write-only";
}

void TestFiles::read_only_is_said_only_when_it_is()
{
    QFETCH(QString, kind);
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    QTemporaryDir folder;
    const QString path = folder.filePath("codes.txt");
    QVERIFY(write_bytes(path, old_bytes));
    auto append = [&] {
        return files::append_to_file(native(path), [](std::string_view, bool) { return "x"; });
    };
    if (kind == "file") {
        QVERIFY(::chmod(native(path).c_str(), 0444) == 0);
        for (const Status &status : { files::replace_file(native(path), "x"), append() }) {
            QCOMPARE(QString::fromStdString(status.reason), QString("Permission denied"));
            QVERIFY(status.read_only);
        }
    } else if (kind == "folder") {
        // The rename cannot be made, but the file takes the text in place.
        QVERIFY(::chmod(native(folder.path()).c_str(), 0555) == 0);
        QVERIFY(files::replace_file(native(path), "new").ok());
        QCOMPARE(bytes_of(path), QByteArray("new"));
        QVERIFY(::chmod(native(folder.path()).c_str(), 0755) == 0);
    } else {
        QVERIFY(::chmod(native(path).c_str(), 0200) == 0);
        const Status status = append();
        QVERIFY(status.failed());
        QVERIFY(!status.read_only);
        QVERIFY(QString::fromStdString(status.reason).contains("written but not read"));
        QVERIFY(::chmod(native(path).c_str(), 0600) == 0);
        QCOMPARE(bytes_of(path), old_bytes);
    }
}

void TestFiles::private_file_never_follows_what_stands_at_its_name()
{
    QTemporaryDir folder;
    const QString theirs = folder.filePath("theirs.txt");
    const QString preview = folder.filePath("glyphory.tmp.html");
    QVERIFY(write_bytes(theirs, old_bytes));
    QVERIFY(QFile::link(theirs, preview));
    {
        FaultedWrites faults(3, ENOSPC);
        QVERIFY(files::write_private_file(native(preview), "&amp;\r\n").failed());
    }
    QCOMPARE(entries(folder.path()), QStringList({ "glyphory.tmp.html", "theirs.txt" }));
    QVERIFY(files::write_private_file(native(preview), "&amp;\r\n").ok());
    QCOMPARE(bytes_of(theirs), old_bytes);
    QVERIFY(!QFileInfo(preview).isSymLink());
    QCOMPARE(bytes_of(preview), QByteArray("&amp;\r\n"));
    struct stat st { };
    QVERIFY(::lstat(native(preview).c_str(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(entries(folder.path()), QStringList({ "glyphory.tmp.html", "theirs.txt" }));
}

void TestFiles::readers_are_bounded()
{
    QTemporaryDir folder;
    std::string bytes = "left over";
    const QString fifo = folder.filePath("chars.txt");
    QVERIFY(::mkfifo(native(fifo).c_str(), 0600) == 0);
    // A FIFO with no writer would block a plain open; this returns at once.
    Status status = files::read_file(native(fifo), bytes);
    QCOMPARE(QString::fromStdString(status.message()), fifo + ": is a FIFO, not a regular file");
    QVERIFY(bytes.empty());
    status = files::read_file("/dev/zero", bytes);
    QCOMPARE(QString::fromStdString(status.reason), QString("is a device, not a regular file"));

    // Past the cap (a sparse file, so it costs no disk): refused before a byte is read.
    const QString big = folder.filePath("codes.txt");
    QVERIFY(write_bytes(big, ""));
    QVERIFY(::truncate(native(big).c_str(), off_t(files::data_file_limit) + 1) == 0);
    status = files::read_file(native(big), bytes);
    QCOMPARE(QString::fromStdString(status.reason),
        QString("is larger than 64 MiB, the most this file may hold"));
    QCOMPARE(status.error, EFBIG);
    QVERIFY(::truncate(native(big).c_str(), off_t(files::data_file_limit)) == 0);
    QVERIFY(files::read_file(native(big), bytes).ok());
    QCOMPARE(bytes.size(), files::data_file_limit);
    // About the input's size in memory, not twice that.
    QVERIFY(bytes.capacity() <= files::data_file_limit + 64);

    // A file whose size says nothing of what it holds, as /proc's files say 0: the cap holds
    // while it is read.
    status = files::read_file("/proc/self/maps", bytes, 16);
    QCOMPARE(QString::fromStdString(status.reason),
        QString("is larger than 16 bytes, the most this file may hold"));
    QVERIFY(bytes.empty());
}

void TestFiles::real_full_disk()
{
    FullDisk disk;
    if (!disk.mounted)
        QSKIP(disk.reason.c_str());
    const QString path = disk.path("site.css");
    QVERIFY(write_bytes(path, old_bytes));
    QVERIFY(disk.fill());
    const Status status = files::replace_file(native(path), std::string(64 * 1024, 'n'));
    QCOMPARE(QString::fromStdString(status.message()), path + ": No space left on device");
    QCOMPARE(bytes_of(path), old_bytes);
    QCOMPARE(entries(disk.folder.path()), QStringList({ ".filler", "site.css" }));
    const Status appended = files::append_to_file(
        native(path), [](std::string_view, bool) { return std::string(64 * 1024, 'a'); });
    QCOMPARE(QString::fromStdString(appended.reason), QString("No space left on device"));
    QCOMPARE(bytes_of(path), old_bytes);
}

QTEST_APPLESS_MAIN(TestFiles)
#include "test_files.moc"
