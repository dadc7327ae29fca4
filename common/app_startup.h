// SPDX-License-Identifier: MIT
// The start-up tricks of open_application: what lets the first window show sooner (the window
// icon set once a window is exposed, the style's overflow arrows made when drawn) and the xcb
// platform under Wayland. Internal to common/app_setup.
#pragma once

#include "focus_style.h"

#include <QObject>
#include <QString>

namespace common {

// The icon's picture plug-in can wait until the first window is on the screen: the icon is set
// once a window has been exposed, not before the first paint.
class FirstExposeIcon : public QObject {
public:
    FirstExposeIcon(QString icon_path, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString icon;
};

// The platform's own style, with the tool bar and menu bar overflow arrows made when drawn
// and the focus shown on every control.
class StartupStyle : public FocusStyle {
public:
    QIcon standardIcon(QStyle::StandardPixmap which, const QStyleOption *option,
        const QWidget *widget) const override;
};

void prefer_xcb_platform();

}
