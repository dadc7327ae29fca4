// SPDX-License-Identifier: MIT
// What every program of the suite does around its QApplication.
#pragma once

#include <QFont>
#include <QString>

class QApplication;

namespace common {

// Before the QApplication: Wayland lets no program place its own windows, so where a Wayland
// session offers XWayland and no platform was asked for, the tools ask for xcb.
void prefer_xcb_platform();

// Desktop identity and window icon.
void setup_application(QApplication &app, const QString &desktop_name, const QString &icon);

// Runs the event loop, then keeps the last copied text alive once the program has ended.
int exec_application(QApplication &app);

// A font named by the design, with a style hint so that a close installed font stands in.
QFont ui_font(const QString &family, double point_size, bool bold = false);

}
