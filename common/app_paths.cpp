// SPDX-License-Identifier: MIT
#include "app_paths.h"

#include <QCoreApplication>

namespace common {

QString application_folder() { return QCoreApplication::applicationDirPath(); }

QString program_path(const QString &folder, const QString &name)
{
#ifdef Q_OS_WIN
    return folder + QLatin1Char('/') + name + QStringLiteral(".exe");
#else
    return folder + QLatin1Char('/') + name;
#endif
}

QString data_file_path(const QString &file_name)
{
    return application_folder() + QLatin1Char('/') + file_name;
}

}
