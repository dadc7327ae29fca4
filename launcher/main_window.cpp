// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "bar_outline.h"
#include "icon_label.h"

#include "common/app_paths.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <cmath>

namespace launcher {

namespace {

const QString application = QStringLiteral("Launcher");
const QString section = QStringLiteral("WindowPos");

// Twips.
constexpr double design_left = 7440;
constexpr double design_top = 7815;
constexpr double bar_width = 4320;
constexpr double bar_height = 645;
constexpr double icon_top = 75;
constexpr double icon_size = 480;
constexpr int outline_ellipse = 10; // pixels

// A stored position of exactly this stands for "no position stored".
constexpr int no_position = 5326;

struct IconPlace {
    IconLabel *Form1::*member;
    const char *name;
    const char *program; // nullptr: the exit icon
    double left;
    const char *tip;
};

constexpr IconPlace icons[] = {
    { &Form1::imgPagequill, "imgPagequill", "pagequill", 225,
      "Creates and edits your text and HTML files, converts them to another charset, and so on." },
    { &Form1::imgTintwell, "imgTintwell", "tintwell", 782,
      "Converts a color selected by you into the format needed for webpages." },
    { &Form1::imgStylarc, "imgStylarc", "stylarc", 1339, "Creates cascaded style sheets." },
    { &Form1::imgSnipdeck, "imgSnipdeck", "snipdeck", 1896,
      "Contains a lot of various snippets to use on your webpage." },
    { &Form1::imgSlimtag, "imgSlimtag", "slimtag", 2453,
      "Decreases the size of your .html and .css files." },
    { &Form1::imgGlyphory, "imgGlyphory", "glyphory", 3010,
      "Contains the escape sequences used for displaying various special symbols on your webpage." },
    { &Form1::imgExit, "imgExit", nullptr, 3570, "Exit the Launcher." },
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

    for (const IconPlace &place : icons) {
        QString name = QString::fromLatin1(place.name);
        QString picture = QStringLiteral(":/icons/%1.svg")
                              .arg(place.program ? QString::fromLatin1(place.program)
                                                 : QStringLiteral("exit"));
        auto *icon = new IconLabel(name, picture, QString::fromUtf8(place.tip), this);
        icon->setGeometry(common::twips_rect(place.left, icon_top, icon_size, icon_size,
                                             twips_per_pixel));
        this->*place.member = icon;
        if (place.program) {
            QString program = QString::fromLatin1(place.program);
            // A missing or refused program does nothing and says nothing.
            connect(icon, &IconLabel::clicked, this, [this, program] { (void)run(program); });
        } else {
            connect(icon, &IconLabel::clicked, this, &QWidget::close);
        }
    }

    setFixedSize(common::twips_to_pixels(bar_width, twips_per_pixel),
                 common::twips_to_pixels(bar_height, twips_per_pixel));
    move(common::twips_to_pixels(design_left, twips_per_pixel),
         common::twips_to_pixels(design_top, twips_per_pixel));
    Form_Load();
}

bool Form1::run(const QString &prog)
{
    return QProcess::startDetached(common::program_path(program_folder, prog), {});
}

double Form1::Left() const
{
    return common::pixels_to_twips(pos().x(), twips_per_pixel);
}

double Form1::Top() const
{
    return common::pixels_to_twips(pos().y(), twips_per_pixel);
}

void Form1::set_left(double twips)
{
    move(common::twips_to_pixels(twips, twips_per_pixel), pos().y());
}

void Form1::set_top(double twips)
{
    move(pos().x(), common::twips_to_pixels(twips, twips_per_pixel));
}

bool Form1::is_topmost() const
{
    return topmost;
}

double Form1::read_number(const QString &key, int default_value) const
{
    return settings.read_number(application, section, key, default_value);
}

void Form1::write(const QString &key, const QString &value)
{
    settings.write_setting(application, section, key, value);
}

void Form1::Form_Load()
{
    QSize size = outline_size(bar_width, bar_height, twips_per_pixel, twips_per_pixel);
    window_region = rounded_rect_region(size, outline_ellipse, outline_ellipse);
    setMask(window_region);

    if (read_number(QStringLiteral("AlwaysOnTop"), 1) == 1)
        stack(true);

    if (read_number(QStringLiteral("Left"), no_position) != no_position)
        set_left(read_number(QStringLiteral("Left"), 0));
    if (read_number(QStringLiteral("Top"), no_position) != no_position)
        set_top(read_number(QStringLiteral("Top"), 0));
}

// Into or out of the band of topmost windows; like the platform call the bar was designed
// for, this also moves the bar to the screen's top-left corner.
void Form1::stack(bool on)
{
    topmost = on;
    bool shown = isVisible();
    // Changing the hint makes a new native window and hides it: show it again.
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    move(0, 0);
    if (shown)
        show();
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

void Form1::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void Form1::mouseDoubleClickEvent(QMouseEvent *)
{
    double left = Left();
    double top = Top();
    // The choice follows the stored state, not the window's own.
    if (read_number(QStringLiteral("AlwaysOnTop"), 1) == 1) {
        stack(false);
        write(QStringLiteral("AlwaysOnTop"), QStringLiteral("0"));
    } else {
        stack(true);
        write(QStringLiteral("AlwaysOnTop"), QStringLiteral("1"));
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
    write(QStringLiteral("Left"), QString::number(Left()));
    write(QStringLiteral("Top"), QString::number(Top()));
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
