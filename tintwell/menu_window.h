// SPDX-License-Identifier: MIT
// A top-level window with a menu bar above its client area. The design's places and sizes are
// those of the client area, below the bar, so the controls go into the client widget, whose
// objectName is "client".
#pragma once

#include <QWidget>

class QMenuBar;

namespace tintwell {

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit MenuWindow(Qt::WindowFlags flags);

    QMenuBar *menu_bar() const { return bar; }
    QWidget *client() const { return client_area; }

    // The client area's size in twips, fixed or as the starting size; the window is as much
    // taller as the bar needs.
    void set_client_size(double width, double height, double twips_per_pixel, bool fixed);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place_bar_and_client();
    QMenuBar *bar;
    QWidget *client_area;
};

}
