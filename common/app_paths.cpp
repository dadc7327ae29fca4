// SPDX-License-Identifier: MIT
#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The data folder seen from the programs' folder in the install layout, set by the build.
#ifndef HANDTOOLS_DATA_FROM_PROGRAMS
#define HANDTOOLS_DATA_FROM_PROGRAMS "../share/handtools"
#endif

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

QStringList data_folders(const QString &program_folder)
{
    QStringList folders { program_folder };
    for (const QString &relative :
        { QStringLiteral("../share/handtools"), QStringLiteral(HANDTOOLS_DATA_FROM_PROGRAMS) }) {
        QString folder = QDir::cleanPath(program_folder + QLatin1Char('/') + relative);
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

QString data_folder(const QString &file_name, const QString &program_folder)
{
    const QStringList folders = data_folders(program_folder);
    for (const QString &folder : folders) {
        if (QFileInfo(folder + QLatin1Char('/') + file_name).isFile())
            return folder;
    }
    return program_folder;
}

QString data_folder(const QString &file_name)
{
    return data_folder(file_name, application_folder());
}

QString data_file_path(const QString &file_name)
{
    return data_folder(file_name) + QLatin1Char('/') + file_name;
}

QString data_file_path(const QString &file_name, const QString &installed_name)
{
    const QStringList folders = data_folders(application_folder());
    const QString beside = folders.front() + QLatin1Char('/') + file_name;
    if (QFileInfo(beside).isFile())
        return beside;
    for (qsizetype i = 1; i < folders.size(); ++i) {
        const QString installed = folders[i] + QLatin1Char('/') + installed_name;
        if (QFileInfo(installed).isFile())
            return installed;
    }
    return beside;
}

QString private_file_folder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

}
