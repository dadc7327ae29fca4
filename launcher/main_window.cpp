// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "bar_outline.h"
#include "icon_button.h"
#include "settings_keys.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/controls.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace launcher {

namespace {

    // Twips.
    constexpr double design_left = 7440;
    constexpr double design_top = 7815;
    constexpr double bar_width = 4320;
    constexpr double bar_height = 645;
    constexpr double icon_top = 75;
    constexpr double icon_size = 480;
    constexpr int outline_ellipse = 10; // pixels

    // An icon, called by its name by a screen reader, its tip saying what its program does.
    template <auto Member>
    constexpr common::Control<Form1> icon_at(
        const char *name, double left, const char *caption, const char *tip)
    {
        return { common::member<Member>, name, left, icon_top, icon_size, icon_size,
            { .caption = caption, .tooltip = tip, .accessible_name = caption } };
    }

    // What a screen reader and a tooltip say of an icon whose program is missing.
    const char *const not_installed
        = QT_TRANSLATE_NOOP("launcher::Form1", "Not installed beside the launcher.");

    // The press point as the 16-bit field holds it: rounded to the nearest twip, halves to even.
    int16_t to_field(double twips)
    {
        double rounded = std::nearbyint(twips);
        return int16_t(std::clamp(rounded, -32768.0, 32767.0));
    }

    // Native Wayland: the compositor places windows, and a program neither sets nor reads its
    // place (XWayland is xcb to Qt, and places work there).
    bool places_windows_itself()
    {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

}

struct Form1::IconRow {
    common::Control<Form1> control;
    const char *program; // nullptr: the exit icon
};

std::span<const Form1::IconRow> Form1::icon_rows()
{
    static constexpr IconRow rows[] = {
        { icon_at<&Form1::pagequill_button>("imgPagequill", 225, QT_TR_NOOP("Pagequill"),
              QT_TR_NOOP("Creates and edits your text and HTML files, converts them to another "
                         "charset, and "
                         "so on.")),
            "pagequill" },
        { icon_at<&Form1::tintwell_button>("imgTintwell", 782, QT_TR_NOOP("Tintwell"),
              QT_TR_NOOP("Converts a color selected by you into the format needed for webpages.")),
            "tintwell" },
        { icon_at<&Form1::stylarc_button>("imgStylarc", 1339, QT_TR_NOOP("Stylarc"),
              QT_TR_NOOP("Creates cascaded style sheets.")),
            "stylarc" },
        { icon_at<&Form1::snipdeck_button>("imgSnipdeck", 1896, QT_TR_NOOP("Snipdeck"),
              QT_TR_NOOP("Contains a lot of various snippets to use on your webpage.")),
            "snipdeck" },
        { icon_at<&Form1::slimtag_button>("imgSlimtag", 2453, QT_TR_NOOP("Slimtag"),
              QT_TR_NOOP("Decreases the size of your .html and .css files.")),
            "slimtag" },
        { icon_at<&Form1::glyphory_button>("imgGlyphory", 3010, QT_TR_NOOP("Glyphory"),
              QT_TR_NOOP("Contains the escape sequences used for displaying various special "
                         "symbols on your "
                         "webpage.")),
            "glyphory" },
        { icon_at<&Form1::exit_button>(
              "imgExit", 3570, QT_TR_NOOP("Exit"), QT_TR_NOOP("Exit the Launcher.")),
            nullptr },
    };
    return rows;
}

std::span<const common::Control<Form1>> Form1::control_table()
{
    static const std::vector<common::Control<Form1>> controls = [] {
        std::vector<common::Control<Form1>> made;
        for (const IconRow &row : icon_rows())
            made.push_back(row.control);
        return made;
    }();
    return controls;
}

Form1::Form1(
    common::SettingsStore &store, QString tools_folder, double pixel_twips, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
    , settings(store)
    , program_folder(std::move(tools_folder))
    , twips_per_pixel(pixel_twips)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Launcher"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // The bar is almost never the active window; its tooltips show all the same.
    common::setup_window(*this);

    common::make_controls(*this, control_table(), twips_per_pixel);
    for (const IconRow &row : icon_rows()) {
        auto *icon = findChild<IconButton *>(QLatin1String(row.control.name));
        icon->set_picture(
            QStringLiteral(":/icons/%1.svg")
                .arg(row.program ? QString::fromLatin1(row.program) : QStringLiteral("exit")));
        connect(icon, &IconButton::arrow_pressed, this,
            [this, icon](bool forward) { arrow_pressed(icon, forward); });
        if (row.program) {
            QString program = QString::fromLatin1(row.program);
            connect(icon, &IconButton::clicked, this, [this, program] { icon_clicked(program); });
        } else {
            connect(icon, &IconButton::clicked, this, &QWidget::close);
        }
    }
    mark_installed_tools();

    common::set_client_size(*this, bar_width, bar_height, twips_per_pixel);
    move_client(common::twips_to_pixels(design_left, twips_per_pixel),
        common::twips_to_pixels(design_top, twips_per_pixel));
    restore_place();
}

bool Form1::run(const QString &prog)
{
    return QProcess::startDetached(common::program_path(program_folder, prog), {});
}

void Form1::icon_clicked(const QString &program)
{
    // A program that vanished or refuses to start does nothing more: its icon is dimmed.
    if (!run(program))
        mark_installed_tools();
}

void Form1::mark_installed_tools()
{
    for (const IconRow &row : icon_rows()) {
        if (!row.program)
            continue;
        auto *icon = findChild<IconButton *>(QLatin1String(row.control.name));
        QFileInfo program(common::program_path(program_folder, QString::fromLatin1(row.program)));
        bool installed = program.isFile() && program.isExecutable();
        icon->setEnabled(installed);
        QString tip = common::control_text(metaObject()->className(), row.control.is.tooltip);
        if (!installed)
            tip += QStringLiteral("\n")
                + common::control_text(metaObject()->className(), not_installed);
        icon->setToolTip(tip);
        icon->setAccessibleDescription(tip);
    }
}

// Tab's order, round the end: the exit icon is followed by the first tool.
void Form1::arrow_pressed(IconButton *from, bool forward)
{
    const auto icons = findChildren<IconButton *>(Qt::FindDirectChildrenOnly);
    const qsizetype count = icons.size();
    qsizetype at = icons.indexOf(from);
    for (qsizetype step = 1; step < count; ++step) {
        IconButton *next = icons[(at + (forward ? step : count - step)) % count];
        if (next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The client area's place: under a window manager the frame, if any, lies around it.
double Form1::Left() const { return common::pixels_to_twips(geometry().x(), twips_per_pixel); }

double Form1::Top() const { return common::pixels_to_twips(geometry().y(), twips_per_pixel); }

void Form1::set_left(double twips)
{
    move_client(common::twips_to_pixels(twips, twips_per_pixel), geometry().y());
}

void Form1::set_top(double twips)
{
    move_client(geometry().x(), common::twips_to_pixels(twips, twips_per_pixel));
}

void Form1::move_client(int x, int y) { setGeometry(QRect(QPoint(x, y), size())); }

bool Form1::is_topmost() const { return topmost; }

void Form1::restore_place()
{
    QSize size = outline_size(bar_width, bar_height, twips_per_pixel, twips_per_pixel);
    window_region = rounded_rect_region(size, outline_ellipse, outline_ellipse);
    setMask(window_region);

    // Like the platform call the bar was designed for, making it topmost also moves it to the
    // screen's top-left corner.
    if (settings.read_number(keys::AlwaysOnTop) == 1) {
        stack(true);
        move_client(0, 0);
    }

    // A damaged value reads as the default, which is no position.
    double left = settings.read_number(keys::Left);
    if (left != keys::no_position)
        set_left(left);
    double top = settings.read_number(keys::Top);
    if (top != keys::no_position)
        set_top(top);
    keep_on_screen();
}

// A place stored on a screen that has since gone, or a damaged one, would open the bar where
// nobody can reach it: it is moved the shortest way onto the screen nearest to it.
void Form1::keep_on_screen()
{
    const QRect bar = geometry();
    QScreen *nearest = nullptr;
    qint64 nearest_distance = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const qint64 dx = std::max<qint64>(
            { 0, area.left() - qint64(bar.center().x()), qint64(bar.center().x()) - area.right() });
        const qint64 dy = std::max<qint64>(
            { 0, area.top() - qint64(bar.center().y()), qint64(bar.center().y()) - area.bottom() });
        const qint64 distance = dx * dx + dy * dy;
        if (!nearest || distance < nearest_distance) {
            nearest = screen;
            nearest_distance = distance;
        }
    }
    if (!nearest)
        return;
    const QRect area = nearest->availableGeometry();
    const int x = std::max(area.left(), std::min(bar.x(), area.right() + 1 - bar.width()));
    const int y = std::max(area.top(), std::min(bar.y(), area.bottom() + 1 - bar.height()));
    if (QPoint(x, y) != bar.topLeft())
        move_client(x, y);
}

// Into or out of the band of topmost windows. The native window is kept: rebuilding it (what
// QWidget::setWindowFlags does) would show it at the screen's corner before it moves back.
void Form1::stack(bool on)
{
    topmost = on;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    overrideWindowFlags(flags);
    // On X11 this sets _NET_WM_STATE_ABOVE on the mapped window, or before it is mapped.
    if (QWindow *native = windowHandle())
        native->setFlags(flags);
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    dragging = true;
    drag_x = to_field(event->position().x() * twips_per_pixel);
    drag_y = to_field(event->position().y() * twips_per_pixel);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    // A Wayland compositor places every window itself and ignores move(): it is asked to run
    // the drag. Started on the first move, not on the press, so a double-click still reaches
    // the bar.
    if (places_windows_itself()) {
        dragging = false;
        if (QWindow *native = windowHandle())
            (void)native->startSystemMove();
        return;
    }
    // Left + X is the pointer's place on the screen. Taken from the event's global position, it
    // stays right while the display server has not yet caught up with the last move, where the
    // position relative to the bar would be stale and the bar would overshoot.
    double left = event->globalPosition().x() * twips_per_pixel - drag_x;
    double top = event->globalPosition().y() * twips_per_pixel - drag_y;
    move_client(common::twips_to_pixels(left, twips_per_pixel),
        common::twips_to_pixels(top, twips_per_pixel));
}

void Form1::mouseReleaseEvent(QMouseEvent *) { dragging = false; }

void Form1::mouseDoubleClickEvent(QMouseEvent *)
{
    double left = Left();
    double top = Top();
    // The choice follows the stored state, not the window's own. The bar keeps its place: the
    // move to the corner and back would only make it flash.
    if (settings.read_number(keys::AlwaysOnTop) == 1) {
        stack(false);
        settings.write_setting(keys::AlwaysOnTop, QStringLiteral("0"));
    } else {
        stack(true);
        settings.write_setting(keys::AlwaysOnTop, QStringLiteral("1"));
    }
    set_left(left);
    set_top(top);
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    store_place();
    event->accept();
    emit unloaded();
}

// A tool installed or removed while the bar was away shows as such once the bar is used again.
void Form1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        mark_installed_tools();
    QWidget::changeEvent(event);
}

void Form1::store_place()
{
    // There the bar never learns its place (it reads as 0, 0): the place stored from an X11
    // session stays.
    if (places_windows_itself())
        return;
    settings.write_setting(keys::Left, QString::number(Left()));
    settings.write_setting(keys::Top, QString::number(Top()));
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0x5a, 0x61, 0x70));
    shade.setColorAt(1, QColor(0x2e, 0x32, 0x3b));
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 5, 5);
    painter.fillPath(path, shade);
    painter.setPen(QPen(QColor(0x1b, 0x1d, 0x22), 1));
    painter.drawPath(path);
}

}
