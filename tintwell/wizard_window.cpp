// SPDX-License-Identifier: MIT
#include "wizard_window.h"

#include "main_window.h"
#include "page_skeleton.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/common_dialog.h"
#include "common/controls.h"
#include "common/core/files.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace tintwell {

namespace {

    // Client area, twips.
    constexpr double window_width = 3615;
    constexpr double window_height = 2970;

    // Twips, in the client area below the menu bar.
    constexpr common::Control<Form2> controls[] = {
        { common::member<&Form2::Label1>, "Label1", 120, 120, 3375, 2415, "client" },
        { common::member<&Form2::Label2>, "Label2", 840, 360, 1935, 375, "client" },
        { common::member<&Form2::Label3>, "Label3", 1440, 1080, 735, 375, "client" },
        { common::member<&Form2::Label4>, "Label4", 1200, 1800, 1335, 375, "client" },
        { common::member<&Form2::Label5>, "Label5", 120, 2640, 975, 255, "client" },
        { common::member<&Form2::Text1>, "Text1", 1080, 2640, 2415, 285, "client" },
    };

    // The start colours of the page, colour values.
    constexpr int start_background = 0;
    constexpr int start_text = 65535;
    constexpr int start_link = 8454016;
    constexpr int start_visited_link = 49152;

    constexpr int flags_overwrite_prompt_custom_colors = 2;
    constexpr char page_filter[] = "HTML files (*.htm, *.html)|*.htm;*.html|All files (*.*)|*.*";

    QColor qcolor_of(int value)
    {
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    }

    int value_of(const QColor &color)
    {
        return common::color_value_of(color.red(), color.green(), color.blue());
    }

    // The labels hold the page colours themselves: the panel's back colour and the others' fore
    // colours.
    void set_label_color(QLabel *label, QPalette::ColorRole role, int value)
    {
        QPalette palette = label->palette();
        palette.setColor(role, qcolor_of(value));
        label->setPalette(palette);
    }

    int label_color(const QLabel *label, QPalette::ColorRole role)
    {
        return value_of(label->palette().color(role));
    }

    void set_preview_label(QLabel *label, const char *caption, const QFont &font, int color)
    {
        label->setText(QString::fromLatin1(caption));
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        set_label_color(label, QPalette::WindowText, color);
    }

}

Form2::Form2(Form1 &main_window, common::DialogBackend &dialogs, common::MessageBackend &messages,
    double twips_per_pixel)
    : MenuWindow(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , CommonDialog1(std::make_unique<common::CommonDialog>(dialogs, this))
    , main_window(main_window)
    , messages(messages, QStringLiteral("Tintwell"), this)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Color Wizard"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::ui_font(QStringLiteral("Tahoma"), 8.25));
    common::setup_window(*this);
    make_menus();
    common::make_controls(*this, controls, twips_per_pixel);
    set_client_size(window_width, window_height, twips_per_pixel, true);

    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setLineWidth(1);
    Label1->setAutoFillBackground(true);
    set_label_color(Label1, QPalette::Window, start_background);
    set_preview_label(
        Label2, "Simple Text", common::ui_font(QStringLiteral("Tahoma"), 15.75), start_text);
    set_preview_label(
        Label3, "Link", common::ui_font(QStringLiteral("Tahoma"), 12, true), start_link);
    set_preview_label(
        Label4, "Visited link", common::ui_font(QStringLiteral("Tahoma"), 12), start_visited_link);
    Label5->setText(QStringLiteral("Page title:"));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (QLabel *label : { Label1, Label2, Label3, Label4 })
        label->installEventFilter(this);
    // A focused text box would take Ctrl+C for its own selection before the menu saw it.
    Text1->installEventFilter(this);

    Form_Load();
}

Form2::~Form2() = default;

void Form2::make_menus()
{
    auto item = [this](QMenu *menu, const char *name, const char *caption, QKeySequence key,
                    void (Form2::*command)()) {
        auto *action = new QAction(QString::fromLatin1(caption), this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    mnuFile = menu_bar()->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSave = item(
        mnuFile, "mnuSave", "Save...", QKeySequence(Qt::CTRL | Qt::Key_S), &Form2::mnuSave_click);
    mnuBuffer = item(mnuFile, "mnuBuffer", "Copy to clipboard", QKeySequence(Qt::CTRL | Qt::Key_C),
        &Form2::mnuBuffer_click);
    Sep = mnuFile->addSeparator();
    Sep->setObjectName(QStringLiteral("Sep"));
    mnuExit = item(
        mnuFile, "mnuExit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_F4), &Form2::mnuExit_click);

    mnuColor = menu_bar()->addMenu(QStringLiteral("Color"));
    mnuColor->setObjectName(QStringLiteral("mnuColor"));
    mnuFon = item(mnuColor, "mnuFon", "Background", QKeySequence(Qt::Key_F1), &Form2::mnuFon_click);
    mnuText = item(mnuColor, "mnuText", "Text", QKeySequence(Qt::Key_F2), &Form2::mnuText_click);
    mnuLink = item(mnuColor, "mnuLink", "Link", QKeySequence(Qt::Key_F3), &Form2::mnuLink_click);
    mnuVlink = item(
        mnuColor, "mnuVlink", "Visited link", QKeySequence(Qt::Key_F4), &Form2::mnuVlink_click);
    // The menus drop down as windows of their own, which take no font from this one.
    for (QMenu *menu : { mnuFile, mnuColor })
        menu->setFont(font());
}

void Form2::Form_Load()
{
    CommonDialog1->Flags = flags_overwrite_prompt_custom_colors;
    CommonDialog1->Filter = QString::fromLatin1(page_filter);
}

std::string Form2::page() const
{
    PageColors colors;
    colors.background = label_color(Label1, QPalette::Window);
    colors.text = label_color(Label2, QPalette::WindowText);
    colors.link = label_color(Label3, QPalette::WindowText);
    colors.visited_link = label_color(Label4, QPalette::WindowText);
    return page_skeleton(Text1->text().toStdString(), colors);
}

void Form2::mnuBuffer_click() { common::copy_text(QString::fromStdString(page())); }

void Form2::mnuSave_click()
{
    std::string skeleton = page();
    // A cancel writes nothing, also when an earlier save left its name in the dialog object:
    // that file may have changed since.
    if (!CommonDialog1->ShowSave() || CommonDialog1->FileName.isEmpty())
        return;
    // The name shown next time is the extended one.
    CommonDialog1->FileName = QString::fromStdString(
        page_file_name(CommonDialog1->FileName.toStdString(), CommonDialog1->FilterIndex));
    const common::Status written = common::files::replace_file(
        QFile::encodeName(CommonDialog1->FileName).toStdString(), skeleton + "\r\n");
    if (written.failed())
        messages.show(QStringLiteral("The page was not saved.\n%1: %2")
                          .arg(CommonDialog1->FileName, QString::fromLocal8Bit(written.reason)),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
}

void Form2::mnuExit_click()
{
    main_window.show();
    close();
}

void Form2::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Form2::Form_Unload()
{
    unloaded = true;
    main_window.show();
}

void Form2::mnuFon_click()
{
    // A cancel gives the colour accepted last, black before any.
    CommonDialog1->ShowColor();
    set_label_color(Label1, QPalette::Window, CommonDialog1->Color);
}

void Form2::mnuText_click() { choose_text_color(Label2); }

void Form2::mnuLink_click() { choose_text_color(Label3); }

void Form2::mnuVlink_click() { choose_text_color(Label4); }

void Form2::choose_text_color(QLabel *target)
{
    CommonDialog1->ShowColor();
    set_label_color(target, QPalette::WindowText, CommonDialog1->Color);
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::ShortcutOverride) {
        // Left unaccepted, a key of the menus goes to its item.
        QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
        for (QAction *action :
            { mnuSave, mnuBuffer, mnuExit, mnuFon, mnuText, mnuLink, mnuVlink }) {
            if (action->shortcut() == key)
                return true;
        }
        return false;
    }
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || label == Label5)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // Taken here, so the release comes back to the same label.
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton
            || !label->rect().contains(mouse->position().toPoint()))
            return false;
        if (label == Label1)
            mnuFon_click();
        else if (label == Label2)
            mnuText_click();
        else if (label == Label3)
            mnuLink_click();
        else if (label == Label4)
            mnuVlink_click();
        return true;
    }
    return false;
}

}
