// SPDX-License-Identifier: MIT
// The colour tool's main window on a settings store of its own, with scripted dialogs, message
// boxes and screen, for the tests of all its windows. Controls are found by their objectName.
#pragma once

#include "tintwell/main_window.h"
#include "tintwell/screen_picker.h"

#include "common/testing/scripted_dialogs.h"
#include "common/testing/temp_settings.h"

#include <QApplication>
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

inline int value_of(const QColor &color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

// The control of that objectName; a name that finds none stops the test run, as a misspelt
// name would otherwise read as a failing behaviour.
template <typename T> T *child(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s", qPrintable(window.objectName()), name);
    return found;
}

// The loaded top-level windows of that class, the newest last.
template <typename T> QList<T *> top_levels()
{
    QList<T *> found;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(top))
            found << window;
    }
    return found;
}

// The one shown, or else the one loaded; none when there is none.
template <typename T> T *top_level()
{
    QList<T *> all = top_levels<T>();
    for (T *window : all) {
        if (window->isVisible())
            return window;
    }
    return all.isEmpty() ? nullptr : all.last();
}

// A painted desktop, or a session that allows no grab.
struct ScriptedScreen : ScreenSource {
    Way way() const override { return answer_way; }
    QImage grab() override
    {
        ++grabs;
        return picture;
    }
    QRect desktop() const override { return QRect(QPoint(0, 0), picture.size()); }
    void pick_through_portal(std::function<void(std::optional<int>)> done) override
    {
        ++portal_asks;
        done(portal_answer);
    }
    Way answer_way = Way::grab;
    QImage picture;
    std::optional<int> portal_answer;
    int grabs = 0;
    int portal_asks = 0;
};

// The tool on a settings store of its own, with scripted dialogs.
struct Tool {
    explicit Tool(const Settings &stored = {}, const QString &folder = program_folder(),
        double twips_per_pixel = 15.0)
    {
        for (auto it = stored.begin(); it != stored.end(); ++it)
            settings.store.write_setting(application, section, it.key(), it.value());
        window = std::make_unique<Form1>(
            settings.store, dialogs, messages, screen, folder, twips_per_pixel);
    }
    QString stored(const QString &key, const QString &in = section) const
    {
        return settings.store.read_setting(application, in, key, -99);
    }
    QString text() const { return child<QLineEdit>(*window, "Text1")->text(); }
    int swatch() const
    {
        return value_of(child<QLabel>(*window, "Label5")->palette().color(QPalette::Window));
    }

    common::testing::TempSettings settings;
    common::testing::ScriptedDialogs dialogs;
    common::testing::ScriptedMessages messages;
    ScriptedScreen screen;
    std::unique_ptr<Form1> window;
};

}
