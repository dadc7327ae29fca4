// SPDX-License-Identifier: MIT
// The suite's fonts at start-up: the font library read beside the display connection, and a
// window's fonts opened before it maps. ui_font and window_font, declared in app_setup.h, are
// made here. Internal to common/app_setup.
#pragma once

#include <QObject>

class QWidget;
#include <thread>

namespace common {

// The font library reads its configuration and the cache of every installed font when the
// first text is laid out: milliseconds that run beside the display connection instead. Qt
// would load it again if it came first, so the suite's fonts wait for it (ui_font).
class FontLibraryStart {
public:
    void start();
    void wait();
    // Read, or being read, at start; not where it waits for the first text drawn.
    bool read_at_start() const { return started; }
    ~FontLibraryStart() { wait(); }

private:
    std::thread worker;
    bool started = false;
};
extern FontLibraryStart font_library;

// A window is asked to map once its show event has been handled; its fonts are opened
// then, not by its first paint, which would leave it blank on the screen meanwhile.
class FontsOpenedBeforeMap : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A one-line box, an editable list or a rich-text label lays out its text in the application's
// font when it is made, before it takes its window's: the whole lookup and glyph cache of the
// default family, for a font the window never shows. So while the program's first window is
// made, the application's font is that window's own. Its controls take their font from the
// window, so nothing shown changes when the font is put back: as soon as any window shows (a
// message shown while the window is made included, which then shows in the application's own
// font), or when the window goes unshown.
class ApplicationFontUntilShown : public QObject {
public:
    // Takes the application's font for `window` where no window is on the screen yet and no
    // other window holds it; otherwise does nothing.
    static void hold_for(QWidget &window);
    ~ApplicationFontUntilShown() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ApplicationFontUntilShown(QWidget &window);
    void put_back();
};

}
