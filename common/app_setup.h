// SPDX-License-Identifier: MIT
// What every program of the suite does around its QApplication.
#pragma once

#include "window_accessible.h"

#include <QFont>
#include <QString>
#include <memory>

class QApplication;
class QWidget;

namespace common {

// When the font library is read: beside the display connection, for a first window that lays
// out text before it shows; or when first drawn, for one that lays out none (the suite's fonts
// alone load nothing), so that the window shows without waiting for it.
enum class FontLibrary { AtStart, WhenUsed };

// Ends the application once the program's own objects are gone. On a Wayland platform the
// process ends there without Qt's teardown: Qt 6.4 can hang for good in it, its destructor
// waiting for its event thread while that thread waits to read (a window closed, the process
// left running); the program's closing steps have all run by then.
struct ApplicationEnd {
    void operator()(QApplication *app) const;
};
using Application = std::unique_ptr<QApplication, ApplicationEnd>;

// Makes the program's QApplication: on Wayland with XWayland and no platform asked for, the
// xcb platform (Wayland lets no program place its own windows); desktop identity and the
// window icon ":/icons/<program>.svg"; Return on a focused button; the platform's style with
// the overflow arrows of menu and tool bars made when first drawn. When the platform cannot
// reach its display, prints "PROGRAM: cannot open a display (set DISPLAY, or HINT)" in the
// user's language and exits with status 1 instead of Qt's abort; the hint is a source text
// marked QT_TRANSLATE_NOOP("common::open_application", "...").
Application open_application(int &argc, char **argv, const char *program,
    const char *no_display_hint, FontLibrary fonts = FontLibrary::AtStart);

// Runs the event loop, then keeps the last copied text alive once the program has ended. With
// HANDTOOLS_REPORT_AND_QUIT set (the install check), it reports the windows instead, once they
// are shown, and ends.
int exec_application(QApplication &app);

// What every top-level window of the suite gets: tooltips also while the window is not the
// active one (the launcher bar almost never is), the focused control marked from the start,
// and its kind told to a screen reader.
void setup_window(QWidget &window, WindowKind kind = WindowKind::frame);

// A font named by the design, with a style hint so that a close installed font stands in.
QFont ui_font(const QString &family, double point_size, bool bold = false);

// The classic window default, for every control of a window whose design names no font.
QFont window_font();

}
