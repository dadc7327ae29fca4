// SPDX-License-Identifier: MIT
// What the file layer's tests share: the old and new texts, and the ways a text reaches a file.
#pragma once

#include "common/core/files.h"
#include "common/testing/file_faults.h"

#include <QFile>
#include <QString>
#include <QTest>

#include <string>

#include <unistd.h>

namespace common::testing {

inline std::string native(const QString &path) { return QFile::encodeName(path).toStdString(); }

inline const QByteArray old_bytes = "the user's own text\r\n";
inline const std::string new_text = std::string(300, 'n') + "\r\n";

// The ways a text reaches a file, each into site.css of `folder`, made ready first.
enum class Write { replace, create, create_unsynced, hard_linked, through_link, append };

inline Status write_as(Write way, const QString &folder)
{
    const QString path = folder + "/site.css";
    if (way != Write::create && way != Write::create_unsynced && way != Write::through_link)
        write_bytes(path, old_bytes);
    if (way == Write::hard_linked)
        ::link(native(path).c_str(), native(folder + "/other").c_str());
    if (way == Write::through_link) {
        write_bytes(folder + "/real.css", old_bytes);
        QFile::link("real.css", path);
    }
    if (way == Write::append)
        return files::append_to_file(native(path), [](std::string_view, bool) { return new_text; });
    files::WriteOptions options;
    options.sync_new_file = way != Write::create_unsynced;
    return files::replace_file(native(path), new_text, options);
}

}

Q_DECLARE_METATYPE(common::testing::Write)
