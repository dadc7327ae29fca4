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
enum class Write {
    replace,
    create,
    create_unsynced,
    hard_linked,
    through_link,
    append,
    streamed, // through a Replacement, in two parts
    streamed_into_linked, // the same into a file with other hard links
    created_once, // create_file
};

inline Status write_as(Write way, const QString &folder)
{
    const QString path = folder + "/site.css";
    if (way != Write::create && way != Write::create_unsynced && way != Write::through_link
        && way != Write::created_once)
        write_bytes(path, old_bytes);
    if (way == Write::hard_linked || way == Write::streamed_into_linked)
        ::link(native(path).c_str(), native(folder + "/other").c_str());
    if (way == Write::through_link) {
        write_bytes(folder + "/real.css", old_bytes);
        QFile::link("real.css", path);
    }
    if (way == Write::append)
        return files::append_to_file(native(path), [](std::string_view, bool) { return new_text; });
    if (way == Write::created_once) {
        bool created = false;
        return files::create_file(
            native(path), new_text, created, [] { return Status::success(); });
    }
    if (way == Write::streamed || way == Write::streamed_into_linked) {
        files::Replacement replacement(native(path));
        const std::string_view text(new_text);
        Status status = replacement.begin();
        for (const std::string_view part : { text.substr(0, 3), text.substr(3) }) {
            if (status.ok())
                status = replacement.write(part);
        }
        return status.ok() ? replacement.finish() : status;
    }
    files::WriteOptions options;
    options.sync_new_file = way != Write::create_unsynced;
    return files::replace_file(native(path), new_text, options);
}

}

Q_DECLARE_METATYPE(common::testing::Write)
