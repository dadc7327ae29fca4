// SPDX-License-Identifier: MIT
// The classic etched frame: its top line runs through the middle of its caption, which stands
// on the window's own background. Children are placed in frame coordinates, so a layout table's
// first control sits a little below the frame's top, under the line.
#pragma once

#include <QPointer>
#include <QWidget>

namespace common {

class Frame : public QWidget {
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);

    // A caption with "&" marking its access key, "&&" for one "&".
    void setTitle(const QString &caption);
    QString title() const { return caption; }

    // A control that stands on the top edge in the place of a caption (a check box): the line
    // is left out only where its box and text are.
    void set_caption_control(QWidget *control);
    QWidget *caption_widget() const { return caption_control; }

    // Where the top line runs, from the frame's top, in pixels.
    int line_y() const;
    // The stretch of the top line left out for the caption, in frame coordinates.
    QRect caption_gap() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption;
    QPointer<QWidget> caption_control;
};

}
