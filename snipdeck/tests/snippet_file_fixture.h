// SPDX-License-Identifier: MIT
// Snippet files in a temporary folder, and the table rows of the snippet file's tests.
#pragma once

#include "snipdeck/snippet_file.h"

#include "common/core/posix_io.h"
#include "common/core/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <unistd.h>

using namespace snipdeck;

namespace snipdeck::testing {

inline QStringList texts(const std::vector<std::string> &list)
{
    QStringList out;
    for (const std::string &text : list)
        out.append(QString::fromStdString(text));
    return out;
}

// One field of every record, read the way the window reads it.
template <typename Field> QStringList texts(const Library &library, Field field)
{
    QStringList out;
    for (std::size_t i = 0; i < library.names.size(); ++i) {
        const auto text = field(library, i);
        out.append(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    return out;
}

// Records "name N" with one code line each, the layout the reader expects.
inline std::string numbered_records(int count)
{
    std::string file;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            file += "%\r\n";
        file += "name " + std::to_string(i) + "\r\ntag " + std::to_string(i) + "\r\ncomment\r\n<b>"
            + std::to_string(i) + "</b>\r\n";
    }
    return file;
}

// Every listed name has its record and its place, and the count is what the rules give.
inline void check_consistent(const Library &library, std::size_t file_size)
{
    QCOMPARE(library.fields.size(), library.names.size());
    // Every field lies in the text the library holds.
    for (const Fields &fields : library.fields) {
        for (const Span &span : { fields.inside_tag, fields.comment, fields.code })
            QVERIFY(span.begin + span.size <= library.text.size());
    }
    QCOMPARE(library.places.size(), library.names.size());
    for (std::size_t i = 0; i < library.places.size(); ++i) {
        QVERIFY(library.places[i].begin <= library.places[i].end);
        QVERIFY(library.places[i].end <= file_size);
        if (i > 0)
            QVERIFY(library.places[i - 1].end < library.places[i].begin);
    }
    QVERIFY(library.snippet_no >= 1);
    auto listed = std::int64_t(library.names.size());
    QVERIFY(library.snippet_no == listed || library.snippet_no == listed + 1);
}

struct Folder {
    QTemporaryDir dir;
    std::string path(const char *name = "codes.txt") const
    {
        return QFile::encodeName(dir.filePath(name)).toStdString();
    }
    void write(const QByteArray &contents, const char *name = "codes.txt") const
    {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QByteArray contents(const char *name = "codes.txt") const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
};

struct ReaderCase {
    const char *row = "";
    QByteArray file = {};
    QStringList names = {}, inside_tags = {}, comments = {}, codes = {};
    int snippet_no = 1;
};

struct AppendCase {
    const char *row = "";
    std::optional<QByteArray> before = {}; // none: no file
    Snippet snippet = {};
    QByteArray after = {};
};

struct ChangeCase {
    const char *row = "";
    QByteArray before = {};
    std::size_t position = 0;
    std::optional<Snippet> snippet = {}; // none: delete
    QByteArray after = {};
};

// A first change of a library, as a window makes it: the record at position 0 of the starter
// ("a" then "b") edited or deleted, or a record added.
enum class FirstChange { add_x, add_y, edit_first, delete_first };

inline common::Status make_first_change(FirstChange change, const LibraryFiles &files)
{
    const Snippet first { "a", "t", "c", "x\r\n" };
    const Snippet edited { "e", "t", "c", "x\r\n" };
    switch (change) {
    case FirstChange::add_x:
        return add_snippet(files, { "X", "t", "c", "<x>" });
    case FirstChange::add_y:
        return add_snippet(files, { "Y", "t", "c", "<y>" });
    case FirstChange::edit_first:
        return change_snippet(files, 0, first, &edited);
    case FirstChange::delete_first:
        return change_snippet(files, 0, first, nullptr);
    }
    return common::Status::success();
}

struct FirstChangesCase {
    const char *row = "";
    FirstChange held = FirstChange::add_x; // stopped just before its file gets its name
    FirstChange other = FirstChange::add_y; // made meanwhile, from start to end
    QStringList names = {};
};

}

Q_DECLARE_METATYPE(snipdeck::testing::ReaderCase)
Q_DECLARE_METATYPE(snipdeck::testing::AppendCase)
Q_DECLARE_METATYPE(snipdeck::testing::ChangeCase)
Q_DECLARE_METATYPE(snipdeck::testing::FirstChangesCase)
