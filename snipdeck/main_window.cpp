// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "add_dialog.h"
#include "boxes.h"
#include "fields_dialog.h"
#include "placeholders.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>

namespace snipdeck {

namespace {

    // Twips. The last row of controls (the search over codes and comments, Edit... and Delete)
    // is a strip below the classic layout, by which the window is taller.
    constexpr double client_width = 6330;
    constexpr double client_height = 5640;

    // The window's face; its boxes keep the suite's own, and some buttons are bold.
    QFont window_font() { return common::ui_font(QStringLiteral("Tahoma"), 8.25); }
    constexpr common::Font box_font { "MS Sans Serif", 8.25 };
    constexpr common::Font bold { "Tahoma", 8.25, true };

    // Case-blind; an empty search text is in every text but the empty one.
    bool holds(const QString &text, const QString &search_text)
    {
        return !text.isEmpty() && text.contains(search_text, Qt::CaseInsensitive);
    }

    bool holds(std::string_view text, const QString &search_text)
    {
        return !text.empty()
            && holds(QString::fromUtf8(text.data(), qsizetype(text.size())), search_text);
    }

    // As holds(), but a run of white space in the search text stands for any run of white space
    // in the code or comment, line breaks included: a one-line box cannot hold the code's line
    // ends. Case-blind by Unicode's rules, as the name search is.
    bool holds_across_lines(std::string_view text, const QString &search_text)
    {
        static const QRegularExpression space(QStringLiteral("\\s+"));
        if (!search_text.contains(space))
            return holds(text, search_text);
        if (text.empty())
            return false;
        // One pattern per search text: Find asks it of every snippet in turn.
        static QString last_search;
        static QRegularExpression pattern;
        if (search_text != last_search || !pattern.isValid() || pattern.pattern().isEmpty()) {
            QStringList pieces;
            for (const QString &piece : search_text.split(space))
                pieces << QRegularExpression::escape(piece);
            pattern = QRegularExpression(pieces.join(QStringLiteral("\\s+")),
                QRegularExpression::CaseInsensitiveOption
                    | QRegularExpression::UseUnicodePropertiesOption);
            last_search = search_text;
        }
        return pattern.match(QString::fromUtf8(text.data(), qsizetype(text.size()))).hasMatch();
    }

    // A name as the list shows it: a list lays each row out whole, so a name of megabytes (a
    // file whose first line is a picture's data) would hold the window for a minute. Find
    // searches the whole name all the same.
    constexpr qsizetype listed_name_limit = 1000;
    QString listed_name(const std::string &name)
    {
        QString text = QString::fromStdString(name);
        if (text.size() > listed_name_limit) {
            text.truncate(listed_name_limit);
            text += QChar(0x2026);
        }
        return text;
    }

}

std::span<const common::Control<Form1>> Form1::control_table()
{
    static constexpr common::Control<Form1> controls[] = {
        // Positions are the only link between a name and its record: the rows keep the file's
        // order.
        { common::member<&Form1::name_list>, "List1", 120, 120, 3405, 3960,
            { .accessible_name = QT_TR_NOOP("Snippets") } },
        { common::member<&Form1::inside_tag_caption>, "Label1", 3555, 135, 2625, 300,
            { .caption = QT_TR_NOOP("Must be inside tag:") } },
        { common::member<&Form1::inside_tag_box>, "Text1", 4980, 105, 1245, 300,
            { .font = box_font, .label = "Label1" } },
        { common::member<&Form1::copy_button>, "Command1", 4680, 450, 1575, 375,
            { .caption = QT_TR_NOOP("Copy to clipboard") } },
        { common::member<&Form1::code_caption>, "Label2", 3585, 615, 975, 240,
            { .caption = QT_TR_NOOP("Code:") } },
        { common::member<&Form1::code_box>, "Text2", 3600, 915, 2655, 3180,
            { .font = box_font, .label = "Label2" } },
        { common::member<&Form1::comment_caption>, "Label4", 120, 4185, 1455, 495,
            { .caption = QT_TR_NOOP("Comments:") } },
        { common::member<&Form1::comment_box>, "Text3", 2100, 4185, 4155, 495,
            { .font = box_font, .label = "Label4" } },
        { common::member<&Form1::find_caption>, "lblFind", 120, 4860, 1950, 300,
            { .caption = QT_TR_NOOP("Find (in items' names):") } },
        { common::member<&Form1::find_box>, "txtFind", 2100, 4860, 1785, 300,
            { .font = box_font, .label = "lblFind" } },
        { common::member<&Form1::find_button>, "cmdFind", 3945, 4860, 525, 300,
            { .caption = QT_TR_NOOP("Find"), .font = bold } },
        { common::member<&Form1::add_button>, "cmdAddSnippet", 4680, 4860, 1590, 300,
            { .caption = QT_TR_NOOP("Add a snippet..."), .font = bold } },
        { common::member<&Form1::find_everywhere_check>, "chkFindInCode", 2100, 5220, 2370, 300,
            { .caption = QT_TR_NOOP("Also in code and comments") } },
        { common::member<&Form1::edit_button>, "cmdEdit", 4680, 5220, 765, 300,
            { .caption = QT_TR_NOOP("Edit...") } },
        { common::member<&Form1::delete_button>, "cmdDelete", 5505, 5220, 765, 300,
            { .caption = QT_TR_NOOP("Delete") } },
    };
    return controls;
}

Form1::Form1(common::MessageBackend &message_backend_, LibraryFiles files_, double twips_per_pixel_,
    QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , messages(message_backend_, tr("Snipdeck"), this)
    , message_backend(message_backend_)
    , files(std::move(files_))
    , twips_per_pixel(twips_per_pixel_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Snipdeck"));
    setFont(window_font());
    common::setup_window(*this);
    // Made in the table's order, which is also the order of the focus chain.
    common::make_controls(*this, control_table(), twips_per_pixel);
    // Fixed: a window manager offers no resize, and the client area keeps its design size.
    common::set_client_size(*this, client_width, client_height, twips_per_pixel);

    set_up_controls();

    connect(name_list, &common::RowList::currentRowChanged, this, &Form1::selection_changed);
    connect(copy_button, &QPushButton::clicked, this, &Form1::copy_clicked);
    connect(find_button, &QPushButton::clicked, this, &Form1::find_clicked);
    connect(find_box, &QLineEdit::textChanged, this, &Form1::search_changed);
    connect(find_everywhere_check, &QCheckBox::toggled, this, &Form1::search_changed);
    connect(add_button, &QPushButton::clicked, this, &Form1::add_clicked);
    connect(edit_button, &QPushButton::clicked, this, &Form1::edit_clicked);
    connect(delete_button, &QPushButton::clicked, this, &Form1::delete_clicked);
    find_box->installEventFilter(this);
    name_list->installEventFilter(this);

    load_sequence();
}

void Form1::set_up_controls()
{
    for (QLabel *caption : { inside_tag_caption, code_caption, comment_caption, find_caption })
        wrap_caption(*caption);
    make_multiline(*inside_tag_box, false);
    make_multiline(*code_box, true);
    make_multiline(*comment_box, true);
    for (QPushButton *button : { copy_button, find_button, add_button, edit_button, delete_button })
        button->setAutoDefault(false);
}

Form1::~Form1()
{
    delete add_window.data();
    delete edit_window.data();
}

void Form1::load_sequence()
{
    common::Result<Library> read = load_snippets(files.current());
    const common::Status status = read.status();
    snippets = std::move(read).value_or({});
    // A missing library is an empty one; one that is there but unusable is told.
    if (status.failed() && status.error != ENOENT)
        messages.show(
            tr("The snippets were not read.\n%1").arg(QString::fromLocal8Bit(status.message())),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
    // A row's text is made when the list shows it, from the name the library holds.
    name_list->set_rows(int(snippets.names.size()), [this](int row) {
        // The library may be read anew while a message is up and the list is painted.
        auto position = std::size_t(row);
        return position < snippets.names.size() ? listed_name(snippets.names[position]) : QString();
    });

    // An empty library counts no snippet and shows none.
    int count = snippets.names.empty() ? 0 : snippets.snippet_no;
    setWindowTitle(tr("Snipdeck, %1 snippets loaded.").arg(count));
    bool any = name_list->count() > 0;
    edit_button->setEnabled(any);
    delete_button->setEnabled(any);
    if (any) {
        select_position(0);
    } else {
        shown.reset();
        inside_tag_box->clear();
        code_box->clear();
        comment_box->clear();
    }
}

void Form1::refresh_list()
{
    snippets = {};
    load_sequence();
}

void Form1::clear_names()
{
    shown.reset();
    name_list->clear();
}

void Form1::dialog_closed(std::optional<int> select)
{
    clear_names();
    refresh_list();
    if (select && *select < name_list->count())
        select_position(*select);
    activateWindow();
}

void Form1::select_position(int position)
{
    // Selecting the row that is already current shows its record again all the same.
    if (name_list->currentRow() == position)
        selection_changed(position);
    else
        name_list->setCurrentRow(position);
}

void Form1::selection_changed(int position)
{
    // Rows of a list that the caller has emptied, or that this load has not listed yet.
    if (position < 0 || std::size_t(position) >= snippets.names.size())
        return;
    auto index = std::size_t(position);
    shown = index;
    show_text(*inside_tag_box, inside_tag_at(snippets, index));
    show_text(*code_box, code_at(snippets, index));
    show_text(*comment_box, comment_at(snippets, index));
}

void Form1::copy_clicked()
{
    // The code as the box holds it; until it is edited that is the record's code byte for byte,
    // also where the box shows a long code cut or a lone CR as a line break.
    std::string code = shown && !code_box->document()->isModified() ? code_at(snippets, *shown)
                                                                    : box_utf8(*code_box);
    // A code without fields is copied as it stands; one with fields asks for their values
    // first, and a cancel copies nothing.
    if (fields_of(code).empty()) {
        common::copy_text(QString::fromStdString(code));
        return;
    }
    delete fields_window.data();
    fields_window = new frmFields(std::move(code), twips_per_pixel, this);
    fields_window->setAttribute(Qt::WA_DeleteOnClose);
    connect(fields_window, &QDialog::accepted, this, [this] {
        if (fields_window)
            common::copy_text(QString::fromStdString(fields_window->filled()));
    });
    fields_window->open();
}

bool Form1::matches(int position, const QString &search_text) const
{
    auto index = std::size_t(position);
    if (index < snippets.names.size() && holds(snippets.names[index], search_text))
        return true;
    if (!find_everywhere_check->isChecked())
        return false;
    return index < snippets.names.size()
        && (holds_across_lines(code_lines_at(snippets, index), search_text)
            || holds_across_lines(comment_at(snippets, index), search_text));
}

void Form1::find_clicked()
{
    const QString search_text = find_box->text();
    int first = search_stopped_at ? *search_stopped_at + 1 : 0;
    for (int i = first; i < name_list->count(); ++i) {
        if (matches(i, search_text)) {
            select_position(i);
            search_stopped_at = i;
            return;
        }
    }
    messages.show(tr("Search string was not found."), common::MessageButtons::Ok,
        common::MessageIcon::Information, common::MessageAnswer::Ok, tr("Search results"));
}

void Form1::search_changed() { search_stopped_at.reset(); }

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent *>(event)->key();
        // Enter searches whatever modifier keys are held; the box takes every other key itself.
        if (watched == find_box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            find_clicked();
            return true;
        }
        // The Delete key in the list asks to delete the selected snippet.
        if (watched == name_list && key == Qt::Key_Delete && delete_button->isEnabled()) {
            delete_clicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::add_clicked()
{
    if (!add_window)
        add_window = new frmAdd(*this, message_backend, files, twips_per_pixel);
    add_window->show();
    add_window->raise();
    add_window->activateWindow();
}

void Form1::edit_clicked()
{
    if (!edit_window) {
        if (!shown)
            return;
        edit_window = new frmAdd(*this, message_backend, files, twips_per_pixel,
            Edited { *shown, snippet_at(snippets, *shown) });
    }
    edit_window->show();
    edit_window->raise();
    edit_window->activateWindow();
}

void Form1::delete_clicked()
{
    if (!shown)
        return;
    const std::size_t position = *shown;
    const Snippet snippet = snippet_at(snippets, position);
    const QString question
        = tr("Delete the snippet \"%1\"?").arg(QString::fromStdString(snippet.name));
    if (messages.show(question, common::MessageButtons::YesNo, common::MessageIcon::Question,
            common::MessageAnswer::No)
        != common::MessageAnswer::Yes)
        return;
    const common::Status deleted = change_snippet(files, position, snippet, nullptr);
    if (deleted.failed()) {
        messages.show(
            tr("The snippet \"%1\" was not deleted.\n%2\n\n%3")
                .arg(QString::fromStdString(snippet.name),
                    QString::fromLocal8Bit(deleted.message()), where_snippets_are(files)));
        return;
    }
    clear_names();
    refresh_list();
    if (name_list->count() > 0)
        select_position(std::min(int(position), name_list->count() - 1));
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A window manager that takes no notice of the fixed size gets the design size back, after
    // the resize has been handled, so its own steps are not fought halfway.
    if (event->oldSize().isValid() && isVisible())
        QTimer::singleShot(0, this, &Form1::restore_size);
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A size changed while the window was minimised is undone when it comes back.
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &Form1::restore_size);
}

void Form1::restore_size()
{
    if (isMinimized() || !isVisible())
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The client area, not the frame: a frame of another size than the design's would
    // otherwise grow or shrink the window at its first resize.
    QSize client(common::twips_to_pixels(client_width, twips_per_pixel),
        common::twips_to_pixels(client_height, twips_per_pixel));
    if (size() != client)
        resize(client);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The dialogs go without their own closing steps: there is nothing left to reload.
    delete add_window.data();
    delete edit_window.data();
    event->accept();
}

}
