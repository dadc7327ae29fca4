// SPDX-License-Identifier: MIT
#include "settings_store.h"

#include "core/files.h"
#include "core/setting_values.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <unistd.h>

namespace common {

namespace {

    std::unique_ptr<QSettings> open_settings(const QString &folder, const QString &application)
    {
        if (folder.isEmpty())
            return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                QStringLiteral("handtools"), application);
        return std::make_unique<QSettings>(
            folder + QLatin1Char('/') + application + QStringLiteral(".ini"), QSettings::IniFormat);
    }

    // Why the settings file could not be written: QSettings says only that it failed. A file as
    // large as the new text, written beside it (or in the nearest folder that is there, when
    // its own folder could not be made), meets the same cause: a full disk, a quota, a folder
    // that takes no file.
    QString why_not_written(const QString &file, qint64 size)
    {
        QString folder = QFileInfo(file).path();
        while (!QFileInfo(folder).exists() && QFileInfo(folder).path() != folder)
            folder = QFileInfo(folder).path();
        const std::string probe = QFile::encodeName(
            folder + QStringLiteral("/.") + QFileInfo(file).fileName() + QStringLiteral(".probe"))
                                      .toStdString();
        // Made fresh and never written through what stands at its name.
        const common::Status written
            = common::files::write_private_file(probe, std::string(std::size_t(size), '\n'));
        if (written.ok()) {
            ::unlink(probe.c_str());
            return QStringLiteral(
                "the cause is not known: a file of its size can be written there");
        }
        return QString::fromLocal8Bit(written.reason);
    }

}

QString boolean_text(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString check_box_text(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

SettingsStore::SettingsStore(QString settings_folder)
    : folder(std::move(settings_folder))
{
}

QString SettingsStore::file_path(const QString &application) const
{
    return open_settings(folder, application)->fileName();
}

QString SettingsStore::read_setting(
    const QString &application, const QString &section, const QString &key, int default_value) const
{
    auto settings = open_settings(folder, application);
    QVariant value = settings->value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return QString::number(default_value);
    // An INI value holding a comma comes back as a list; the store holds plain texts.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool SettingsStore::write_setting(
    const QString &application, const QString &section, const QString &key, const QString &value)
{
    auto settings = open_settings(folder, application);
    settings->setValue(section + QLatin1Char('/') + key, value);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    if (!failure_reported && failure_handler) {
        failure_reported = true;
        const qint64 size
            = QFileInfo(settings->fileName()).size() + key.size() + value.size() + 1024;
        failure_handler(settings->fileName(), why_not_written(settings->fileName(), size));
    }
    return false;
}

void SettingsStore::set_failure_handler(FailureHandler handler)
{
    failure_handler = std::move(handler);
}

QString SettingsStore::read_setting(const SettingKey &key) const
{
    return read_setting(QLatin1String(key.application), QLatin1String(key.section),
        QLatin1String(key.key), key.default_value);
}

bool SettingsStore::write_setting(const SettingKey &key, const QString &value)
{
    return write_setting(
        QLatin1String(key.application), QLatin1String(key.section), QLatin1String(key.key), value);
}

bool SettingsStore::read_boolean(const SettingKey &key) const
{
    return to_boolean(read_setting(key).toStdString()).value_or(key.default_value != 0);
}

int SettingsStore::read_small_integer(const SettingKey &key) const
{
    return to_small_integer(read_setting(key).toStdString()).value_or(key.default_value);
}

double SettingsStore::read_number(const SettingKey &key) const
{
    return to_number(read_setting(key).toStdString()).value_or(key.default_value);
}

}
