// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "add_dialog.h"
#include "boxes.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/controls.h"
#include "common/twips.h"

#include <cerrno>

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace snipdeck {

namespace {

    // Twips.
    constexpr double client_width = 6330;
    constexpr double client_height = 5280;
    constexpr double outer_width = 6450;
    constexpr double outer_height = 5775;

    constexpr common::Control<Form1> controls[] = {
        { common::member<&Form1::List1>, "List1", 120, 120, 3405, 3960 },
        { common::member<&Form1::Label1>, "Label1", 3555, 135, 2625, 300 },
        { common::member<&Form1::Text1>, "Text1", 4980, 105, 1245, 300 },
        { common::member<&Form1::Command1>, "Command1", 4680, 450, 1575, 375 },
        { common::member<&Form1::Label2>, "Label2", 3585, 615, 975, 240 },
        { common::member<&Form1::Text2>, "Text2", 3600, 915, 2655, 3180 },
        { common::member<&Form1::Label4>, "Label4", 120, 4185, 1455, 495 },
        { common::member<&Form1::Text3>, "Text3", 2100, 4185, 4155, 495 },
        { common::member<&Form1::lblFind>, "lblFind", 120, 4860, 1950, 300 },
        { common::member<&Form1::txtFind>, "txtFind", 2100, 4860, 1785, 300 },
        { common::member<&Form1::cmdFind>, "cmdFind", 3945, 4860, 525, 300 },
        { common::member<&Form1::cmdAddSnippet>, "cmdAddSnippet", 4680, 4860, 1590, 300 },
    };

    QFont window_font() { return common::ui_font(QStringLiteral("Tahoma"), 8.25); }

    void set_caption(QPushButton *button, const char *caption, bool bold)
    {
        button->setText(QString::fromLatin1(caption));
        button->setAutoDefault(false);
        if (bold)
            button->setFont(common::ui_font(QStringLiteral("Tahoma"), 8.25, true));
    }

    // Case-blind; an empty search text is in every name but the empty one.
    bool name_contains(const QString &name, const QString &search_text)
    {
        return !name.isEmpty() && name.contains(search_text, Qt::CaseInsensitive);
    }

}

Form1::Form1(common::MessageBackend &messages, QString application_folder, double twips_per_pixel,
    QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , messages(messages, QStringLiteral("Snipdeck"), this)
    , message_backend(messages)
    , application_folder(std::move(application_folder))
    , twips_per_pixel(twips_per_pixel)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Snipdeck"));
    setFont(window_font());
    common::setup_window(*this);
    common::make_controls(*this, controls, twips_per_pixel);
    common::set_client_size(*this, client_width, client_height, twips_per_pixel, false);

    // Positions are the only link between a name and its record.
    List1->setSortingEnabled(false);
    List1->setUniformItemSizes(true);
    set_label(*Label1, QStringLiteral("Must be inside tag:"));
    make_multiline(*Text1, false);
    set_caption(Command1, "Copy to clipboard", false);
    set_label(*Label2, QStringLiteral("Code:"));
    make_multiline(*Text2, true);
    set_label(*Label4, QStringLiteral("Comments:"));
    make_multiline(*Text3, true);
    set_label(*lblFind, QStringLiteral("Find (in items' names):"));
    for (QWidget *box :
        { (QWidget *)Text1, (QWidget *)Text2, (QWidget *)Text3, (QWidget *)txtFind })
        box->setFont(common::window_font());
    set_caption(cmdFind, "Find", true);
    set_caption(cmdAddSnippet, "Add a snippet...", true);

    connect(List1, &QListWidget::currentRowChanged, this, &Form1::List1_click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_click);
    connect(cmdFind, &QPushButton::clicked, this, &Form1::cmdFind_click);
    connect(txtFind, &QLineEdit::textChanged, this, &Form1::txtFind_change);
    connect(cmdAddSnippet, &QPushButton::clicked, this, &Form1::cmdAddSnippet_click);
    txtFind->installEventFilter(this);

    load_sequence();
}

Form1::~Form1() { delete add_window.data(); }

void Form1::load_sequence()
{
    common::Status read;
    snippets = load_snippets(
        QFile::encodeName(application_folder + QStringLiteral("/codes.txt")).toStdString(), &read);
    // A missing library is an empty one; one that is there but unusable is told.
    if (read.failed() && read.error != ENOENT)
        messages.show(QStringLiteral("The snippets were not read.\n%1")
                          .arg(QString::fromLocal8Bit(read.message())),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
    QStringList names;
    names.reserve(qsizetype(snippets.names.size()));
    for (const std::string &name : snippets.names)
        names.append(QString::fromStdString(name));
    List1->addItems(names);

    // An empty library counts no snippet and shows none.
    int count = snippets.names.empty() ? 0 : snippets.snippet_no;
    setWindowTitle(QStringLiteral("Snipdeck, %1 snippets loaded.").arg(count));
    if (List1->count() > 0) {
        select_position(0);
    } else {
        Text1->clear();
        Text2->clear();
        Text3->clear();
    }
}

void Form1::refresh_list()
{
    snippets = {};
    load_sequence();
}

void Form1::select_position(int position)
{
    // Selecting the row that is already current shows its record again all the same.
    if (List1->currentRow() == position)
        List1_click(position);
    else
        List1->setCurrentRow(position);
}

void Form1::List1_click(int position)
{
    // Rows of a list that the caller has emptied, or that this load has not listed yet.
    if (position < 0 || std::size_t(position) >= snippets.names.size())
        return;
    auto index = std::size_t(position);
    Text1->setPlainText(QString::fromStdString(snippets.inside_tags[index]));
    Text2->setPlainText(QString::fromStdString(snippets.codes[index]));
    Text3->setPlainText(QString::fromStdString(snippets.comments[index]));
}

void Form1::Command1_click() { common::copy_text(box_text(*Text2)); }

void Form1::cmdFind_click()
{
    const QString search_text = txtFind->text();
    int first = search_stopped_at ? *search_stopped_at + 1 : 0;
    for (int i = first; i < List1->count(); ++i) {
        if (name_contains(List1->item(i)->text(), search_text)) {
            select_position(i);
            search_stopped_at = i;
            return;
        }
    }
    messages.show(QStringLiteral("Search string was not found."), common::MessageButtons::Ok,
        common::MessageIcon::Information, common::MessageAnswer::Ok,
        QStringLiteral("Search results"));
}

void Form1::txtFind_change() { search_stopped_at.reset(); }

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Enter searches whatever modifier keys are held; the box takes every other key itself.
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdFind_click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

frmAdd *Form1::add_dialog() const { return add_window.data(); }

void Form1::cmdAddSnippet_click()
{
    if (!add_window)
        add_window = new frmAdd(*this, message_backend, application_folder, twips_per_pixel);
    add_window->show();
    add_window->raise();
    add_window->activateWindow();
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The first size is the design's client area; from then on every change is undone, after
    // the resize has been handled, so a window manager's own steps are not fought halfway.
    if (event->oldSize().isValid() && isVisible())
        QTimer::singleShot(0, this, &Form1::restore_outer_size);
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A size changed while the window was minimised is undone when it comes back.
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &Form1::restore_outer_size);
}

void Form1::restore_outer_size()
{
    if (isMinimized() || !isVisible())
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The outer size is the frame's: whatever the window manager's decorations take comes off
    // the client area.
    QSize outer(common::twips_to_pixels(outer_width, twips_per_pixel),
        common::twips_to_pixels(outer_height, twips_per_pixel));
    QSize client = outer - (frameGeometry().size() - size());
    if (size() != client)
        resize(client);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The dialog goes without its own closing steps: there is nothing left to reload.
    delete add_window.data();
    event->accept();
}

}
