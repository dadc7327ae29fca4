// SPDX-License-Identifier: MIT
#include "app_setup.h"

#include "clipboard.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace common {

namespace {

// The icon's picture plug-in can wait until the first window is on the screen: the icon is set
// once a window has been exposed, not before the first paint.
class FirstExposeIcon : public QObject {
public:
    FirstExposeIcon(QString icon, QObject *parent)
        : QObject(parent)
        , icon(std::move(icon))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            QTimer::singleShot(0, qApp, [icon = icon] { QApplication::setWindowIcon(QIcon(icon)); });
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QString icon;
};

}

void prefer_xcb_platform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void setup_application(QApplication &app, const QString &desktop_name, const QString &icon)
{
    QGuiApplication::setDesktopFileName(desktop_name);
    if (!icon.isEmpty())
        app.installEventFilter(new FirstExposeIcon(icon, &app));
}

int exec_application(QApplication &app)
{
    int status = app.exec();
    keep_clipboard_after_exit();
    return status;
}

QFont ui_font(const QString &family, double point_size, bool bold)
{
    QFont font(family);
    font.setPointSizeF(point_size);
    font.setBold(bold);
    bool monospace = family.compare(QStringLiteral("Fixedsys"), Qt::CaseInsensitive) == 0;
    font.setStyleHint(monospace ? QFont::Monospace : QFont::SansSerif);
    if (monospace)
        font.setFixedPitch(true);
    return font;
}

}
