// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "entity_list.h"
#include "html_view.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/controls.h"
#include "common/core/files.h"
#include "common/twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace glyphory {

namespace {

    // Client area and its place on the screen, twips.
    constexpr double window_left = 2520;
    constexpr double window_top = 1605;
    constexpr double window_width = 4725;
    constexpr double window_height = 4755;

    constexpr common::Control<Form1> controls[] = {
        { common::member<&Form1::List1>, "List1", 120, 120, 3255, 4155 },
        { common::member<&Form1::Image1>, "Image1", 3495, 120, 1170, 2310 },
        { common::member<&Form1::Text1>, "Text1", 3480, 2640, 1200, 375 },
        { common::member<&Form1::Command1>, "Command1", 3480, 3050, 1185, 375 },
        { common::member<&Form1::ie>, "ie", 3495, 3450, 1170, 840 },
        { common::member<&Form1::Label1>, "Label1", 120, 4290, 4560, 420 },
    };

    constexpr char preview_file_name[] = "glyphory.tmp.html";
    constexpr QSize title_picture_size(76, 152);

    // As stored: in a caption "&&" shows one "&".
    constexpr char note_caption[] = "Note: some symbols may be displayed here and in M$IE as "
                                    "squares (e.g. &&isin;, &&notin;).";

    QString shown_caption(const char *caption)
    {
        QString text = QString::fromLatin1(caption);
        return text.replace(QLatin1String("&&"), QLatin1String("&"));
    }

    QFont control_font() { return common::ui_font(QStringLiteral("Tahoma"), 8.25); }

    // A browser's default page font.
    QFont page_font()
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(12);
        return font;
    }

    QPixmap title_picture(qreal device_pixel_ratio)
    {
        QPixmap picture(title_picture_size * device_pixel_ratio);
        picture.setDevicePixelRatio(device_pixel_ratio);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        QSvgRenderer(QStringLiteral(":/glyphory/title.svg"))
            .render(&painter, QRectF(QPointF(0, 0), title_picture_size));
        return picture;
    }

}

QString preview_fallback_folder()
{
    // Never a fixed path in a folder that other users can write.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

Form1::Form1(
    QString application_folder, QString fallback_folder, double twips_per_pixel, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , application_folder(std::move(application_folder))
    , fallback_folder(std::move(fallback_folder))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Glyphory"));
    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, controls, twips_per_pixel);
    common::set_client_size(*this, window_width, window_height, twips_per_pixel);
    // The design's place, not where the system would put a new window.
    common::move_to(*this, window_left, window_top, twips_per_pixel);

    List1->setFont(control_font());
    List1->setSortingEnabled(false);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);

    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(1);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(title_picture(devicePixelRatioF()));

    Text1->setFont(control_font());
    Text1->setText(QStringLiteral("&lt;"));

    Command1->setFont(control_font());
    Command1->setText(QStringLiteral("Copy"));

    ie->setFont(page_font());

    Label1->setFont(control_font());
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(shown_caption(note_caption));

    connect(List1, &QListWidget::itemSelectionChanged, this, &Form1::List1_click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_click);

    Form_Load();
}

QString Form1::preview_path() const
{
    return application_folder + QLatin1Char('/') + QLatin1String(preview_file_name);
}

QString Form1::fallback_preview_path() const
{
    return fallback_folder + QLatin1Char('/') + QLatin1String(preview_file_name);
}

void Form1::Form_Load()
{
    ie->navigate(QStringLiteral("about:blank"));
    char_num = -1;
    std::vector<Entity> entities = load_entity_list(
        QFile::encodeName(application_folder + QStringLiteral("/chars.txt")).toStdString());
    QStringList names;
    names.reserve(qsizetype(entities.size()));
    char_codes.reserve(entities.size());
    for (Entity &entity : entities) {
        ++char_num;
        names.append(QString::fromStdString(entity.name));
        char_codes.push_back(std::move(entity.code));
    }
    List1->addItems(names);
}

// Runs on each change of the selected entry, by a click or by keys. Qt makes the first row
// current when the list takes the focus, but selects nothing: nothing is previewed then.
void Form1::List1_click()
{
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    std::size_t row = std::size_t(selected.first().row());
    if (row >= char_codes.size())
        return;
    Text1->setText(QString::fromStdString(char_codes[row]));
    save_and_open_temp_file(preview_path());
    if (!save_temp_file_succesful && !fallback_folder.isEmpty()) {
        QDir().mkpath(fallback_folder);
        save_and_open_temp_file(fallback_preview_path());
    }
}

void Form1::save_and_open_temp_file(const QString &file_name)
{
    std::string bytes = Text1->text().toStdString() + "\r\n";
    // The preview file is the tool's own: made fresh, never written through what stands there.
    save_temp_file_succesful
        = common::files::write_private_file(QFile::encodeName(file_name).toStdString(), bytes).ok()
        && ie->navigate(file_name);
}

void Form1::Command1_click() { common::copy_text(Text1->text()); }

void Form1::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Form1::Form_Unload()
{
    // Both places, whichever was used; a file that is not there is no error.
    QFile::remove(preview_path());
    if (!fallback_folder.isEmpty())
        QFile::remove(fallback_preview_path());
}

}
