// SPDX-License-Identifier: MIT
// A top-level window with a menu bar above its client area. The design's places and sizes are
// those of the client area, below the bar, so the controls go into the client widget, whose
// objectName is "client". Items that do not fit in one row go on in further rows, as classic
// menu bars wrap, instead of hiding behind an extension button: some bars carry tips as items.
#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QMenuBar;

namespace tintwell {

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit MenuWindow(Qt::WindowFlags flags);

    // The bar that the window's items are added to: the first row.
    QMenuBar *menu_bar() const { return rows.front(); }
    QWidget *client() const { return client_area; }

    // Every item of the bar, in order, whichever row shows it.
    QList<QAction *> menu_items() const;
    // The rows that show items, each a bar of its own.
    QList<QMenuBar *> menu_rows() const;

    // The client area's size in twips, fixed or as the starting size; the window is as much
    // taller as the bar's rows need.
    void set_client_size(double width, double height, double twips_per_pixel, bool fixed);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int wrap_items(int width);
    void place_bar_and_client();

    QList<QMenuBar *> rows;
    QWidget *client_area;
    // The items and their widths in a row, measured once all are added.
    QList<QAction *> items;
    QList<int> item_widths;
};

}
