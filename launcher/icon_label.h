// SPDX-License-Identifier: MIT
// A picture on the bar that takes a single click and nothing else: its presses, moves and
// double-clicks stay with it, so they neither drag the bar nor toggle stay-on-top.
#pragma once

#include <QLabel>

namespace launcher {

class IconLabel : public QLabel {
    Q_OBJECT
public:
    explicit IconLabel(QWidget *parent);

    // Draws the picture, an SVG resource, at the bar's icon size.
    void set_picture(const QString &picture);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool pressed = false;
};

}
