// SPDX-License-Identifier: MIT
// The arrow keys as the pickers read them: a pixel a press, ten with Shift.
#pragma once

#include <QKeyEvent>
#include <QPoint>
#include <optional>

namespace tintwell {

// The move an arrow key asks for; none for any other key.
inline std::optional<QPoint> arrow_move(const QKeyEvent &event)
{
    const int step = event.modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event.key()) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

}
