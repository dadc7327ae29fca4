// SPDX-License-Identifier: MIT
// The per-user settings store: text values under (application, section, key), one INI file per
// application. Readers get the decimal text of their default when nothing is stored, and the
// typed readers fall back to that default when the stored text does not convert.
#pragma once

#include "core/setting_key.h"

#include <QString>

#include <functional>

namespace common {

// The forms in which values are written: a Boolean as "True" or "False", a check box's state
// as "1" (ticked) or "0" (clear).
QString boolean_text(bool value);
QString check_box_text(bool ticked);

class SettingsStore {
public:
    // An empty folder means the user's own configuration folder ($XDG_CONFIG_HOME/handtools).
    explicit SettingsStore(QString folder = {});

    QString read_setting(const QString &application, const QString &section, const QString &key,
        int default_value) const;
    // True when the value reached the file. A write that fails (a full disk, a folder that
    // takes no file) leaves the old file whole, since the file is replaced, never rewritten in
    // place; the first failure of a store is handed to the failure handler.
    bool write_setting(const QString &application, const QString &section, const QString &key,
        const QString &value);

    // Through a tool's key table: the address and the default come from the row.
    QString read_setting(const SettingKey &key) const;
    bool write_setting(const SettingKey &key, const QString &value);
    bool read_boolean(const SettingKey &key) const;
    int read_small_integer(const SettingKey &key) const;
    double read_number(const SettingKey &key) const;

    // The file that holds an application's settings.
    QString file_path(const QString &application) const;

    // Tells the user, in the tool's own words, that settings were not kept: called once, for
    // the first write that fails, with the file's path and the reason in the system's words
    // ("No space left on device", "Permission denied").
    using FailureHandler = std::function<void(const QString &file, const QString &reason)>;
    void set_failure_handler(FailureHandler handler);

private:
    QString folder;
    FailureHandler failure_handler;
    bool failure_reported = false;
};

}
