// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "bar_outline.h"
#include "icon_label.h"
#include "settings_keys.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/controls.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QWindow>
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

    struct Icon {
        common::Control<Form1> control;
        const char *program; // nullptr: the exit icon
        const char *tip;
    };

    template <auto Member> constexpr common::Control<Form1> icon_at(const char *name, double left)
    {
        return { common::member<Member>, name, left, icon_top, icon_size, icon_size };
    }

    constexpr Icon icons[] = {
        { icon_at<&Form1::imgPagequill>("imgPagequill", 225), "pagequill",
            "Creates and edits your text and HTML files, converts them to another charset, and so "
            "on." },
        { icon_at<&Form1::imgTintwell>("imgTintwell", 782), "tintwell",
            "Converts a color selected by you into the format needed for webpages." },
        { icon_at<&Form1::imgStylarc>("imgStylarc", 1339), "stylarc",
            "Creates cascaded style sheets." },
        { icon_at<&Form1::imgSnipdeck>("imgSnipdeck", 1896), "snipdeck",
            "Contains a lot of various snippets to use on your webpage." },
        { icon_at<&Form1::imgSlimtag>("imgSlimtag", 2453), "slimtag",
            "Decreases the size of your .html and .css files." },
        { icon_at<&Form1::imgGlyphory>("imgGlyphory", 3010), "glyphory",
            "Contains the escape sequences used for displaying various special symbols on your "
            "webpage." },
        { icon_at<&Form1::imgExit>("imgExit", 3570), nullptr, "Exit the Launcher." },
    };

    // The press point as the 16-bit field holds it: rounded to the nearest twip, halves to even.
    int16_t to_field(double twips)
    {
        double rounded = std::nearbyint(twips);
        return int16_t(std::clamp(rounded, -32768.0, 32767.0));
    }

}

Form1::Form1(common::SettingsStore &settings, QString program_folder, double twips_per_pixel,
    QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
    , settings(settings)
    , program_folder(std::move(program_folder))
    , twips_per_pixel(twips_per_pixel)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Launcher"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // The bar is almost never the active window; its tooltips show all the same.
    common::setup_window(*this);

    for (const Icon &place : icons) {
        auto *icon
            = static_cast<IconLabel *>(common::make_control(*this, place.control, twips_per_pixel));
        icon->set_picture(
            QStringLiteral(":/icons/%1.svg")
                .arg(place.program ? QString::fromLatin1(place.program) : QStringLiteral("exit")));
        icon->setToolTip(QString::fromUtf8(place.tip));
        if (place.program) {
            QString program = QString::fromLatin1(place.program);
            // A missing or refused program does nothing and says nothing.
            connect(icon, &IconLabel::clicked, this, [this, program] { (void)run(program); });
        } else {
            connect(icon, &IconLabel::clicked, this, &QWidget::close);
        }
    }

    common::set_client_size(*this, bar_width, bar_height, twips_per_pixel);
    common::move_to(*this, design_left, design_top, twips_per_pixel);
    Form_Load();
}

bool Form1::run(const QString &prog)
{
    return QProcess::startDetached(common::program_path(program_folder, prog), {});
}

double Form1::Left() const { return common::pixels_to_twips(pos().x(), twips_per_pixel); }

double Form1::Top() const { return common::pixels_to_twips(pos().y(), twips_per_pixel); }

void Form1::set_left(double twips)
{
    move(common::twips_to_pixels(twips, twips_per_pixel), pos().y());
}

void Form1::set_top(double twips)
{
    move(pos().x(), common::twips_to_pixels(twips, twips_per_pixel));
}

bool Form1::is_topmost() const { return topmost; }

void Form1::Form_Load()
{
    QSize size = outline_size(bar_width, bar_height, twips_per_pixel, twips_per_pixel);
    window_region = rounded_rect_region(size, outline_ellipse, outline_ellipse);
    setMask(window_region);

    // Like the platform call the bar was designed for, making it topmost also moves it to the
    // screen's top-left corner.
    if (settings.read_number(keys::AlwaysOnTop) == 1) {
        stack(true);
        move(0, 0);
    }

    // A damaged value reads as the default, which is no position.
    double left = settings.read_number(keys::Left);
    if (left != keys::no_position)
        set_left(left);
    double top = settings.read_number(keys::Top);
    if (top != keys::no_position)
        set_top(top);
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
    // Left + X is the pointer's place on the screen. Taken from the event's global position, it
    // stays right while the display server has not yet caught up with the last move, where the
    // position relative to the bar would be stale and the bar would overshoot.
    double left = event->globalPosition().x() * twips_per_pixel - drag_x;
    double top = event->globalPosition().y() * twips_per_pixel - drag_y;
    move(common::twips_to_pixels(left, twips_per_pixel),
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

void Form1::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
    emit unloaded();
}

void Form1::Form_Unload()
{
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
