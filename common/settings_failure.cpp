// SPDX-License-Identifier: MIT
#include "settings_failure.h"

#include "message_box.h"
#include "settings_store.h"

#include <QCoreApplication>

namespace common {

void report_settings_failures(
    SettingsStore &settings, MessageBackend &messages, QString tool_title, QString what)
{
    settings.set_failure_handler([&messages, title = std::move(tool_title), what = std::move(what)](
                                     const QString &file, const QString &reason) {
        MessageBoxes(messages, title, nullptr)
            .show(QCoreApplication::translate(
                      "common::SettingsStore", "%1\n%2: the file could not be written (%3).")
                      .arg(what, file, reason),
                MessageButtons::Ok, MessageIcon::Warning);
    });
}

}
