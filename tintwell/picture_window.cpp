// SPDX-License-Identifier: MIT
#include "picture_window.h"

#include "color_codes.h"
#include "main_window.h"
#include "picture_box.h"

#include "common/app_setup.h"
#include "common/common_dialog.h"
#include "common/controls.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace tintwell {

namespace {

    // Client area, twips.
    constexpr double window_width = 8910;
    constexpr double window_height = 5145;

    // Twips, in the client area below the menu bar; picMain and imgSize inside the view.
    constexpr common::Control<frmGetFromFile> controls[] = {
        { common::member<&frmGetFromFile::picBG>, "picBG", 0, 0, 8640, 4860, "client" },
        { common::member<&frmGetFromFile::picMain>, "picMain", 60, 60, 8475, 4695, "picBG" },
        { common::member<&frmGetFromFile::imgSize>, "imgSize", 2745, 210, 15, 30, "picBG" },
        { common::member<&frmGetFromFile::v>, "v", 8640, 0, 285, 4815, "client" },
        { common::member<&frmGetFromFile::h>, "h", 15, 4860, 8625, 300, "client" },
        { common::member<&frmGetFromFile::lblColor>, "lblColor", 8640, 4875, 285, 285, "client" },
    };

    constexpr char start_caption[] = "Get color from a picture";
    // Only an existing file, and no read-only box.
    constexpr int flags_existing_file_no_read_only = 4100;
    constexpr char picture_filter[] = "Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg";

}

frmGetFromFile::frmGetFromFile(
    Form1 &main_window, common::DialogBackend &dialogs, double twips_per_pixel)
    : MenuWindow(Qt::Window)
    , cdl(std::make_unique<common::CommonDialog>(dialogs, this))
    , main_window(main_window)
    , twips_per_pixel(twips_per_pixel)
{
    setObjectName(QStringLiteral("frmGetFromFile"));
    setWindowTitle(QString::fromLatin1(start_caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::window_font());
    common::setup_window(*this);
    make_menus();
    common::make_controls(*this, controls, twips_per_pixel);
    set_client_size(window_width, window_height, twips_per_pixel, false);

    imgSize->hide();
    lblColor->setAutoFillBackground(true);
    v->setOrientation(Qt::Vertical);
    h->setOrientation(Qt::Horizontal);
    for (QScrollBar *bar : { v, h }) {
        bar->setRange(0, 0);
        // Only a change of value moves the picture: the thumb moves it when it is released.
        bar->setTracking(false);
    }

    connect(v, &QScrollBar::valueChanged, this, &frmGetFromFile::v_change);
    connect(h, &QScrollBar::valueChanged, this, &frmGetFromFile::h_change);
    connect(picMain, &PictureBox::mouse_move, this, &frmGetFromFile::picMain_mouse_move);
    connect(picMain, &PictureBox::click, this, &frmGetFromFile::picMain_click);

    Form_Load();
}

frmGetFromFile::~frmGetFromFile() = default;

void frmGetFromFile::make_menus()
{
    auto item = [this](const char *name, const char *caption) {
        auto *action = new QAction(QString::fromLatin1(caption), this);
        action->setObjectName(QLatin1String(name));
        menu_bar()->addAction(action);
        return action;
    };
    mnuOpenFile = item("mnuOpenFile", "Open a file...");
    mnuPaste = item("mnuPaste", "Paste from clipboard");
    mnuTip = item(
        "mnuTip", "Press PrintScreen to take a screenshot, then press \"Paste from clipboard\".");
    mnuTip2 = item("mnuTip2",
        "When you move your mouse over the picture, the color under cursor "
        "is displayed in the title bar.");
    mnuTip3 = item("mnuTip3", "Click your mouse to select this color and close this window.");
    for (QAction *tip : { mnuTip, mnuTip2, mnuTip3 })
        tip->setEnabled(false);
    connect(mnuOpenFile, &QAction::triggered, this, &frmGetFromFile::mnuOpenFile_click);
    connect(mnuPaste, &QAction::triggered, this, &frmGetFromFile::mnuPaste_click);
}

void frmGetFromFile::Form_Load()
{
    cdl->Flags = flags_existing_file_no_read_only;
    cdl->Filter = QString::fromLatin1(picture_filter);
}

int frmGetFromFile::pixels(double twips) const
{
    return static_cast<int>(std::nearbyint(twips / twips_per_pixel));
}

void frmGetFromFile::mnuOpenFile_click()
{
    cdl->ShowOpen();
    if (cdl->FileName.isEmpty())
        return;
    QImageReader reader(cdl->FileName);
    // A picture is known by its bytes, not by its name.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    // A file that is no picture leaves the earlier one, which is shown again from its corner.
    if (!image.isNull())
        take_picture(image);
    change_it();
}

void frmGetFromFile::mnuPaste_click()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return;
    QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull())
        return;
    take_picture(image);
    change_it();
}

void frmGetFromFile::take_picture(const QImage &image)
{
    // Transparent parts show the view's background: what is read is what is shown.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(picBG->palette().color(QPalette::Window));
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    painter.end();
    imgSize_picture = opaque;
    imgSize->resize(opaque.size());
}

void frmGetFromFile::change_it()
{
    picMain->set_picture(imgSize_picture);
    // The bars keep their values: the picture shows from the corner until they are moved.
    picMain->setGeometry(0, 0, imgSize->width(), imgSize->height());
    set_scrollbars();
}

void frmGetFromFile::set_scrollbars()
{
    v_range = bar_range(twips(picMain->height()), twips(v->height()));
    h_range = bar_range(twips(picMain->width()), twips(h->width()));
    for (auto [bar, range] : { std::pair { v, v_range }, std::pair { h, h_range } }) {
        bar->setPageStep(range.large_step);
        bar->setSingleStep(range.small_step);
        // A picture that fits leaves nothing to scroll to.
        bar->setEnabled(range.maximum > 0);
        bar->setMaximum(range.maximum);
    }
    picMain->setFocus();
}

void frmGetFromFile::v_change(int value)
{
    picMain->move(picMain->x(), -pixels(picture_offset(v_range, value)));
}

void frmGetFromFile::h_change(int value)
{
    picMain->move(-pixels(picture_offset(h_range, value)), picMain->y());
}

void frmGetFromFile::resizeEvent(QResizeEvent *event)
{
    MenuWindow::resizeEvent(event);
    Form_Resize();
}

void frmGetFromFile::Form_Resize()
{
    double inner_width = twips(client()->width());
    double inner_height = twips(client()->height());
    double outer_width = twips(frameGeometry().width());
    // A step that would give a negative size, in a very small window, is skipped.
    auto place = [this](QWidget *control, double left, double top, double width, double height) {
        if (width < 0 || height < 0)
            return;
        control->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    };
    place(picBG, 0, 0, inner_width - 300, inner_height - 300);
    place(v, outer_width - 400, twips(v->y()), twips(v->width()), twips(v->height()));
    place(v, twips(v->x()), twips(v->y()), twips(v->width()), twips(picBG->height()));
    place(h, twips(h->x()), twips(picBG->height()), twips(h->width()), twips(h->height()));
    place(h, twips(h->x()), twips(h->y()), twips(picBG->width()), twips(h->height()));
    place(lblColor, twips(h->width()) + 10, twips(lblColor->y()), twips(lblColor->width()),
        twips(lblColor->height()));
    place(lblColor, twips(lblColor->x()), twips(v->height()), twips(lblColor->width()),
        twips(lblColor->height()));
    set_scrollbars();
}

void frmGetFromFile::picMain_mouse_move(QPoint point)
{
    std::optional<int> color = picMain->color_at(point);
    picked_color = color.value_or(-1);
    if (!color) {
        // Over the empty view there is no colour to show.
        setWindowTitle(QString::fromLatin1(start_caption));
        lblColor->setPalette(QPalette());
        return;
    }
    setWindowTitle(QString::fromStdString(color_code(*color)));
    QPalette palette = lblColor->palette();
    palette.setColor(
        QPalette::Window, QColor(*color & 0xFF, (*color >> 8) & 0xFF, (*color >> 16) & 0xFF));
    lblColor->setPalette(palette);
}

void frmGetFromFile::picMain_click()
{
    // Without a colour there is nothing to hand over; the window stays for a picture.
    if (picked_color < 0)
        return;
    main_window.show();
    main_window.Text1->setText(windowTitle());
    main_window.set_swatch_color(picked_color);
    close();
}

void frmGetFromFile::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmGetFromFile::Form_Unload() { main_window.show(); }

}
