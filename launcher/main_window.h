// SPDX-License-Identifier: MIT
// The launcher bar: a borderless row of icons that starts the tools of the suite from the
// bar's own folder, moves when its background is dragged and toggles stay-on-top on a
// double-click. It remembers its place and its stay-on-top state in the settings store.
#pragma once

#include <QRegion>
#include <QWidget>
#include <cstdint>

namespace common {
class SettingsStore;
}

namespace launcher {

class IconLabel;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // `program_folder` is where the tools are started from: the application folder.
    Form1(common::SettingsStore &settings, QString program_folder, double twips_per_pixel,
        QWidget *parent = nullptr);

    // Starts folder/prog; false when the start failed.
    bool run(const QString &prog);

    // The bar's position in twips.
    double Left() const;
    double Top() const;
    void set_left(double twips);
    void set_top(double twips);

    bool is_topmost() const;
    const QRegion &outline() const { return window_region; }

    IconLabel *imgPagequill;
    IconLabel *imgTintwell;
    IconLabel *imgStylarc;
    IconLabel *imgSnipdeck;
    IconLabel *imgSlimtag;
    IconLabel *imgGlyphory;
    IconLabel *imgExit;

signals:
    // The unload steps have run; the program ends here.
    void unloaded();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void stack(bool topmost);

    common::SettingsStore &settings;
    QString program_folder;
    double twips_per_pixel;

    bool dragging = false;
    int16_t drag_x = 0;
    int16_t drag_y = 0;
    QRegion window_region;
    bool topmost = false;
};

}
