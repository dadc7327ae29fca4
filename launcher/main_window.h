// SPDX-License-Identifier: MIT
// The launcher bar: a borderless row of icons that starts the tools of the suite from the
// bar's own folder, moves when its background is dragged and toggles stay-on-top on a
// double-click. The icons are buttons: Tab and the arrow keys move between them, Enter or Space
// starts one, Escape ends the bar. It remembers its place and its stay-on-top state in the
// settings store, and always opens on the screen.
#pragma once

#include "common/controls.h"

#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <span>

namespace common {
class SettingsStore;
}

namespace launcher {

class IconButton;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // Each icon's whole declaration, a row per icon in the order of the Tab key.
    static std::span<const common::Control<Form1>> control_table();

    // `tools_folder` is where the tools are started from: the application folder.
    Form1(common::SettingsStore &store, QString tools_folder, double pixel_twips,
        QWidget *parent = nullptr);

    // Starts folder/prog; false when the start failed.
    [[nodiscard]] bool run(const QString &prog);

    // The place of the bar's client area in twips.
    double Left() const;
    double Top() const;
    void set_left(double twips);
    void set_top(double twips);

    bool is_topmost() const;
    const QRegion &outline() const { return window_region; }

signals:
    // The unload steps have run; the program ends here.
    void unloaded();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct IconRow;
    static std::span<const IconRow> icon_rows();

    void restore_place();
    void store_place();
    void stack(bool topmost);
    void move_client(int x, int y);
    void keep_on_screen();
    // Each tool's icon is enabled only while its program is beside the bar.
    void mark_installed_tools();
    void icon_clicked(const QString &program);
    void arrow_pressed(IconButton *from, bool forward);

    common::SettingsStore &settings;
    QString program_folder;
    double twips_per_pixel;

    IconButton *pagequill_button = nullptr;
    IconButton *tintwell_button = nullptr;
    IconButton *stylarc_button = nullptr;
    IconButton *snipdeck_button = nullptr;
    IconButton *slimtag_button = nullptr;
    IconButton *glyphory_button = nullptr;
    IconButton *exit_button = nullptr;

    bool dragging = false;
    int16_t drag_x = 0;
    int16_t drag_y = 0;
    QRegion window_region;
    bool topmost = false;
};

}
