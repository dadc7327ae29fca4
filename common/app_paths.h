// SPDX-License-Identifier: MIT
// The application folder (the one that holds the running program) and the paths built from it.
#pragma once

#include <QString>
#include <QStringList>

namespace common {

// The real folder of the executable, symbolic links resolved.
QString application_folder();

// folder + "/" + name + the platform's executable suffix (none here, ".exe" on Windows).
QString program_path(const QString &folder, const QString &name);

// The folders a data file is looked for in, first to last: the program's own folder (the build
// tree, or a folder the suite was unpacked into), then the installed data folder relative to it
// (`../share/handtools`, and the install layout's own relative path when that differs), so an
// installed tree can be moved as a whole.
QStringList data_folders(const QString &program_folder);

// The first of data_folders(program_folder) that holds the file; the program's own folder when
// none does, so a message about the missing file names the place it is looked for first.
QString data_folder(const QString &file_name, const QString &program_folder);
QString data_folder(const QString &file_name); // from application_folder()

// data_folder(file_name) + "/" + file_name.
QString data_file_path(const QString &file_name);

// A data file that the install lays under a name of its own: `file_name` beside the program
// (the build tree), else `installed_name` in the installed data folder. Where neither is, the
// path beside the program.
QString data_file_path(const QString &file_name, const QString &installed_name);

// A folder for a tool's own passing files (a preview page) that no other user can write: the
// user's runtime folder, else the user's cache folder. Never a fixed path in a shared folder.
QString private_file_folder();

}
