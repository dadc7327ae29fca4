// SPDX-License-Identifier: MIT
#include "screen_picker.h"

#include "arrow_keys.h"
#include "color_codes.h"

#include "common/common_dialog.h"
#include "common/status_line.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tintwell {

namespace {

    // The magnified square: this many pixels a side, each drawn this large.
    constexpr int magnified_pixels = 9;
    constexpr int magnification = 11;
    constexpr int pointer_gap = 24;

    const QString portal_service = QStringLiteral("org.freedesktop.portal.Desktop");
    const QString portal_path = QStringLiteral("/org/freedesktop/portal/desktop");

    // One answer of the portal: its request object says Response once, then goes away.
    class PortalAnswer : public QObject {
        Q_OBJECT
    public:
        explicit PortalAnswer(std::function<void(std::optional<int>)> then)
            : done(std::move(then))
        {
        }
        void finish(std::optional<int> color)
        {
            if (!done)
                return;
            auto call = std::move(done);
            done = nullptr;
            deleteLater();
            call(color);
        }
    public slots:
        void response(uint code, const QVariantMap &results)
        {
            // 0 is success; 1 the user cancelled; 2 another failure.
            if (code != 0 || !results.contains(QStringLiteral("color"))) {
                finish(std::nullopt);
                return;
            }
            const QDBusArgument color
                = results.value(QStringLiteral("color")).value<QDBusArgument>();
            double red = 0, green = 0, blue = 0;
            color.beginStructure();
            color >> red >> green >> blue;
            color.endStructure();
            auto channel = [](double c) { return std::clamp(int(std::lround(c * 255)), 0, 255); };
            finish(common::color_value_of(channel(red), channel(green), channel(blue)));
        }

    private:
        std::function<void(std::optional<int>)> done;
    };

}

ScreenSource::Way QtScreenSource::way() const
{
    // Under XWayland the program runs on xcb, but a grab of the root window shows only the
    // X clients, or nothing: a Wayland session's screen comes through its portal.
    const bool wayland_session = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (!wayland_session)
        return QGuiApplication::platformName() == QLatin1String("xcb") ? Way::grab : Way::none;
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return Way::none;
    // The portal may not run yet; the bus starts it on the first call.
    if (bus->isServiceRegistered(portal_service).value()
        || bus->activatableServiceNames().value().contains(portal_service))
        return Way::portal;
    return Way::none;
}

QRect QtScreenSource::desktop() const
{
    QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->virtualGeometry() : QRect();
}

QImage QtScreenSource::grab()
{
    QRect whole = desktop();
    if (whole.isEmpty())
        return {};
    QImage shot(whole.size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    QPainter painter(&shot);
    bool any = false;
    for (QScreen *screen : QGuiApplication::screens()) {
        QPixmap part = screen->grabWindow(0);
        if (part.isNull())
            continue;
        any = true;
        // A scaled screen gives more pixels than its logical size: one is taken per point.
        painter.drawPixmap(
            QRect(screen->geometry().topLeft() - whole.topLeft(), screen->geometry().size()), part);
    }
    painter.end();
    return any ? shot : QImage();
}

void QtScreenSource::pick_through_portal(std::function<void(std::optional<int>)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto *answer = new PortalAnswer(std::move(done));
    // The request's path follows from our bus name and a token, so the answer is listened for
    // before the call is made and cannot be missed.
    QString token = QStringLiteral("tintwell%1").arg(QRandomGenerator::global()->generate());
    QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    QString request_path
        = portal_path + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    bus.connect(portal_service, request_path, QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"), answer, SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(portal_service, portal_path,
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
    call << QString() << QVariantMap { { QStringLiteral("handle_token"), token } };
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), answer);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, answer,
        [answer](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            if (QDBusPendingReply<QDBusObjectPath>(*finished).isError())
                answer->finish(std::nullopt);
        });
}

PickOverlay::PickOverlay(QImage grabbed, QRect desktop)
    : QWidget(nullptr,
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
            | Qt::X11BypassWindowManagerHint)
    , shot(std::move(grabbed))
{
    setObjectName(QStringLiteral("frmPickScreen"));
    setWindowTitle(tr("Pick from screen"));
    setAccessibleName(tr("Pick from screen"));
    setAccessibleDescription(tr("Click a pixel, or move with the arrow keys and press Enter, to "
                                "take its color; Escape cancels."));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(desktop);
    pointer = mapFromGlobal(QCursor::pos());

    // The code under the cross-hair, in the magnifier's foot; it has the focus, so a screen
    // reader hears each code as the pointer moves.
    code_line = new common::StatusLine(this);
    code_line->setObjectName(QStringLiteral("lblPickedCode"));
    code_line->set_subject(tr("Color under the cross-hair"));
    code_line->setAlignment(Qt::AlignCenter);
    code_line->setFrameStyle(QFrame::Box | QFrame::Plain);
    code_line->setAutoFillBackground(true);
    code_line->setBackgroundRole(QPalette::ToolTipBase);
    code_line->setForegroundRole(QPalette::ToolTipText);
    code_line->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusProxy(code_line);
    place_code_line();
}

void PickOverlay::place_code_line()
{
    const QRect place = magnifier_place();
    const int side = magnified_pixels * magnification;
    code_line->setGeometry(place.left(), place.top() + side, side, place.height() - side);
    std::optional<int> color = color_at(pointer);
    code_line->show_status(color ? QString::fromStdString(color_code(*color)) : QString());
}

std::optional<int> PickOverlay::color_at(QPoint point) const
{
    if (!shot.valid(point))
        return std::nullopt;
    QRgb pixel = shot.pixel(point);
    return common::color_value_of(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void PickOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window manager gives no focus to a window it does not manage: Escape and the arrows
    // come through a grab.
    activateWindow();
    setFocus();
    grabKeyboard();
}

QRect PickOverlay::magnifier_place() const
{
    const int side = magnified_pixels * magnification;
    const int label = fontMetrics().height() + 6;
    QRect place(pointer + QPoint(pointer_gap, pointer_gap), QSize(side, side + label));
    // Near the right or the bottom edge it goes to the other side of the pointer.
    if (place.right() >= width())
        place.moveRight(pointer.x() - pointer_gap);
    if (place.bottom() >= height())
        place.moveBottom(pointer.y() - pointer_gap);
    return place;
}

void PickOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, shot);

    QRect place = magnifier_place();
    const int side = magnified_pixels * magnification;
    QRect square(place.topLeft(), QSize(side, side));
    const int half = magnified_pixels / 2;
    painter.fillRect(square, Qt::black);
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            std::optional<int> color = color_at(pointer + QPoint(dx, dy));
            if (!color)
                continue;
            painter.fillRect(square.x() + (dx + half) * magnification,
                square.y() + (dy + half) * magnification, magnification, magnification,
                QColor(*color & 0xFF, (*color >> 8) & 0xFF, (*color >> 16) & 0xFF));
        }
    }
    // The pixel that a click takes, outlined in black and white so it shows on any colour.
    QRect centre(square.x() + half * magnification, square.y() + half * magnification,
        magnification, magnification);
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(-2, -2, 1, 1));
    painter.setPen(Qt::black);
    painter.drawRect(square.adjusted(0, 0, -1, -1));
}

void PickOverlay::pointer_moved(QPoint point)
{
    pointer = point;
    update();
    place_code_line();
    // A screen reader hears the code under the pointer as the overlay's name changes.
    std::optional<int> color = color_at(pointer);
    QString name = tr("Pick from screen");
    if (color)
        name = tr("Pick from screen: %1").arg(QString::fromStdString(color_code(*color)));
    if (name != accessibleName())
        setAccessibleName(name);
}

void PickOverlay::mouseMoveEvent(QMouseEvent *event) { pointer_moved(event->position().toPoint()); }

void PickOverlay::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    pointer_moved(event->position().toPoint());
}

void PickOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    // The right button cancels, as Escape does.
    if (event->button() == Qt::RightButton) {
        close();
        return;
    }
    if (pressed && event->button() == Qt::LeftButton)
        pick_at(event->position().toPoint());
    pressed = false;
}

void PickOverlay::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pick_at(pointer);
        return;
    default:
        break;
    }
    std::optional<QPoint> move = arrow_move(*event);
    if (!move) {
        QWidget::keyPressEvent(event);
        return;
    }
    QPoint to(std::clamp(pointer.x() + move->x(), 0, width() - 1),
        std::clamp(pointer.y() + move->y(), 0, height() - 1));
    QCursor::setPos(mapToGlobal(to));
    pointer_moved(to);
}

void PickOverlay::pick_at(QPoint point)
{
    std::optional<int> color = color_at(point);
    // Outside the grab there is nothing to take; the pick goes on.
    if (!color || finished)
        return;
    finished = true;
    emit picked(*color);
    close();
}

void PickOverlay::closeEvent(QCloseEvent *event)
{
    releaseKeyboard();
    if (!finished) {
        finished = true;
        emit cancelled();
    }
    event->accept();
}

}

#include "screen_picker.moc"
