// SPDX-License-Identifier: MIT
// The colour tool's main window on a settings store of its own, with scripted dialogs and
// message boxes, for the tests of all three windows.
#pragma once

#include "tintwell/main_window.h"

#include "common/testing/scripted_dialogs.h"
#include "common/testing/temp_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <memory>

namespace tintwell::testing {

using Settings = QMap<QString, QString>;

inline const QString application = QStringLiteral("Tintwell");
inline const QString section = QStringLiteral("Replacement");

// The folder of the built program, with the colors.txt that ships beside it.
inline QString program_folder() { return qEnvironmentVariable("HANDTOOLS_BIN"); }

inline QColor as_qcolor(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The tool on a settings store of its own, with scripted dialogs.
struct Tool {
    explicit Tool(const Settings &stored = {}, const QString &folder = program_folder())
    {
        for (auto it = stored.begin(); it != stored.end(); ++it)
            settings.store.write_setting(application, section, it.key(), it.value());
        window = std::make_unique<Form1>(settings.store, dialogs, messages, folder, 15.0);
    }
    QString stored(const QString &key) const
    {
        return settings.store.read_setting(application, section, key, -99);
    }
    QString text() const { return window->Text1->text(); }
    int swatch() const
    {
        // What the swatch shows, and what the window reports of it, agree.
        if (window->Label5->palette().color(QPalette::Window) != as_qcolor(window->swatch_color()))
            return -1;
        return window->swatch_color();
    }

    common::testing::TempSettings settings;
    common::testing::ScriptedDialogs dialogs;
    common::testing::ScriptedMessages messages;
    std::unique_ptr<Form1> window;
};

}
