// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "font_list.h"
#include "installed_fonts.h"
#include "open_rule.h"
#include "preview_style.h"
#include "rule_text.h"
#include "sample_element.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/box_text.h"
#include "common/clipboard.h"
#include "common/controls.h"
#include "common/core/files.h"
#include "common/core/text_file.h"
#include "common/editable_list.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace stylarc {

namespace {

    // Client area, twips: the form, the strip, then the box model's strip.
    constexpr double window_width = 6720;
    constexpr double window_height = 4980 + 1995;

    // The units of the box model's lengths; none first, for a bare number or "0 auto".
    std::vector<std::string> length_units() { return { "", "em", "%", "px", "pt" }; }

    const char *const link_line = R"(<link rel="stylesheet" type="text/css" href="FILE_NAME.css">)";

    // An editable drop-down list: the user may choose an entry or type any text, which is taken as
    // typed. Typed text never becomes an entry, and nothing completes it.
    void set_list(
        QComboBox *list, std::vector<std::string> entries, const char *text, bool sorted = false)
    {
        list->setEditable(true);
        // On Linux the toolkit names a drop-down list by its text (the caption is a relation
        // there); the line box inside an editable one is a text field of its own and gets the
        // list's name too.
        list->lineEdit()->setAccessibleName(list->accessibleName());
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

    // A black line with a light grey one in the pixel row under it: an etched rule.
    void set_etched_rule(QFrame *dark, QFrame *light)
    {
        for (auto [line, color] :
            { std::pair { dark, QColor(Qt::black) }, std::pair { light, QColor(224, 224, 224) } }) {
            QPalette palette = line->palette();
            palette.setColor(QPalette::Window, color);
            line->setPalette(palette);
            line->setAutoFillBackground(true);
        }
        // 20 twips below is the next pixel row at 15 twips per pixel; at other scales rounding
        // could leave a gap or lay one line over the other, so the grey line keeps to the row
        // under.
        light->move(light->x(), dark->y() + 1);
    }

    Declaration declaration(const QCheckBox *box, const QString &value)
    {
        return { box->isChecked(), value.toStdString() };
    }

    // Shift+Return would put a line separator (U+2028) into the box, which no style sheet takes
    // for a line end; it breaks the line as Return does.
    class PlainLineBreaks : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress)
                return false;
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
                || !(key->modifiers() & Qt::ShiftModifier))
                return false;
            auto *box = qobject_cast<QPlainTextEdit *>(watched);
            if (!box || box->isReadOnly())
                return false;
            box->textCursor().insertText(QStringLiteral("\n"));
            box->ensureCursorVisible();
            return true;
        }
    };

}

Form1::Form1(common::DialogBackend &dialog_backend, common::MessageBackend &message_backend,
    double twips_per_pixel, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , file_dialog(dialog_backend, this)
    , color_dialog(dialog_backend, this)
    , messages(message_backend, tr("Stylarc"), this)
{
    set_up_window(twips_per_pixel);
    set_up_controls();

    connect(add_style_button, &QPushButton::clicked, this, &Form1::add_style_clicked);
    connect(save_button, &QPushButton::clicked, this, &Form1::save_clicked);
    connect(copy_button, &QPushButton::clicked, this, &Form1::copy_clicked);
    connect(tip_button, &QPushButton::clicked, this, &Form1::tip_clicked);
    connect(exit_button, &QPushButton::clicked, this, &Form1::exit_clicked);
    connect(text_color_button, &QPushButton::clicked, this, &Form1::text_color_clicked);
    connect(background_color_button, &QPushButton::clicked, this, &Form1::background_color_clicked);
    connect(browser_button, &QPushButton::clicked, this, &Form1::browser_preview_clicked);
    connect(open_rule_button, &QPushButton::clicked, this, &Form1::open_rule_clicked);

    Form_Load();

    for (QCheckBox *box :
        { family_check, size_check, color_check, background_check, decoration_check, align_check,
            weight_check, line_height_check, margin_check, padding_check, border_width_check,
            border_style_check, border_color_check, border_radius_check, shadow_check })
        connect(box, &QCheckBox::toggled, this, &Form1::form_changed);
    for (QComboBox *list : { selector_list, family_list, unit_list, decoration_list, align_list,
             weight_list, line_height_unit_list, margin_unit_list, padding_unit_list,
             border_width_unit_list, border_style_list, border_radius_unit_list })
        connect(list, &QComboBox::currentTextChanged, this, &Form1::form_changed);
    for (QLineEdit *box : { size_box, color_box, background_box, line_height_box, margin_box,
             padding_box, border_width_box, border_color_box, border_radius_box, shadow_box })
        connect(box, &QLineEdit::textChanged, this, &Form1::form_changed);
    form_changed();
}

// The window itself: its name, title, font, controls and size.
void Form1::set_up_window(double twips_per_pixel)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Stylarc"));
    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, control_table(), twips_per_pixel);
    // The window may be resized, but the controls keep their places: smaller, it would hide some.
    common::set_client_size(*this, window_width, window_height, twips_per_pixel, false);
    setMinimumSize(size());
}

void Form1::set_up_controls()
{
    selector_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_list(selector_list,
        { "a", "a:link", "a:visited", "a:active", "a:hover", "b", "body", "div", "h1", "h2", "h3",
            "i", "li", "ol", "p", "pre", "span", "u", "ul" },
        "span");
    size_box->setText(QStringLiteral("10"));
    set_list(unit_list, { "%", "mm", "pt", "px" }, "pt", true);
    color_box->setText(QStringLiteral("#FFCCCC"));
    background_box->setText(QStringLiteral("white"));
    set_list(decoration_list, { "blink", "line-through", "none", "overline", "underline" }, "none",
        true);
    set_list(align_list, { "left", "center", "right", "justify" }, "justify");

    set_list(weight_list,
        { "normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700",
            "800", "900" },
        "bold");
    line_height_box->setText(QStringLiteral("1.5"));
    set_list(line_height_unit_list, length_units(), "");
    margin_box->setText(QStringLiteral("0"));
    set_list(margin_unit_list, length_units(), "");
    padding_box->setText(QStringLiteral("4"));
    set_list(padding_unit_list, length_units(), "px");
    border_width_box->setText(QStringLiteral("1"));
    set_list(border_width_unit_list, length_units(), "px");
    set_list(border_style_list,
        { "none", "hidden", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset",
            "outset" },
        "solid");
    border_color_box->setText(QStringLiteral("#000000"));
    border_radius_box->setText(QStringLiteral("4"));
    set_list(border_radius_unit_list, length_units(), "px");
    shadow_box->setText(QStringLiteral("2px 2px 4px #888888"));
    shadow_box->setCursorPosition(0);

    rules_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every other box of the form.
    rules_box->setTabChangesFocus(true);
    rules_box->installEventFilter(new PlainLineBreaks(rules_box));

    set_etched_rule(dark_line, light_line);
    set_etched_rule(strip_dark_line, strip_light_line);
    set_etched_rule(box_dark_line, box_light_line);

    // The sample as a page lays it out: at the top, wrapped, inline or a block.
    preview->setTextFormat(Qt::RichText);
    preview->setWordWrap(true);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview->setFrameShape(QFrame::Panel);
    preview->setFrameShadow(QFrame::Sunken);
    preview->setMargin(2);
    preview->setAutoFillBackground(true);
}

void Form1::Form_Load()
{
    set_list(family_list, font_entries(installed_families()), "Helvetica,Arial,sans-serif");
    widen_to_entries(family_list);
    file_dialog.Filter = tr("CSS files|*.css|All files|*.*");
}

std::string Form1::rules_text() const
{
    return common::text_file::with_crlf(common::raw_box_text(*rules_box->document()).toStdString());
}

RuleForm Form1::form() const
{
    RuleForm rule;
    rule.selector = selector_list->currentText().toStdString();
    rule.font_family = declaration(family_check, family_list->currentText());
    rule.font_size = declaration(size_check, size_box->text() + unit_list->currentText());
    rule.color = declaration(color_check, color_box->text());
    rule.background_color = declaration(background_check, background_box->text());
    rule.text_decoration = declaration(decoration_check, decoration_list->currentText());
    rule.text_align = declaration(align_check, align_list->currentText());
    rule.font_weight = declaration(weight_check, weight_list->currentText());
    rule.line_height = declaration(
        line_height_check, line_height_box->text() + line_height_unit_list->currentText());
    rule.margin = declaration(margin_check, margin_box->text() + margin_unit_list->currentText());
    rule.padding
        = declaration(padding_check, padding_box->text() + padding_unit_list->currentText());
    rule.border_width = declaration(
        border_width_check, border_width_box->text() + border_width_unit_list->currentText());
    rule.border_style = declaration(border_style_check, border_style_list->currentText());
    rule.border_color = declaration(border_color_check, border_color_box->text());
    rule.border_radius = declaration(
        border_radius_check, border_radius_box->text() + border_radius_unit_list->currentText());
    rule.box_shadow = declaration(shadow_check, shadow_box->text());
    return rule;
}

void Form1::add_style_clicked()
{
    // Appended where the text ends, so the user's own edits stay as they are; the box holds LF
    // line ends only.
    std::string rule
        = rule_to_append(common::raw_box_text(*rules_box->document()).toStdString(), form());
    std::erase(rule, '\r');
    QTextCursor end(rules_box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(rule));
    rules_box->setTextCursor(end);
    rules_box->ensureCursorVisible();
}

void Form1::save_clicked()
{
    // A cancel writes nothing, even when an earlier save left a name in the dialog.
    if (!file_dialog.ShowSave())
        return;
    const QString &name = file_dialog.FileName;
    const common::Status written = common::files::replace_file(
        QFile::encodeName(name).toStdString(), style_sheet(rules_text()));
    if (written.failed())
        messages.show(tr("The style sheet was not saved.\n%1: %2")
                          .arg(name, QString::fromLocal8Bit(written.reason)),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
}

void Form1::copy_clicked() { common::copy_text(QString::fromStdString(rules_text())); }

void Form1::tip_clicked()
{
    const QString link = QString::fromUtf8(link_line);
    common::MessageAnswer answer = messages.show(
        // Written with LF for the translators; the box shows the classic CR LF.
        tr("To apply CSS to a document, enter beetween <head> and </head> the following "
           "code:\n%1\n\nDo you want to copy this code to clipboard now?")
            .arg(link)
            .replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
        common::MessageButtons::YesNo, common::MessageIcon::None, common::MessageAnswer::Yes,
        tr("Stylarc: Tip"));
    if (answer == common::MessageAnswer::Yes)
        common::copy_text(link);
}

void Form1::exit_clicked() { emit ended(); }

void Form1::open_rule_clicked()
{
    const QString text = common::raw_box_text(*rules_box->document());
    // The caret as a byte of the text's UTF-8, which the reader counts in.
    const std::size_t caret
        = std::size_t(text.left(rules_box->textCursor().position()).toUtf8().size());
    const std::optional<OpenedRule> opened = rule_at(text.toStdString(), caret);
    if (!opened) {
        messages.show(tr("The rules text holds no rule to open."), common::MessageButtons::Ok,
            common::MessageIcon::Information);
        return;
    }
    const RuleForm &rule = opened->form;
    auto value
        = [](const Declaration &declaration) { return QString::fromStdString(declaration.value); };
    // A property the rule does not declare is unticked and keeps its value.
    auto load_list = [&](QCheckBox *check, QComboBox *list, const Declaration &declaration) {
        check->setChecked(declaration.ticked);
        if (declaration.ticked)
            list->setEditText(value(declaration));
    };
    auto load_box = [&](QCheckBox *check, QLineEdit *box, const Declaration &declaration) {
        check->setChecked(declaration.ticked);
        if (declaration.ticked)
            box->setText(value(declaration));
    };
    auto load_length
        = [&](QCheckBox *check, QLineEdit *box, QComboBox *unit, const Declaration &declaration) {
              check->setChecked(declaration.ticked);
              if (!declaration.ticked)
                  return;
              const Length length = split_length(declaration.value);
              box->setText(QString::fromStdString(length.number));
              unit->setEditText(QString::fromStdString(length.unit));
          };
    selector_list->setEditText(QString::fromStdString(rule.selector));
    load_list(family_check, family_list, rule.font_family);
    load_length(size_check, size_box, unit_list, rule.font_size);
    load_box(color_check, color_box, rule.color);
    load_box(background_check, background_box, rule.background_color);
    load_list(decoration_check, decoration_list, rule.text_decoration);
    load_list(align_check, align_list, rule.text_align);
    load_list(weight_check, weight_list, rule.font_weight);
    load_length(line_height_check, line_height_box, line_height_unit_list, rule.line_height);
    load_length(margin_check, margin_box, margin_unit_list, rule.margin);
    load_length(padding_check, padding_box, padding_unit_list, rule.padding);
    load_length(border_width_check, border_width_box, border_width_unit_list, rule.border_width);
    load_list(border_style_check, border_style_list, rule.border_style);
    load_box(border_color_check, border_color_box, rule.border_color);
    load_length(
        border_radius_check, border_radius_box, border_radius_unit_list, rule.border_radius);
    load_box(shadow_check, shadow_box, rule.box_shadow);
    form_changed();
}

}
