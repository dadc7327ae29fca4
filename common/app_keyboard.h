// SPDX-License-Identifier: MIT
// The window-wide keyboard behaviour of the suite: Return presses a focused button, and the
// focused control is marked from the start. Internal to common/app_setup.
#pragma once

#include <QObject>

namespace common {

// Return and keypad Enter press a focused push button, as Space does. Qt's dialogs and message
// boxes handle Return themselves (their default button), so they are left alone.
class ReturnPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The style draws the focus only once the keyboard has moved it, and Qt forgets that when a
// window is shown or activated; a window used from the keyboard must show at every moment
// which control Return or Space will press.
class FocusShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}
