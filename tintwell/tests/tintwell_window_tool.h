// SPDX-License-Identifier: MIT
// The main window's fixture for its tests: the window on a temporary store and folder, with
// scripted dialogs and message boxes.
#pragma once

#include "tintwell/contrast_window.h"
#include "tintwell/main_window.h"
#include "tintwell/picture_window.h"
#include "tintwell/screen_picker.h"
#include "tintwell/settings_keys.h"
#include "tintwell/wizard_window.h"

#include "common/frame.h"
#include "common/testing/clipping.h"
#include "tintwell_tool.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

using namespace tintwell;
using namespace tintwell::testing;

namespace tintwell::testing {

struct FormRow {
    const char *name;
    int form; // its place in the Format list
    const char *copied, *fuchsia; // for the field's #66CC33, and for fuchsia without its name
};

// The field shows #66CC33, which no table names.
inline constexpr FormRow form_rows[] = {
    { .name = "#RRGGBB, the default", .form = 0, .copied = "#66CC33", .fuchsia = "#FF00FF" },
    { .name = "#RGB where exact", .form = 1, .copied = "#6C3", .fuchsia = "#F0F" },
    { .name = "rgb()", .form = 2, .copied = "rgb(102, 204, 51)", .fuchsia = "rgb(255, 0, 255)" },
    { .name = "hsl()",
        .form = 3,
        .copied = "hsl(100, 60%, 50%)",
        .fuchsia = "hsl(300, 100%, 50%)" },
    { .name = "rgb() with spaces",
        .form = 4,
        .copied = "rgb(102 204 51)",
        .fuchsia = "rgb(255 0 255)" },
    { .name = "hsl() with spaces",
        .form = 5,
        .copied = "hsl(100deg 60% 50%)",
        .fuchsia = "hsl(300deg 100% 50%)" },
    { .name = "oklch()",
        .form = 6,
        .copied = "oklch(0.755 0.208 137.5)",
        .fuchsia = "oklch(0.7017 0.3225 328.4)" },
};

// Each pixel tells where it is: red is x, green is y.
inline QImage painted_screen()
{
    QImage screen(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.setPixel(x, y, qRgb(x, y, 7));
    screen.setPixel(150, 60, qRgb(0, 0, 255));
    return screen;
}

inline PickOverlay *open_overlay(Tool &tool)
{
    child<QPushButton>(*tool.window, "cmdPickScreen")->click();
    PickOverlay *overlay = top_level<PickOverlay>();
    if (overlay && !QTest::qWaitForWindowExposed(overlay))
        return nullptr;
    return overlay;
}

inline QString accessible_name(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString("(none)");
}

inline QStringList history_rows(const Form1 &w)
{
    QStringList rows;
    auto *list = child<QListWidget>(w, "lstHistory");
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

}
