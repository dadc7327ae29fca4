// SPDX-License-Identifier: MIT
// The application folder (the one that holds the running program) and the paths built from it.
#pragma once

#include <QString>

namespace common {

// The real folder of the executable, symbolic links resolved.
QString application_folder();

// folder + "/" + name + the platform's executable suffix (none here, ".exe" on Windows).
QString program_path(const QString &folder, const QString &name);

// A data file that ships beside the program.
QString data_file_path(const QString &file_name);

}
