// SPDX-License-Identifier: MIT
// Files for the compaction's tests: the option codes, reading and writing a page, and a failure in
// the words the user sees.
#pragma once

#include "pipeline_oracle.h"
#include "slimtag/file_io.h"
#include "text_generator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace slimtag;

Q_DECLARE_METATYPE(std::string)

namespace slimtag::testing {

// "L" RemoveLineBreaks, "I" InsertSpace, "2" Remove2Spaces, "T" RemoveSpacesBeetweenTags.
inline Options flags(const char *code)
{
    const std::string c = code;
    Options o;
    o.RemoveLineBreaks = c.find('L') != std::string::npos;
    o.InsertSpace = c.find('I') != std::string::npos;
    o.Remove2Spaces = c.find('2') != std::string::npos;
    o.RemoveSpacesBeetweenTags = c.find('T') != std::string::npos;
    return o;
}

inline std::string read_file(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll().toStdString();
}

inline void write_file(const QString &path, std::string_view text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text.data(), static_cast<qint64>(text.size())), qint64(text.size()));
}

inline std::string path_of(const QString &path) { return path.toStdString(); }

// Texts as the test log shows them, CR and LF spelled out.
inline QString shown(std::string_view text)
{
    return QString::fromStdString(testing::visible(text));
}

// The empty text when the file operation succeeded, else "file: reason".
inline QString failure(const common::Status &error)
{
    return error.failed() ? QString::fromStdString(error.message()) : QString();
}

}
