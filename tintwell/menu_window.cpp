// SPDX-License-Identifier: MIT
#include "menu_window.h"

#include "common/twips.h"

#include <QMenuBar>
#include <QStyle>

namespace tintwell {

MenuWindow::MenuWindow(Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , rows { new QMenuBar(this) }
    , client_area(new QWidget(this))
{
    // A desktop's global menu would take the bar out of the window and change the client area.
    rows.front()->setNativeMenuBar(false);
    client_area->setObjectName(QStringLiteral("client"));
}

QList<QAction *> MenuWindow::menu_items() const
{
    return items.isEmpty() ? menu_bar()->actions() : items;
}

QList<QMenuBar *> MenuWindow::menu_rows() const
{
    QList<QMenuBar *> shown;
    for (QMenuBar *row : rows) {
        if (!row->actions().isEmpty())
            shown << row;
    }
    return shown;
}

void MenuWindow::set_client_size(double width, double height, double twips_per_pixel, bool fixed)
{
    QSize size(common::twips_to_pixels(width, twips_per_pixel),
        common::twips_to_pixels(height, twips_per_pixel));
    size.rheight() += wrap_items(size.width());
    if (fixed)
        setFixedSize(size);
    else
        resize(size);
    place_bar_and_client();
}

void MenuWindow::resizeEvent(QResizeEvent *event)
{
    place_bar_and_client();
    QWidget::resizeEvent(event);
}

// Puts the items into as many rows as a bar this wide needs; gives the rows' height.
int MenuWindow::wrap_items(int width)
{
    QMenuBar *first = rows.front();
    if (items.isEmpty()) {
        items = first->actions();
        // The first bar holds every item now, and lays each out at its own width.
        for (QAction *item : items)
            item_widths << first->actionGeometry(item).width();
    }
    const int spacing = first->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, first);
    const int edges = 2
            * (first->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, first)
                + first->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, first))
        + spacing;

    QList<QList<QAction *>> slices { {} };
    int used = edges;
    for (qsizetype i = 0; i < items.size(); ++i) {
        int needed = item_widths[i] + spacing;
        if (!slices.back().isEmpty() && used + needed > width) {
            slices.append(QList<QAction *> {});
            used = edges;
        }
        slices.back() << items[i];
        used += needed;
    }
    while (rows.size() < slices.size()) {
        auto *row = new QMenuBar(this);
        row->setNativeMenuBar(false);
        row->setFont(first->font());
        rows << row;
    }
    int height = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QList<QAction *> slice = r < slices.size() ? slices[r] : QList<QAction *> {};
        QMenuBar *row = rows[r];
        if (row->actions() != slice) {
            for (QAction *item : row->actions())
                row->removeAction(item);
            row->addActions(slice);
        }
        row->setVisible(!slice.isEmpty() || r == 0);
        if (row->isVisibleTo(this))
            height += row->sizeHint().height();
    }
    return height;
}

void MenuWindow::place_bar_and_client()
{
    int top = 0;
    int bars_height = wrap_items(width());
    for (QMenuBar *row : rows) {
        if (!row->isVisibleTo(this))
            continue;
        int row_height = row->sizeHint().height();
        row->setGeometry(0, top, width(), row_height);
        top += row_height;
    }
    client_area->setGeometry(0, bars_height, width(), std::max(0, height() - bars_height));
}

}
