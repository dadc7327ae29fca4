// SPDX-License-Identifier: MIT
#include "wizard_window.h"

#include "color_codes.h"
#include "contrast.h"
#include "main_window.h"
#include "page_skeleton.h"
#include "passing_color.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/common_dialog.h"
#include "common/controls.h"
#include "common/core/files.h"
#include "common/frame.h"
#include "common/status_line.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

namespace tintwell {

namespace {

    // Client area, twips: the design's 3615 x 2970, below it the contrast strip and below
    // that the nearest colours that pass.
    constexpr double window_width = 3615;
    constexpr double window_height = 2970 + 1410 + 1305;

    constexpr const char *passing_tip = QT_TRANSLATE_NOOP("tintwell::Form2",
        "The nearest color of the same hue (lightness moved in OKLCH) that reaches the grade; Alt "
        "and its number use it.");

    // The start colours of the page, colour values.
    constexpr int start_background = 0;
    constexpr int start_text = 65535;
    constexpr int start_link = 8454016;
    constexpr int start_visited_link = 49152;
    // The page sets no active-link colour, so a browser shows its own: the HTML standard's
    // rendering rules give red.
    constexpr int browser_active_link = 0x0000FF;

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

    void set_preview_label(QLabel *label, int color)
    {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        set_label_color(label, QPalette::WindowText, color);
    }

    // The ratio is the row's stop for the keyboard and a screen reader; its name tells the grade
    // too.
    void show_contrast_of(common::StatusLine *ratio, QLabel *grade, int color, int background)
    {
        double exact = contrast_ratio(color, background);
        const std::string_view grade_name = grade_text(contrast_grade(exact));
        grade->setText(
            QCoreApplication::translate("tintwell::Form2", std::string(grade_name).c_str()));
        ratio->show_status(QString::fromStdString(ratio_text(exact)), grade->text());
    }

}

namespace {

    // The grades that grade_text() names in words, for the translations.
    [[maybe_unused]] constexpr const char *grade_words[]
        = { QT_TRANSLATE_NOOP("tintwell::Form2", "AA large text only"),
              QT_TRANSLATE_NOOP("tintwell::Form2", "fails") };

    constexpr const char *active_note = QT_TRANSLATE_NOOP("tintwell::Form2",
        "The page sets no active-link color, so browsers show their own, #FF0000.");

}

// Twips, in the client area below the menu bar; the contrast rows inside their frame.
std::span<const common::Control<Form2>> Form2::control_table()
{
    static constexpr common::Control<Form2> rows[] = {
        { common::member<&Form2::preview_panel>, "Label1", 120, 120, 3375, 2415,
            { .container = "client", .accessible_name = QT_TR_NOOP("Page preview") } },
        { common::member<&Form2::text_sample>, "Label2", 840, 360, 1935, 375,
            { .container = "client",
                .caption = QT_TR_NOOP("Simple Text"),
                .font = { "Tahoma", 15.75 } } },
        { common::member<&Form2::link_sample>, "Label3", 1440, 1080, 735, 375,
            { .container = "client",
                .caption = QT_TR_NOOP("Link"),
                .font = { "Tahoma", 12, true } } },
        { common::member<&Form2::visited_sample>, "Label4", 1200, 1800, 1335, 375,
            { .container = "client",
                .caption = QT_TR_NOOP("Visited link"),
                .font = { "Tahoma", 12 } } },
        { common::member<&Form2::title_caption>, "Label5", 120, 2640, 975, 255,
            { .container = "client", .caption = QT_TR_NOOP("Page title:") } },
        { common::member<&Form2::title_box>, "Text1", 1080, 2640, 2415, 285,
            { .container = "client",
                .accessible_name = QT_TR_NOOP("Page title"),
                .label = "Label5" } },
        // The strip below the design.
        { common::member<&Form2::contrast_frame>, "fraContrast", 120, 3000, 3375, 1290,
            { .container = "client",
                .caption = QT_TR_NOOP("Contrast with the background"),
                .accessible_name = QT_TR_NOOP("Contrast with the background") } },
        { common::member<&Form2::text_caption>, "lblTextContrast", 120, 255, 1080, 240,
            { .container = "fraContrast", .caption = QT_TR_NOOP("Text:") } },
        { common::member<&Form2::text_ratio>, "lblTextRatio", 1200, 255, 690, 240,
            { .container = "fraContrast" } },
        { common::member<&Form2::text_grade>, "lblTextGrade", 1890, 255, 1425, 240,
            { .container = "fraContrast" } },
        { common::member<&Form2::link_caption>, "lblLinkContrast", 120, 495, 1080, 240,
            { .container = "fraContrast", .caption = QT_TR_NOOP("Link:") } },
        { common::member<&Form2::link_ratio>, "lblLinkRatio", 1200, 495, 690, 240,
            { .container = "fraContrast" } },
        { common::member<&Form2::link_grade>, "lblLinkGrade", 1890, 495, 1425, 240,
            { .container = "fraContrast" } },
        { common::member<&Form2::visited_caption>, "lblVlinkContrast", 120, 735, 1080, 240,
            { .container = "fraContrast", .caption = QT_TR_NOOP("Visited link:") } },
        { common::member<&Form2::visited_ratio>, "lblVlinkRatio", 1200, 735, 690, 240,
            { .container = "fraContrast" } },
        { common::member<&Form2::visited_grade>, "lblVlinkGrade", 1890, 735, 1425, 240,
            { .container = "fraContrast" } },
        { common::member<&Form2::active_caption>, "lblAlinkContrast", 120, 975, 1080, 240,
            { .container = "fraContrast",
                .caption = QT_TR_NOOP("Active link:"),
                .tooltip = active_note } },
        { common::member<&Form2::active_ratio>, "lblAlinkRatio", 1200, 975, 690, 240,
            { .container = "fraContrast", .tooltip = active_note } },
        { common::member<&Form2::active_grade>, "lblAlinkGrade", 1890, 975, 1425, 240,
            { .container = "fraContrast", .tooltip = active_note } },
        // Captions name the colour each would use, "&1 AA #767676", or the grade reached.
        { common::member<&Form2::passing_frame>, "fraPassing", 120, 4380, 3375, 1200,
            { .container = "client",
                .caption = QT_TR_NOOP("Nearest colors that pass"),
                .accessible_name = QT_TR_NOOP("Nearest colors that pass") } },
        { common::member<&Form2::text_passing_caption>, "lblTextPassing", 120, 285, 915, 240,
            { .container = "fraPassing", .caption = QT_TR_NOOP("Text:") } },
        { common::member<&Form2::text_aa_button>, "cmdTextAA", 1050, 240, 1095, 300,
            { .container = "fraPassing", .tooltip = passing_tip } },
        { common::member<&Form2::text_aaa_button>, "cmdTextAAA", 2160, 240, 1155, 300,
            { .container = "fraPassing", .tooltip = passing_tip } },
        { common::member<&Form2::link_passing_caption>, "lblLinkPassing", 120, 585, 915, 240,
            { .container = "fraPassing", .caption = QT_TR_NOOP("Link:") } },
        { common::member<&Form2::link_aa_button>, "cmdLinkAA", 1050, 540, 1095, 300,
            { .container = "fraPassing", .tooltip = passing_tip } },
        { common::member<&Form2::link_aaa_button>, "cmdLinkAAA", 2160, 540, 1155, 300,
            { .container = "fraPassing", .tooltip = passing_tip } },
        { common::member<&Form2::visited_passing_caption>, "lblVlinkPassing", 120, 885, 915, 240,
            { .container = "fraPassing", .caption = QT_TR_NOOP("Visited link:") } },
        { common::member<&Form2::visited_aa_button>, "cmdVlinkAA", 1050, 840, 1095, 300,
            { .container = "fraPassing", .tooltip = passing_tip } },
        { common::member<&Form2::visited_aaa_button>, "cmdVlinkAAA", 2160, 840, 1155, 300,
            { .container = "fraPassing", .tooltip = passing_tip } },
    };
    return rows;
}

Form2::Form2(Form1 &main_window, common::DialogBackend &dialogs,
    common::MessageBackend &message_backend, double twips_per_pixel)
    : MenuWindow(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , dialog(std::make_unique<common::CommonDialog>(dialogs, this))
    , main(main_window)
    , boxes(message_backend, tr("Tintwell"), this)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Color Wizard"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::ui_font(QStringLiteral("Tahoma"), 8.25));
    common::setup_window(*this);
    make_menus();
    common::make_controls(*this, control_table(), twips_per_pixel);
    set_client_size(window_width, window_height, twips_per_pixel, true);

    set_up_controls();

    for (QLabel *label : { preview_panel, text_sample, link_sample, visited_sample })
        label->installEventFilter(this);
    const QPushButton *passing_buttons[] = { text_aa_button, text_aaa_button, link_aa_button,
        link_aaa_button, visited_aa_button, visited_aaa_button };
    for (std::size_t i = 0; i < std::size(passing_buttons); ++i)
        connect(passing_buttons[i], &QPushButton::clicked, this,
            [this, i] { passing_color_clicked(i); });
    // A focused text box would take Ctrl+C for its own selection before the menu saw it.
    title_box->installEventFilter(this);

    Form_Load();
    show_contrast();
}

void Form2::set_up_controls()
{
    for (auto [line, subject] : { std::pair { text_ratio, QT_TR_NOOP("Text contrast") },
             std::pair { link_ratio, QT_TR_NOOP("Link contrast") },
             std::pair { visited_ratio, QT_TR_NOOP("Visited link contrast") },
             std::pair { active_ratio, QT_TR_NOOP("Active link contrast") } })
        line->set_subject(common::control_text(metaObject()->className(), subject));
    preview_panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    preview_panel->setLineWidth(1);
    preview_panel->setAutoFillBackground(true);
    set_label_color(preview_panel, QPalette::Window, start_background);
    set_preview_label(text_sample, start_text);
    set_preview_label(link_sample, start_link);
    set_preview_label(visited_sample, start_visited_link);
    title_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel *ratio_labels[] = { text_ratio, link_ratio, visited_ratio, active_ratio };
    QLabel *grade_labels[] = { text_grade, link_grade, visited_grade, active_grade };
    // Whole sentences, not one with the row's name put in: a translation inflects the name.
    const QString ratio_descriptions[] = {
        tr("Contrast ratio of the text color with the background"),
        tr("Contrast ratio of the link color with the background"),
        tr("Contrast ratio of the visited link color with the background"),
        tr("Contrast ratio of the active link color with the background"),
    };
    const QString grade_descriptions[] = {
        tr("WCAG grade of the text color"),
        tr("WCAG grade of the link color"),
        tr("WCAG grade of the visited link color"),
        tr("WCAG grade of the active link color"),
    };
    for (int row = 0; row < 4; ++row) {
        ratio_labels[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ratio_labels[row]->setAccessibleDescription(ratio_descriptions[row]);
        grade_labels[row]->setIndent(8);
        grade_labels[row]->setAccessibleDescription(grade_descriptions[row]);
    }
}

Form2::~Form2() = default;

void Form2::make_menus()
{
    auto item = [this](QMenu *menu, const char *name, const char *caption, QKeySequence key,
                    void (Form2::*command)()) {
        auto *action = new QAction(tr(caption), this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    file_menu = menu_bar()->addMenu(tr("&File"));
    file_menu->setObjectName(QStringLiteral("mnuFile"));
    save_item = item(file_menu, "mnuSave", QT_TR_NOOP("&Save..."),
        QKeySequence(Qt::CTRL | Qt::Key_S), &Form2::save_chosen);
    copy_item = item(file_menu, "mnuBuffer", QT_TR_NOOP("&Copy to clipboard"),
        QKeySequence(Qt::CTRL | Qt::Key_C), &Form2::copy_chosen);
    separator = file_menu->addSeparator();
    separator->setObjectName(QStringLiteral("Sep"));
    exit_item = item(file_menu, "mnuExit", QT_TR_NOOP("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_F4),
        &Form2::exit_chosen);

    color_menu = menu_bar()->addMenu(tr("&Color"));
    color_menu->setObjectName(QStringLiteral("mnuColor"));
    background_item = item(color_menu, "mnuFon", QT_TR_NOOP("&Background"),
        QKeySequence(Qt::Key_F1), &Form2::background_chosen);
    text_item = item(
        color_menu, "mnuText", QT_TR_NOOP("&Text"), QKeySequence(Qt::Key_F2), &Form2::text_chosen);
    link_item = item(
        color_menu, "mnuLink", QT_TR_NOOP("&Link"), QKeySequence(Qt::Key_F3), &Form2::link_chosen);
    visited_item = item(color_menu, "mnuVlink", QT_TR_NOOP("&Visited link"),
        QKeySequence(Qt::Key_F4), &Form2::visited_chosen);
    // The menus drop down as windows of their own, which take no font from this one.
    for (QMenu *menu : { file_menu, color_menu })
        menu->setFont(font());

    // Escape closes the wizard as Exit does.
    escape_key = new QAction(this);
    escape_key->setObjectName(QStringLiteral("escape"));
    escape_key->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(escape_key);
    connect(escape_key, &QAction::triggered, this, &Form2::exit_chosen);
}

void Form2::Form_Load()
{
    dialog->Flags = flags_overwrite_prompt_custom_colors;
    dialog->Filter = QString::fromLatin1(page_filter);
}

std::string Form2::page() const
{
    PageColors colors;
    colors.background = label_color(preview_panel, QPalette::Window);
    colors.text = label_color(text_sample, QPalette::WindowText);
    colors.link = label_color(link_sample, QPalette::WindowText);
    colors.visited_link = label_color(visited_sample, QPalette::WindowText);
    return page_skeleton(title_box->text().toStdString(), colors);
}

void Form2::show_contrast()
{
    int background = label_color(preview_panel, QPalette::Window);
    show_contrast_of(
        text_ratio, text_grade, label_color(text_sample, QPalette::WindowText), background);
    show_contrast_of(
        link_ratio, link_grade, label_color(link_sample, QPalette::WindowText), background);
    show_contrast_of(visited_ratio, visited_grade,
        label_color(visited_sample, QPalette::WindowText), background);
    show_contrast_of(active_ratio, active_grade, browser_active_link, background);
    show_passing_colors();
}

void Form2::show_passing_colors()
{
    const int background = label_color(preview_panel, QPalette::Window);
    QPushButton *buttons[] = { text_aa_button, text_aaa_button, link_aa_button, link_aaa_button,
        visited_aa_button, visited_aaa_button };
    const QLabel *samples[] = { text_sample, link_sample, visited_sample };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const int color = label_color(samples[i / 2], QPalette::WindowText);
        const bool aaa = i % 2 == 1;
        const double grade = aaa ? 7.0 : 4.5;
        const QString name = aaa ? QStringLiteral("AAA") : QStringLiteral("AA");
        passing_colors[i].reset();
        QPushButton *button = buttons[i];
        if (contrast_ratio(color, background) >= grade) {
            button->setText(tr("%1 reached").arg(name));
        } else if (std::optional<int> found = nearest_passing_color(color, background, grade)) {
            passing_colors[i] = *found;
            button->setText(QStringLiteral("&%1 %2 %3")
                                .arg(i + 1)
                                .arg(name, QString::fromStdString(color_code(*found))));
        } else {
            button->setText(tr("No %1 color").arg(name));
        }
        button->setEnabled(passing_colors[i].has_value());
    }
}

void Form2::passing_color_clicked(std::size_t button)
{
    if (button >= passing_colors.size() || !passing_colors[button])
        return;
    QLabel *samples[] = { text_sample, link_sample, visited_sample };
    set_label_color(samples[button / 2], QPalette::WindowText, *passing_colors[button]);
    show_contrast();
}

void Form2::copy_chosen() { common::copy_text(QString::fromStdString(page())); }

void Form2::save_chosen()
{
    std::string skeleton = page();
    // A cancel writes nothing, also when an earlier save left its name in the dialog object:
    // that file may have changed since.
    if (!dialog->ShowSave() || dialog->FileName.isEmpty())
        return;
    // The name shown next time is the extended one.
    dialog->FileName = QString::fromStdString(
        page_file_name(dialog->FileName.toStdString(), dialog->FilterIndex));
    const common::Status written = common::files::replace_file(
        QFile::encodeName(dialog->FileName).toStdString(), skeleton + "\r\n");
    if (written.failed())
        boxes.show(tr("The page was not saved.\n%1: %2")
                       .arg(dialog->FileName, QString::fromLocal8Bit(written.reason)),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
}

void Form2::exit_chosen()
{
    main.show();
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
    main.show();
}

void Form2::background_chosen()
{
    // The dialog opens at the colour it edits, and a cancel leaves that colour as it is.
    dialog->Color = label_color(preview_panel, QPalette::Window);
    if (!dialog->ShowColor())
        return;
    set_label_color(preview_panel, QPalette::Window, dialog->Color);
    show_contrast();
}

void Form2::text_chosen() { choose_text_color(text_sample); }

void Form2::link_chosen() { choose_text_color(link_sample); }

void Form2::visited_chosen() { choose_text_color(visited_sample); }

void Form2::choose_text_color(QLabel *target)
{
    dialog->Color = label_color(target, QPalette::WindowText);
    if (!dialog->ShowColor())
        return;
    set_label_color(target, QPalette::WindowText, dialog->Color);
    show_contrast();
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == title_box && event->type() == QEvent::ShortcutOverride) {
        // Left unaccepted, a key of the menus goes to its item.
        QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
        for (QAction *action : { save_item, copy_item, exit_item, background_item, text_item,
                 link_item, visited_item, escape_key }) {
            if (action->shortcut() == key)
                return true;
        }
        return false;
    }
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label)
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
        if (label == preview_panel)
            background_chosen();
        else if (label == text_sample)
            text_chosen();
        else if (label == link_sample)
            link_chosen();
        else if (label == visited_sample)
            visited_chosen();
        return true;
    }
    return false;
}

}
