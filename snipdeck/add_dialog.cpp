// SPDX-License-Identifier: MIT
#include "add_dialog.h"

#include "boxes.h"
#include "main_window.h"

#include "common/app_setup.h"
#include "common/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>

namespace snipdeck {

namespace {

    // Twips; the window's place is on the screen.
    constexpr double window_left = 2940;
    constexpr double window_top = 2745;
    constexpr double client_width = 4680;
    constexpr double client_height = 4440;

    QString path_text(const std::string &path) { return QFile::decodeName(path.c_str()); }

}

QString where_snippets_are(const LibraryFiles &files)
{
    // Says only what holds now: the starter is named while it is what is read.
    const QString kept
        = QCoreApplication::translate("snipdeck::frmAdd", "Your snippets are kept in \"%1\".")
              .arg(path_text(files.user));
    if (QFileInfo::exists(path_text(files.user)))
        return kept;
    if (!QFileInfo(path_text(files.starter)).isFile())
        return kept + QLatin1Char(' ')
            + QCoreApplication::translate("snipdeck::frmAdd", "Your first change makes that file.");
    return kept + QLatin1Char(' ')
        + QCoreApplication::translate("snipdeck::frmAdd",
            "Until that file exists the library is read from \"%1\", and the first change makes "
            "your file from it.")
              .arg(path_text(files.starter));
}

LibraryFiles library_files(const QString &starter)
{
    // $XDG_DATA_HOME, or ~/.local/share where it is unset.
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/handtools/codes.txt");
    return { QFile::encodeName(user).toStdString(), QFile::encodeName(starter).toStdString() };
}

std::span<const common::Control<frmAdd>> frmAdd::control_table()
{
    static constexpr common::Control<frmAdd> controls[] = {
        { common::member<&frmAdd::name_caption>, "lblName", 105, 165, 855, 270,
            { .caption = QT_TR_NOOP("Name:") } },
        { common::member<&frmAdd::name_box>, "txtName", 1755, 150, 2835, 285,
            { .label = "lblName" } },
        { common::member<&frmAdd::inside_tag_caption>, "lblInsideTag", 105, 525, 1620, 300,
            { .caption = QT_TR_NOOP("Must be Inside tag:") } },
        { common::member<&frmAdd::inside_tag_box>, "txtInsideTag", 1755, 495, 2835, 285,
            { .label = "lblInsideTag" } },
        { common::member<&frmAdd::comment_caption>, "lblComment", 105, 840, 1635, 855,
            { .caption
                = QT_TR_NOOP("Comment:\nNote that comment must not contain line breaks.") } },
        { common::member<&frmAdd::comment_box>, "txtComment", 1755, 855, 2835, 885,
            { .label = "lblComment" } },
        { common::member<&frmAdd::code_caption>, "lblSnippet", 90, 1830, 1545, 300,
            { .caption = QT_TR_NOOP("Snippet code:") } },
        { common::member<&frmAdd::code_box>, "txtSnippet", 90, 2100, 4500, 1830,
            { .label = "lblSnippet" } },
        // Its caption is "&Save" where the dialog edits a snippet.
        { common::member<&frmAdd::add_button>, "cmdAdd", 1935, 3990, 1200, 345,
            { .caption = QT_TR_NOOP("&Add") } },
        { common::member<&frmAdd::close_button>, "Command1", 3240, 4005, 1305, 330,
            { .caption = QT_TR_NOOP("&Close") } },
    };
    return controls;
}

frmAdd::frmAdd(Form1 &browser_, common::MessageBackend &message_backend, LibraryFiles files_,
    double twips_per_pixel, std::optional<Edited> edited_)
    // No system menu and no close box: only its Close button closes it.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , browser(browser_)
    , messages(message_backend, tr("Snipdeck"), this)
    , files(std::move(files_))
    , edited(std::move(edited_))
{
    setObjectName(QStringLiteral("frmAdd"));
    setWindowTitle(edited ? tr("Edit a snippet...") : tr("Add a snippet..."));
    // Closing unloads it: the next opening starts with empty boxes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::ui_font(QStringLiteral("Tahoma"), 8.25));
    common::setup_window(*this, common::WindowKind::dialog);
    common::make_controls(*this, control_table(), twips_per_pixel);
    common::set_client_size(*this, client_width, client_height, twips_per_pixel);
    place_on_screen(twips_per_pixel);

    set_up_controls();
    // The cancel button: Esc in any box presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, close_button, &QPushButton::click);

    connect(add_button, &QPushButton::clicked, this, &frmAdd::add_clicked);
    connect(close_button, &QPushButton::clicked, this, &frmAdd::close_clicked);
    name_box->setFocus();
}

void frmAdd::set_up_controls()
{
    for (QLabel *caption : { name_caption, inside_tag_caption, comment_caption, code_caption })
        wrap_caption(*caption);
    make_multiline(*comment_box, true);
    make_multiline(*code_box, true, BoxText::Code);
    if (edited)
        add_button->setText(tr("&Save"));
    // Enter in a box never presses a button.
    for (QPushButton *button : { add_button, close_button })
        button->setAutoDefault(false);
    if (edited) {
        const Snippet &snippet = edited->snippet;
        name_box->setText(QString::fromStdString(snippet.name));
        inside_tag_box->setText(QString::fromStdString(snippet.inside_tag));
        comment_box->setPlainText(QString::fromStdString(snippet.comment));
        code_box->setPlainText(QString::fromStdString(snippet.code));
    }
}

void frmAdd::place_on_screen(double twips_per_pixel)
{
    // The design place is the client area's, also under a window manager that draws a frame
    // (move() would put the frame there); a screen too small for it keeps the window on it.
    QRect place(QPoint(common::twips_to_pixels(window_left, twips_per_pixel),
                    common::twips_to_pixels(window_top, twips_per_pixel)),
        size());
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    setGeometry(place);
}

Snippet frmAdd::typed_snippet()
{
    return { box_utf8(*name_box), box_utf8(*inside_tag_box), box_utf8(*comment_box),
        box_utf8(*code_box) };
}

void frmAdd::add_clicked()
{
    if (name_box->text().isEmpty()) {
        messages.show(tr("You must enter a name for the snippet"), common::MessageButtons::Ok,
            common::MessageIcon::Information);
        name_box->setFocus();
        return;
    }
    if (inside_tag_box->text().isEmpty())
        inside_tag_box->setText(QStringLiteral("--"));

    const Snippet snippet = typed_snippet();
    if (edited) {
        const common::Status saved
            = change_snippet(files, edited->position, edited->snippet, &snippet);
        if (saved.failed()) {
            messages.show(tr("The snippet \"%1\" was not saved.\n%2\n\n%3")
                              .arg(name_box->text(), QString::fromLocal8Bit(saved.message()),
                                  where_snippets_are(files)));
            return;
        }
        select_after_close = int(edited->position);
        close_button->click();
        return;
    }
    const common::Status added = add_snippet(files, snippet);
    if (added.ok()) {
        messages.show(tr("Snippet \"%1\" added succesfully.").arg(name_box->text()),
            common::MessageButtons::Ok, common::MessageIcon::Information);
        name_box->clear();
        inside_tag_box->clear();
        comment_box->clear();
        code_box->clear();
    } else {
        // The classic words where the file takes no writes; any other failure (a full disk, a
        // folder in the file's place) is named as it is. Then where the snippets are kept.
        QString text = added.read_only
            ? tr("Error while adding the snippet. Make sure the file \"codes.txt\" is not "
                 "read-only.")
            : tr("Error while adding the snippet.");
        messages.show(text
            + QStringLiteral("\n%1\n\n%2")
                  .arg(QString::fromLocal8Bit(added.message()), where_snippets_are(files)));
    }
}

void frmAdd::close_clicked()
{
    // The dialog is deleted once this handler has returned, so the steps after the close run.
    close();
    browser.dialog_closed(select_after_close);
}

void frmAdd::closeEvent(QCloseEvent *event)
{
    // A close that the window manager asks for (there is no close box, but a key may still ask)
    // is the Close button's, reload included.
    if (event->spontaneous()) {
        event->ignore();
        close_button->click();
        return;
    }
    event->accept();
}

}
