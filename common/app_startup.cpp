// SPDX-License-Identifier: MIT
#include "app_startup.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QTimer>
#include <optional>

namespace common {

namespace {

    // A style icon that is made the first time it is drawn or measured. A menu bar asks for its
    // overflow arrow when it is made, and the style reads that picture through an image reader
    // that loads every picture plug-in to find its format: milliseconds before the first window,
    // for an arrow that shows only when a menu row overflows.
    class DeferredStyleIcon : public QIconEngine {
    public:
        DeferredStyleIcon(QStyle *base, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
            : style(base)
            , pixmap_id(which)
            , layout_direction(direction)
        {
        }

        void paint(
            QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
        {
            made().paint(painter, rect, Qt::AlignCenter, mode, state);
        }
        QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return made().pixmap(size, mode, state);
        }
        QPixmap scaledPixmap(
            const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
        {
            return made().pixmap(size, scale, mode, state);
        }
        QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return made().actualSize(size, mode, state);
        }
        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
        {
            return made().availableSizes(mode, state);
        }
        bool isNull() override { return made().isNull(); }
        QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
        QIconEngine *clone() const override
        {
            auto *copy = new DeferredStyleIcon(style, pixmap_id, layout_direction);
            copy->icon = icon;
            return copy;
        }

    private:
        const QIcon &made()
        {
            if (!icon) {
                QStyleOption option;
                option.direction = layout_direction;
                icon = style ? style->standardIcon(pixmap_id, &option) : QIcon();
            }
            return *icon;
        }

        QPointer<QStyle> style;
        QStyle::StandardPixmap pixmap_id;
        Qt::LayoutDirection layout_direction;
        std::optional<QIcon> icon;
    };

}

FirstExposeIcon::FirstExposeIcon(QString icon_path, QObject *parent)
    : QObject(parent)
    , icon(std::move(icon_path))
{
}

bool FirstExposeIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        QTimer::singleShot(0, qApp, [icon = icon] { QApplication::setWindowIcon(QIcon(icon)); });
        qApp->removeEventFilter(this);
        deleteLater();
    }
    return false;
}

QIcon StartupStyle::standardIcon(
    QStyle::StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const Qt::LayoutDirection direction
        = option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new DeferredStyleIcon(baseStyle(), which, direction));
}

void prefer_xcb_platform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

}
