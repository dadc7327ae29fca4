// SPDX-License-Identifier: MIT
// A picture shown at its natural size from its top-left corner, whose pixels can be read
// where the mouse is. A click is a press and a release of the left button over it.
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

signals:
    void mouse_move(QPoint point);
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage shown;
    bool pressed = false;
};

}
