// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "font_list.h"
#include "rule_text.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/controls.h"
#include "common/core/files.h"
#include "common/core/text_file.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace stylarc {

namespace {

    // Client area, twips.
    constexpr double window_width = 6720;
    constexpr double window_height = 3600;

    // Twips. A line has no height of its own: it is drawn one pixel wide at every scale.
    constexpr common::Control<Form1> controls[] = {
        { common::member<&Form1::Label1>, "Label1", 120, 180, 1215, 255 },
        { common::member<&Form1::Combo1>, "Combo1", 1440, 120, 2055, 315 },
        { common::member<&Form1::Check1>, "Check1", 120, 480, 1095, 375 },
        { common::member<&Form1::Combo2>, "Combo2", 1440, 480, 2055, 315 },
        { common::member<&Form1::Check2>, "Check2", 120, 1000, 1215, 255 },
        { common::member<&Form1::Text1>, "Text1", 1440, 960, 1215, 315 },
        { common::member<&Form1::Combo3>, "Combo3", 2760, 960, 735, 315 },
        { common::member<&Form1::Check3>, "Check3", 120, 1440, 1335, 255 },
        { common::member<&Form1::Text2>, "Text2", 1800, 1440, 1695, 285 },
        { common::member<&Form1::Check4>, "Check4", 120, 1800, 1575, 255 },
        { common::member<&Form1::Text3>, "Text3", 1800, 1800, 1695, 285 },
        { common::member<&Form1::Check5>, "Check5", 120, 2180, 1455, 255 },
        { common::member<&Form1::Combo4>, "Combo4", 1800, 2160, 1695, 315 },
        { common::member<&Form1::Check6>, "Check6", 120, 2580, 1575, 195 },
        { common::member<&Form1::Combo5>, "Combo5", 1800, 2520, 1695, 315 },
        { common::member<&Form1::txtMain>, "txtMain", 3600, 120, 3015, 2775 },
        { common::member<&Form1::Line1>, "Line1", 0, 3000, 6600, 0 },
        { common::member<&Form1::Line2>, "Line2", 0, 3020, 6600, 0 },
        { common::member<&Form1::Command5>, "Command5", 0, 3120, 1455, 375 },
        { common::member<&Form1::Command4>, "Command4", 1560, 3120, 1215, 375 },
        { common::member<&Form1::Command1>, "Command1", 2880, 3120, 1215, 375 },
        { common::member<&Form1::Command3>, "Command3", 4200, 3120, 1215, 375 },
        { common::member<&Form1::Command2>, "Command2", 5520, 3120, 1095, 375 },
    };

    const char *const link_line = R"(<link rel="stylesheet" type="text/css" href="FILE_NAME.css">)";

    // An editable drop-down list: the user may choose an entry or type any text, which is taken as
    // typed. Typed text never becomes an entry, and nothing completes it.
    void set_list(
        QComboBox *list, std::vector<std::string> entries, const char *text, bool sorted = false)
    {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr);
        if (sorted)
            sort_entries(entries);
        for (const std::string &entry : entries)
            list->addItem(QString::fromStdString(entry));
        // Filling an empty editable list replaces its text, so the starting text comes last. It
        // need not be an entry.
        list->setCurrentIndex(list->findText(QString::fromUtf8(text)));
        list->setEditText(QString::fromUtf8(text));
        // A text longer than the box shows its beginning.
        list->lineEdit()->setCursorPosition(0);
    }

    // The open list grows wider than its box where an entry needs it, so that long font names are
    // read whole rather than cut in the middle.
    void widen_to_entries(QComboBox *list)
    {
        QAbstractItemView *view = list->view();
        QFontMetrics metrics(view->font());
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
        const int margins
            = 4 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view)
            + 2 * view->frameWidth();
        view->setMinimumWidth(widest + margins
            + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view));
    }

    void set_line(QFrame *line, const QColor &color)
    {
        line->resize(line->width(), 1);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, color);
        line->setPalette(palette);
        line->setAutoFillBackground(true);
    }

    Declaration declaration(const QCheckBox *box, const QString &value)
    {
        return { box->isChecked(), value.toStdString() };
    }

}

Form1::Form1(common::DialogBackend &dialogs, common::MessageBackend &messages,
    double twips_per_pixel, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , CommonDialog1(dialogs, this)
    , messages(messages, QStringLiteral("Stylarc"), this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Stylarc"));
    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, controls, twips_per_pixel);
    // The window may be resized; the controls keep their places.
    common::set_client_size(*this, window_width, window_height, twips_per_pixel, false);

    Label1->setText(QStringLiteral("Selector:"));
    Label1->setFont(common::ui_font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_list(Combo1,
        { "a", "a:link", "a:visited", "a:active", "a:hover", "b", "body", "div", "h1", "h2", "h3",
            "i", "li", "ol", "p", "pre", "span", "u", "ul" },
        "span");

    Check1->setText(QStringLiteral("font-family"));
    Check1->setToolTip(QStringLiteral("Выбор шрифта для текста"));
    Combo2->setToolTip(QStringLiteral("List of available fonts"));

    Check2->setText(QStringLiteral("font-size"));
    Check2->setToolTip(QStringLiteral("Размер шрифта"));
    Text1->setText(QStringLiteral("10"));
    Text1->setToolTip(QStringLiteral("Font size"));
    set_list(Combo3, { "%", "mm", "pt", "px" }, "pt", true);
    Combo3->setToolTip(QStringLiteral("Unit"));

    Check3->setText(QStringLiteral("color"));
    Check3->setToolTip(QStringLiteral("Цвет элемента"));
    Text2->setText(QStringLiteral("#FFCCCC"));
    Text2->setToolTip(QStringLiteral("Color. Use Tintwell program."));

    Check4->setText(QStringLiteral("background-color"));
    Text3->setText(QStringLiteral("white"));
    Text3->setToolTip(QStringLiteral("Color. Use Tintwell program."));

    Check5->setText(QStringLiteral("text-decoration"));
    set_list(Combo4, { "blink", "line-through", "none", "overline", "underline" }, "none", true);

    Check6->setText(QStringLiteral("text-align"));
    set_list(Combo5, { "left", "center", "right", "justify" }, "justify");

    txtMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every other box of the form.
    txtMain->setTabChangesFocus(true);

    // With the black line above it, the grey one draws an etched rule over the buttons.
    set_line(Line1, Qt::black);
    set_line(Line2, QColor(224, 224, 224));
    // 20 twips below is the next pixel row at 15 twips per pixel; at other scales rounding could
    // leave a gap or lay one line over the other, so the grey line keeps to the row under.
    Line2->move(Line2->x(), Line1->y() + 1);

    Command5->setText(QStringLiteral("Add style"));
    Command4->setText(QStringLiteral("Tip"));
    Command1->setText(QStringLiteral("Save"));
    Command3->setText(QStringLiteral("Copy"));
    Command2->setText(QStringLiteral("Exit"));

    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_click);

    Form_Load();
}

void Form1::Form_Load()
{
    std::vector<std::string> installed;
    for (const QString &family : QFontDatabase::families()) {
        // Fonts kept for the system's own use are no screen fonts a page can name.
        if (!QFontDatabase::isPrivateFamily(family))
            installed.push_back(family.toStdString());
    }
    set_list(Combo2, font_entries(installed), "Helvetica,Arial,sans-serif");
    widen_to_entries(Combo2);
    CommonDialog1.Filter = QStringLiteral("CSS files|*.css|All files|*.*");
}

std::string Form1::rules_text() const
{
    // The raw text, since the plain text would turn the user's non-breaking spaces into spaces.
    QString text = txtMain->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return common::text_file::with_crlf(text.toStdString());
}

void Form1::Command5_click()
{
    RuleForm form;
    form.selector = Combo1->currentText().toStdString();
    form.font_family = declaration(Check1, Combo2->currentText());
    form.font_size = declaration(Check2, Text1->text() + Combo3->currentText());
    form.color = declaration(Check3, Text2->text());
    form.background_color = declaration(Check4, Text3->text());
    form.text_decoration = declaration(Check5, Combo4->currentText());
    form.text_align = declaration(Check6, Combo5->currentText());

    // Appended where the text ends, so the user's own edits stay as they are; the box holds LF
    // line ends only.
    QTextCursor end(txtMain->document());
    end.movePosition(QTextCursor::End);
    std::string rule = rule_text(form);
    std::erase(rule, '\r');
    end.insertText(QString::fromStdString(rule));
    txtMain->setTextCursor(end);
    txtMain->ensureCursorVisible();
}

void Form1::Command1_click()
{
    // A cancel writes nothing, even when an earlier save left a name in the dialog.
    if (!CommonDialog1.ShowSave())
        return;
    const QString &name = CommonDialog1.FileName;
    const common::Status written = common::files::replace_file(
        QFile::encodeName(name).toStdString(), style_sheet(rules_text()));
    if (written.failed())
        messages.show(QStringLiteral("The style sheet was not saved.\n%1: %2")
                          .arg(name, QString::fromLocal8Bit(written.reason)),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
}

void Form1::Command3_click() { common::copy_text(QString::fromStdString(rules_text())); }

void Form1::Command4_click()
{
    const QString link = QString::fromUtf8(link_line);
    common::MessageAnswer answer = messages.show(
        QStringLiteral("To apply CSS to a document, enter beetween <head> and </head> the "
                       "following code:\r\n")
            + link + QStringLiteral("\r\n\r\nDo you want to copy this code to clipboard now?"),
        common::MessageButtons::YesNo, common::MessageIcon::None, common::MessageAnswer::Yes,
        QStringLiteral("Stylarc: Tip"));
    if (answer == common::MessageAnswer::Yes)
        common::copy_text(link);
}

void Form1::Command2_click() { emit ended(); }

}
