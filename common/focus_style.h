// SPDX-License-Identifier: MIT
// The platform's style, showing where the focus is on every control that takes it. The
// platform style marks a focused line box, a button and a check box, but draws a list's or a
// multi-line box's frame the same with and without the focus, and a list's selected row in the
// same colour whether the list has the focus or not.
#pragma once

#include <QProxyStyle>

namespace common {

class FocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

    // The colour of a selected row while its list has no focus: the selection's own colour,
    // faded towards the list's background, so the row stays found but plainly not focused.
    static QColor unfocused_selection(const QPalette &colors);

    // The frame that shows the focus on a list or a multi-line box, `width` pixels inside the
    // edge of `area`: for a control that draws itself whole (a picture).
    static void draw_focus_frame(
        QPainter &painter, const QRect &area, const QPalette &colors, int width = 2);
};

}
