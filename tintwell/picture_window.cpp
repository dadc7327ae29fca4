// SPDX-License-Identifier: MIT
#include "picture_window.h"

#include "color_codes.h"
#include "main_window.h"
#include "picture_box.h"
#include "picture_check.h"

#include "common/app_setup.h"
#include "common/common_dialog.h"
#include "common/controls.h"
#include "common/core/files.h"
#include "common/message_box.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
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

    constexpr char start_caption[]
        = QT_TRANSLATE_NOOP("tintwell::frmGetFromFile", "Get color from a picture");
    constexpr char incomplete_note[]
        = QT_TRANSLATE_NOOP("tintwell::frmGetFromFile", " (incomplete picture)");
    // Only an existing file, and no read-only box.
    constexpr int flags_existing_file_no_read_only = 4100;
    // The original entry as it stands, its trailing space included; the types the toolkit reads
    // besides come in entries of their own after it.
    constexpr char picture_filter[] = QT_TRANSLATE_NOOP("tintwell::frmGetFromFile",
        "Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg"
        "|PNG pictures (*.png)|*.png|WebP pictures (*.webp)|*.webp"
        "|SVG pictures (*.svg)|*.svg|All files (*.*)|*.*");

    // Qt refuses to allocate more than 128 MB for a picture by default, which stops at 32
    // million pixels; the header's pixel count is checked against our own limit instead.
    constexpr int allocation_limit_mb = int(picture_pixel_limit * 4 / (1024 * 1024)) + 64;
    constexpr std::size_t picture_file_limit = std::size_t(1) << 30;

}

PictureFile read_picture_file(const QString &path)
{
    PictureFile result;
    // Regular files only (a FIFO would block the read), and none larger than the largest
    // picture taken: 200 million pixels are 800 MB as an uncompressed bitmap.
    std::string contents;
    const common::Status read = common::files::read_file(
        QFile::encodeName(path).toStdString(), contents, picture_file_limit);
    if (read.failed()) {
        result.problem = QString::fromLocal8Bit(read.reason);
        return result;
    }
    if (contents.empty()) {
        result.problem
            = QCoreApplication::translate("tintwell::frmGetFromFile", "the file is empty");
        return result;
    }
    // The decoder reads the bytes where they are: a large file is not held twice.
    QByteArray bytes = QByteArray::fromRawData(contents.data(), qsizetype(contents.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A picture is known by its bytes, not by its name.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        result.problem = QCoreApplication::translate("tintwell::frmGetFromFile",
            "it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, WebP, SVG)");
        return result;
    }
    QSize size = reader.size();
    if (size.isValid() && too_many_pixels(size.width(), size.height())) {
        result.problem = QCoreApplication::translate("tintwell::frmGetFromFile",
            "the picture is too large: %1 x %2 pixels, more than %3 million")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(picture_pixel_limit / 1'000'000);
        return result;
    }
    QImageReader::setAllocationLimit(allocation_limit_mb);
    result.image = reader.read();
    const bool truncated = looks_truncated(std::string_view(bytes.constData(), bytes.size()));
    if (result.image.isNull()) {
        result.problem = truncated
            ? QCoreApplication::translate("tintwell::frmGetFromFile", "the picture is cut short")
            : QCoreApplication::translate("tintwell::frmGetFromFile", "the picture is damaged (%1)")
                  .arg(reader.errorString());
        return result;
    }
    result.incomplete = truncated;
    return result;
}

// Twips, in the client area below the menu bar; picMain and imgSize inside the view.
std::span<const common::Control<frmGetFromFile>> frmGetFromFile::control_table()
{
    static constexpr common::Control<frmGetFromFile> rows[] = {
        { common::member<&frmGetFromFile::view>, "picBG", 0, 0, 8640, 4860,
            { .container = "client" } },
        { common::member<&frmGetFromFile::picture_box>, "picMain", 60, 60, 8475, 4695,
            { .container = "picBG" } },
        { common::member<&frmGetFromFile::size_image>, "imgSize", 2745, 210, 15, 30,
            { .container = "picBG" } },
        { common::member<&frmGetFromFile::vertical_bar>, "v", 8640, 0, 285, 4815,
            { .container = "client",
                .accessible_name = QT_TR_NOOP("Scroll the picture up and down") } },
        { common::member<&frmGetFromFile::horizontal_bar>, "h", 15, 4860, 8625, 300,
            { .container = "client",
                .accessible_name = QT_TR_NOOP("Scroll the picture left and right") } },
        { common::member<&frmGetFromFile::color_label>, "lblColor", 8640, 4875, 285, 285,
            { .container = "client" } },
    };
    return rows;
}

frmGetFromFile::frmGetFromFile(Form1 &main_window, common::DialogBackend &dialogs,
    common::MessageBackend &messages, double twips_per_pixel)
    : MenuWindow(Qt::Window)
    , open_dialog(std::make_unique<common::CommonDialog>(dialogs, this))
    , main(main_window)
    , boxes(std::make_unique<common::MessageBoxes>(messages, tr("Tintwell"), this))
    , scale(twips_per_pixel)
{
    setObjectName(QStringLiteral("frmGetFromFile"));
    setWindowTitle(tr(start_caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::window_font());
    common::setup_window(*this);
    make_menus();
    common::make_controls(*this, control_table(), scale);
    set_client_size(window_width, window_height, scale, false);

    size_image->hide();
    color_label->setAutoFillBackground(true);
    vertical_bar->setOrientation(Qt::Vertical);
    horizontal_bar->setOrientation(Qt::Horizontal);
    for (QScrollBar *bar : { vertical_bar, horizontal_bar }) {
        bar->setRange(0, 0);
        // Only a change of value moves the picture: the thumb moves it when it is released.
        bar->setTracking(false);
    }

    connect(vertical_bar, &QScrollBar::valueChanged, this, &frmGetFromFile::vertical_moved);
    connect(horizontal_bar, &QScrollBar::valueChanged, this, &frmGetFromFile::horizontal_moved);
    connect(picture_box, &PictureBox::mouse_move, this, &frmGetFromFile::pointer_moved);
    connect(picture_box, &PictureBox::click, this, &frmGetFromFile::picture_clicked);

    Form_Load();
}

frmGetFromFile::~frmGetFromFile() = default;

void frmGetFromFile::make_menus()
{
    auto item = [this](const char *name, const char *caption, QKeySequence key = {}) {
        auto *action = new QAction(tr(caption), this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        menu_bar()->addAction(action);
        return action;
    };
    open_item
        = item("mnuOpenFile", QT_TR_NOOP("&Open a file..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    paste_item
        = item("mnuPaste", QT_TR_NOOP("&Paste from clipboard"), QKeySequence(Qt::CTRL | Qt::Key_V));
    tip_item = item("mnuTip",
        QT_TR_NOOP("Press PrintScreen to take a screenshot, then press \"Paste from clipboard\"."));
    tip2_item = item("mnuTip2",
        QT_TR_NOOP("When you move your mouse over the picture, the color under cursor "
                   "is displayed in the title bar."));
    tip3_item = item(
        "mnuTip3", QT_TR_NOOP("Click your mouse to select this color and close this window."));
    for (QAction *tip : { tip_item, tip2_item, tip3_item })
        tip->setEnabled(false);
    // Last, so the design's items keep their places.
    close_item = item("mnuClose", QT_TR_NOOP("&Close"), QKeySequence(Qt::Key_Escape));

    connect(open_item, &QAction::triggered, this, &frmGetFromFile::open_chosen);
    connect(paste_item, &QAction::triggered, this, &frmGetFromFile::paste_chosen);
    connect(close_item, &QAction::triggered, this, &QWidget::close);
}

void frmGetFromFile::Form_Load()
{
    open_dialog->Flags = flags_existing_file_no_read_only;
    open_dialog->Filter = tr(picture_filter);
}

int frmGetFromFile::pixels(double twips) const
{
    return static_cast<int>(std::nearbyint(twips / scale));
}

void frmGetFromFile::open_chosen()
{
    open_dialog->ShowOpen();
    if (open_dialog->FileName.isEmpty())
        return;
    PictureFile file = read_picture_file(open_dialog->FileName);
    // A picture that cannot be read is reported, and the earlier one stays as it was: showing
    // it again as if the new one had opened would tell the user the wrong thing.
    if (file.image.isNull()) {
        boxes->show(tr("The picture could not be opened.\n%1: %2")
                        .arg(QDir::toNativeSeparators(open_dialog->FileName), file.problem),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
        return;
    }
    take_picture(std::move(file.image), file.incomplete);
    change_it();
}

void frmGetFromFile::paste_chosen()
{
    const QMimeData *held = QGuiApplication::clipboard()->mimeData();
    if (!held || !held->hasImage())
        return;
    QImage image = qvariant_cast<QImage>(held->imageData());
    if (image.isNull())
        return;
    take_picture(std::move(image), false);
    change_it();
}

void frmGetFromFile::take_picture(QImage image, bool incomplete)
{
    if (image.hasAlphaChannel()) {
        // Transparent parts show the view's background: what is read is what is shown.
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(view->palette().color(QPalette::Window));
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        painter.end();
        image = std::move(opaque);
    } else {
        // In place where it can be: a large photo is not held twice.
        image.convertTo(QImage::Format_RGB32);
    }
    held_picture = std::move(image);
    held_incomplete = incomplete;
    size_image->resize(held_picture.size());
    picked_color = -1;
    setWindowTitle(caption_of(tr(start_caption)));
}

QString frmGetFromFile::caption_of(const QString &text) const
{
    return held_incomplete ? text + tr(incomplete_note) : text;
}

void frmGetFromFile::change_it()
{
    picture_box->set_picture(held_picture);
    // The bars keep their values: the picture shows from the corner until they are moved.
    picture_box->setGeometry(0, 0, size_image->width(), size_image->height());
    set_scrollbars();
}

void frmGetFromFile::set_scrollbars()
{
    v_range = bar_range(twips(picture_box->height()), twips(vertical_bar->height()));
    h_range = bar_range(twips(picture_box->width()), twips(horizontal_bar->width()));
    for (auto [bar, range] :
        { std::pair { vertical_bar, v_range }, std::pair { horizontal_bar, h_range } }) {
        bar->setPageStep(range.large_step);
        bar->setSingleStep(range.small_step);
        // A picture that fits leaves nothing to scroll to.
        bar->setEnabled(range.maximum > 0);
        bar->setMaximum(range.maximum);
    }
    picture_box->setFocus();
}

void frmGetFromFile::vertical_moved(int value)
{
    picture_box->move(picture_box->x(), -pixels(picture_offset(v_range, value)));
    picture_box->set_key_start(-picture_box->pos());
}

void frmGetFromFile::horizontal_moved(int value)
{
    picture_box->move(-pixels(picture_offset(h_range, value)), picture_box->y());
    picture_box->set_key_start(-picture_box->pos());
}

// Moves the bars so that a pixel of the picture lies inside the view.
void frmGetFromFile::scroll_to_show(QPoint point)
{
    auto follow
        = [this](QScrollBar *bar, const BarRange &range, int at, int offset, int view_size) {
              int shown_from = -offset;
              int wanted = shown_from;
              if (at < shown_from)
                  wanted = at;
              else if (at >= shown_from + view_size)
                  wanted = at - view_size + 1;
              if (wanted == shown_from || range.maximum <= 0)
                  return;
              bar->setValue(static_cast<int>(std::ceil(twips(wanted) / range.twips_per_unit)));
          };
    follow(horizontal_bar, h_range, point.x(), picture_box->x(), horizontal_bar->width());
    follow(vertical_bar, v_range, point.y(), picture_box->y(), vertical_bar->height());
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
    // A step that would give a negative size, in a very small window, is skipped.
    auto place = [this](QWidget *control, double left, double top, double width, double height) {
        if (width < 0 || height < 0)
            return;
        control->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    };
    place(view, 0, 0, inner_width - 300, inner_height - 300);
    // The bar stands at the view's right edge, where the design puts it. Reckoned from the
    // window's outer width less a fixed 400 twips, it would cover the view's last columns by
    // as much as the real frame differs from the one that figure assumed.
    place(vertical_bar, twips(view->width()), twips(vertical_bar->y()),
        twips(vertical_bar->width()), twips(vertical_bar->height()));
    place(vertical_bar, twips(vertical_bar->x()), twips(vertical_bar->y()),
        twips(vertical_bar->width()), twips(view->height()));
    place(horizontal_bar, twips(horizontal_bar->x()), twips(view->height()),
        twips(horizontal_bar->width()), twips(horizontal_bar->height()));
    place(horizontal_bar, twips(horizontal_bar->x()), twips(horizontal_bar->y()),
        twips(view->width()), twips(horizontal_bar->height()));
    place(color_label, twips(horizontal_bar->width()) + 10, twips(color_label->y()),
        twips(color_label->width()), twips(color_label->height()));
    place(color_label, twips(color_label->x()), twips(vertical_bar->height()),
        twips(color_label->width()), twips(color_label->height()));
    set_scrollbars();
}

void frmGetFromFile::pointer_moved(QPoint point)
{
    std::optional<int> color = picture_box->color_at(point);
    picked_color = color.value_or(-1);
    if (!color) {
        // Over the empty view there is no colour to show.
        setWindowTitle(caption_of(tr(start_caption)));
        picture_box->tell_color({});
        color_label->setPalette(QPalette());
        return;
    }
    if (picture_box->pick_point())
        scroll_to_show(point);
    const QString code = QString::fromStdString(color_code(*color));
    setWindowTitle(caption_of(code));
    picture_box->tell_color(code);
    QPalette palette = color_label->palette();
    palette.setColor(
        QPalette::Window, QColor(*color & 0xFF, (*color >> 8) & 0xFF, (*color >> 16) & 0xFF));
    color_label->setPalette(palette);
}

void frmGetFromFile::picture_clicked()
{
    // Without a colour there is nothing to hand over; the window stays for a picture.
    if (picked_color < 0)
        return;
    main.show();
    // The caption's code; a note on an incomplete picture is not part of it.
    main.take_picked_color(QString::fromStdString(color_code(picked_color)), picked_color);
    close();
}

void frmGetFromFile::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmGetFromFile::Form_Unload() { main.show(); }

}
