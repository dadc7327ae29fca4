// SPDX-License-Identifier: MIT
// A picture shown at its natural size from its top-left corner, whose pixels can be read
// where the mouse is. A click is a press and a release of the left button over it. From the
// keyboard, the arrow keys move a visible pick point a pixel at a time (ten with Shift) and
// Enter picks the pixel under it, as a click would. A screen reader meets a picture named
// "Picture", and the colour code under the point or the mouse after the name once it is told.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

namespace tintwell {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void set_picture(const QImage &picture);
    const QImage &picture() const { return shown; }

    // The colour value (0x00BBGGRR) of the pixel at a point of the box; none where no picture
    // is shown.
    std::optional<int> color_at(QPoint point) const;

    // The pick point the keys move, while it is shown. The first key shows it where the mouse
    // was last, or else at the start given here (the view's corner, as the window scrolls).
    std::optional<QPoint> pick_point() const { return key_point; }
    void set_key_start(QPoint start)
    {
        if (!key_point)
            next_start = start;
    }

    // The code of the colour under the point or the mouse, in the name; none without one.
    void tell_color(const QString &code);

signals:
    // The mouse or the pick point is over this point of the box.
    void mouse_move(QPoint point);
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage shown;
    bool pressed = false;
    std::optional<QPoint> key_point;
    QPoint last_mouse;
    QPoint next_start;
};

}
