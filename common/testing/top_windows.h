// SPDX-License-Identifier: MIT
// Ends a test's windows between cases.
#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace common::testing {

// Deletes every top-level window that nobody owns. Popups (a list's drop-down, a completer's
// list) are top-level too, but their owner deletes them: deleting one first leaves its owner a
// dangling pointer.
inline void delete_top_level_windows()
{
    QList<QPointer<QWidget>> left;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!window->parent())
            left << window;
    for (const QPointer<QWidget> &window : left)
        delete window.data();
}

}
