// SPDX-License-Identifier: MIT
// Test support for the file layer's failures: the write-fault seam armed for one scope, the
// rows every writer's test runs through, the syncs and renames a write made, and a real full
// file system where the test may mount one. Standard library, POSIX and QtTest only.
#pragma once

#include "common/core/posix_io.h"
#include "common/core/status.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <sys/mount.h>
#include <unistd.h>

namespace common::testing {

// Every write through the file layer fails once `budget` bytes have gone, for this scope.
struct FaultedWrites {
    FaultedWrites(std::size_t budget, int error)
    {
        posix::faults::fail_writes_after(budget, error);
    }
    ~FaultedWrites() { posix::faults::clear(); }
    FaultedWrites(const FaultedWrites &) = delete;
    FaultedWrites &operator=(const FaultedWrites &) = delete;
};

// Every sync and rename through the file layer while it lives; with an `error`, every sync
// (or every one of the kind `failing`) fails with it, as a disk that reports a lost write does.
class RecordedSyncs {
public:
    explicit RecordedSyncs(int error = 0, std::optional<posix::syncs::Call> failing = {})
    {
        posix::syncs::start_recording(error, failing);
    }
    ~RecordedSyncs() { (void)posix::syncs::stop_recording(); }
    RecordedSyncs(const RecordedSyncs &) = delete;
    RecordedSyncs &operator=(const RecordedSyncs &) = delete;

    // The calls made so far, and the seam off: "fdatasync NAME", "fsync NAME"
    // or "rename NAME -> NAME", each path relative to `folder` ("." for the folder itself) and
    // a temporary file's random name shown as "~" and the name it stands beside.
    QStringList calls(const QString &folder)
    {
        const QString root = QFileInfo(folder).canonicalFilePath();
        const auto shown = [&](const std::string &path) {
            QString name = QString::fromStdString(path);
            if (name == root)
                return QString(".");
            if (name.startsWith(root + '/'))
                name = name.mid(root.size() + 1);
            static const QRegularExpression temporary(R"((^|/)\.([^/]+)\.[a-z]+-[^/.]+$)");
            return name.replace(temporary, R"(\1~\2)");
        };
        static const char *const names[] = { "fdatasync", "fsync", "rename" };
        QStringList out;
        for (const posix::syncs::Event &event : posix::syncs::stop_recording()) {
            QString line = QString(names[int(event.call)]) + ' ' + shown(event.path);
            if (event.call == posix::syncs::Call::rename)
                line += " -> " + shown(event.to);
            out << line;
        }
        return out;
    }
};

struct WriteFault {
    const char *name;
    std::size_t budget;
    int error;
};

// A disk full before the first byte, a quota that ends a write part-way, and a disk that fills
// after a few bytes: each writer must leave the old bytes and no temporary file in all three.
inline constexpr WriteFault write_faults[] = {
    { .name = "full disk before the first byte", .budget = 0, .error = ENOSPC },
    { .name = "quota reached after 5 bytes", .budget = 5, .error = EDQUOT },
    { .name = "full disk after 40 bytes", .budget = 40, .error = ENOSPC },
};

// A row per fault that ends a write of `size` bytes before its end, in the columns "budget"
// and "error".
inline void add_write_fault_rows(std::size_t size = std::size_t(-1))
{
    for (const WriteFault &fault : write_faults) {
        if (fault.budget < size)
            QTest::addRow("%s", fault.name) << qulonglong(fault.budget) << fault.error;
    }
}
inline void add_write_fault_columns()
{
    QTest::addColumn<qulonglong>("budget");
    QTest::addColumn<int>("error");
}

inline QString reason_of(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The names in a folder, hidden ones included: a temporary file left behind shows here.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline QByteArray bytes_of(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

inline bool write_bytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The rows of a writer's fault test: every write fault, for a file that is replaced and for one
// that other hard links share, which is written into (`linked` says how), in the columns
// "hard_link", "budget" and "error".
inline void add_linked_write_fault_rows(const char *linked)
{
    QTest::addColumn<bool>("hard_link");
    add_write_fault_columns();
    for (const WriteFault &fault : write_faults) {
        QTest::addRow("replaced, %s", fault.name)
            << false << qulonglong(fault.budget) << fault.error;
        QTest::addRow("%s, %s", linked, fault.name)
            << true << qulonglong(fault.budget) << fault.error;
    }
}

// The body of a test on those rows: `name` in `folder`, holding `before` and with a second hard
// link on a "hard_link" row, is written by `write` while the row's fault is armed. The write
// fails in the fault's words and leaves the old bytes and nothing else behind; once there is
// room, the same write goes through. The caller checks what it wrote.
template <typename Write>
void check_failed_write_keeps_the_file(
    const QString &folder, const QString &name, const QByteArray &before, Write write)
{
    QFETCH(bool, hard_link);
    QFETCH(qulonglong, budget);
    QFETCH(int, error);
    const QString path = folder + '/' + name;
    QVERIFY(write_bytes(path, before));
    if (hard_link)
        QVERIFY(::link(QFile::encodeName(path).constData(),
                    QFile::encodeName(path + ".link").constData())
            == 0);
    const QStringList names = entries(folder);
    Status status;
    {
        FaultedWrites faults(budget, error);
        status = write();
    }
    QVERIFY(status.failed());
    QCOMPARE(QString::fromStdString(status.message()), path + ": " + reason_of(error));
    QCOMPARE(status.read_only, false);
    QCOMPARE(bytes_of(path), before);
    QCOMPARE(entries(folder), names);

    QVERIFY(write().ok());
    QCOMPARE(entries(folder), names);
}

// A small tmpfs mounted for the test and filled to the last block, where the test runs as root
// and may mount; `reason` says why not otherwise.
class FullDisk {
public:
    FullDisk()
    {
        if (::geteuid() != 0) {
            reason = "mounting a full tmpfs needs the superuser";
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=256k")
            != 0) {
            reason = "cannot mount a tmpfs here: " + std::string(std::strerror(errno));
            return;
        }
        mounted = true;
    }
    ~FullDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    QString path(const QString &name) const { return folder.filePath(name); }
    // Takes every free block, so the next write that needs one fails with ENOSPC.
    bool fill() const
    {
        QFile filler(path(".filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
        // The last partial block as well.
        while (filler.write("x", 1) == 1 && filler.flush()) { }
        return true;
    }

    QTemporaryDir folder;
    bool mounted = false;
    std::string reason;
};

}
