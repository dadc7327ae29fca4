// SPDX-License-Identifier: MIT
#include "add_dialog.h"

#include "boxes.h"
#include "main_window.h"
#include "snippet_file.h"

#include "common/app_setup.h"
#include "common/controls.h"
#include "common/twips.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace snipdeck {

namespace {

    // Twips; the window's place is on the screen.
    constexpr double window_left = 2940;
    constexpr double window_top = 2745;
    constexpr double client_width = 4680;
    constexpr double client_height = 4440;

    // Made in this order, which is also the order of the focus chain.
    constexpr common::Control<frmAdd> controls[] = {
        { common::member<&frmAdd::lblName>, "lblName", 105, 165, 855, 270 },
        { common::member<&frmAdd::txtName>, "txtName", 1755, 150, 2835, 285 },
        { common::member<&frmAdd::lblInsideTag>, "lblInsideTag", 105, 525, 1620, 300 },
        { common::member<&frmAdd::txtInsideTag>, "txtInsideTag", 1755, 495, 2835, 285 },
        { common::member<&frmAdd::lblComment>, "lblComment", 105, 840, 1635, 855 },
        { common::member<&frmAdd::txtComment>, "txtComment", 1755, 855, 2835, 885 },
        { common::member<&frmAdd::lblSnippet>, "lblSnippet", 90, 1830, 1545, 300 },
        { common::member<&frmAdd::txtSnippet>, "txtSnippet", 90, 2100, 4500, 1830 },
        { common::member<&frmAdd::cmdAdd>, "cmdAdd", 1935, 3990, 1200, 345 },
        { common::member<&frmAdd::Command1>, "Command1", 3240, 4005, 1305, 330 },
    };

}

frmAdd::frmAdd(Form1 &browser, common::MessageBackend &messages, QString application_folder,
    double twips_per_pixel)
    // No system menu and no close box: only its Close button closes it.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , browser(browser)
    , messages(messages, QStringLiteral("Snipdeck"), this)
    , application_folder(std::move(application_folder))
{
    setObjectName(QStringLiteral("frmAdd"));
    setWindowTitle(QStringLiteral("Add a snippet..."));
    // Closing unloads it: the next opening starts with empty boxes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::ui_font(QStringLiteral("Tahoma"), 8.25));
    common::setup_window(*this);
    common::make_controls(*this, controls, twips_per_pixel);
    common::set_client_size(*this, client_width, client_height, twips_per_pixel);
    common::move_to(*this, window_left, window_top, twips_per_pixel);

    set_label(*lblName, QStringLiteral("Name:"));
    set_label(*lblInsideTag, QStringLiteral("Must be Inside tag:"));
    set_label(
        *lblComment, QStringLiteral("Comment:\nNote that comment must not contain line breaks."));
    make_multiline(*txtComment, true);
    set_label(*lblSnippet, QStringLiteral("Snippet code:"));
    make_multiline(*txtSnippet, true);
    for (auto [button, caption] : { std::pair { cmdAdd, "&Add" }, { Command1, "&Close" } }) {
        button->setText(QString::fromLatin1(caption));
        button->setAutoDefault(false);
    }
    // The cancel button: Esc in any box presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, Command1, &QPushButton::click);

    connect(cmdAdd, &QPushButton::clicked, this, &frmAdd::cmdAdd_click);
    connect(Command1, &QPushButton::clicked, this, &frmAdd::Command1_click);
    txtName->setFocus();
}

void frmAdd::cmdAdd_click()
{
    if (txtName->text().isEmpty()) {
        messages.show(QStringLiteral("You must enter a name for the snippet"),
            common::MessageButtons::Ok, common::MessageIcon::Information);
        txtName->setFocus();
        return;
    }
    if (txtInsideTag->text().isEmpty())
        txtInsideTag->setText(QStringLiteral("--"));

    Snippet snippet { box_utf8(*txtName), box_utf8(*txtInsideTag), box_utf8(*txtComment),
        box_utf8(*txtSnippet) };
    std::string path
        = QFile::encodeName(application_folder + QStringLiteral("/codes.txt")).toStdString();
    const common::Status added = append_snippet(path, snippet);
    if (added.ok()) {
        messages.show(QStringLiteral("Snippet \"") + txtName->text()
                + QStringLiteral("\" added succesfully."),
            common::MessageButtons::Ok, common::MessageIcon::Information);
        txtName->clear();
        txtInsideTag->clear();
        txtComment->clear();
        txtSnippet->clear();
    } else if (added.read_only) {
        messages.show(QStringLiteral("Error while adding the snippet. Make sure the file "
                                     "\"codes.txt\" is not read-only."));
    } else {
        // Anything else (a full disk, a missing folder) is named as it is.
        messages.show(QStringLiteral("Error while adding the snippet.\n%1")
                          .arg(QString::fromLocal8Bit(added.message())));
    }
}

void frmAdd::Command1_click()
{
    // The dialog is deleted once this handler has returned, so the steps after the close run.
    close();
    browser.List1->clear();
    browser.refresh_list();
    browser.activateWindow();
}

void frmAdd::closeEvent(QCloseEvent *event)
{
    // A close that the window manager asks for (there is no close box, but a key may still ask)
    // is the Close button's, reload included.
    if (event->spontaneous()) {
        event->ignore();
        Command1->click();
        return;
    }
    event->accept();
}

}
