// SPDX-License-Identifier: MIT
// An icon on the bar: a button that takes the keyboard focus and shows it with a ring, starts
// on a click, Enter or Space, and hands the arrow keys to the bar. Its presses, moves and
// double-clicks stay with it, whatever the mouse button, so they neither drag the bar nor
// toggle stay-on-top; the second press of a double-click is no click of its own, and a held key
// starts its tool once.
#pragma once

#include <QToolButton>

namespace launcher {

class IconButton : public QToolButton {
    Q_OBJECT
public:
    explicit IconButton(QWidget *parent);

    // Draws the picture, an SVG resource, at the bar's icon size.
    void set_picture(const QString &picture);

signals:
    // Left or Up (false), Right or Down (true).
    void arrow_pressed(bool forward);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    quint64 enter_released_at = 0; // the time of the last release of Return or Enter
};

}
