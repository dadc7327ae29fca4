// SPDX-License-Identifier: MIT
// The suite's fonts at start-up: the font library read beside the display connection, and a
// window's fonts opened before it maps. ui_font and window_font, declared in app_setup.h, are
// made here. Internal to common/app_setup.
#pragma once

#include <QObject>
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

}
