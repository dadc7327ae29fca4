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

    constexpr common::Font bold_caption { "MS Sans Serif", 8.25, true };
    constexpr const char *use_tintwell
        = QT_TRANSLATE_NOOP("stylarc::Form1", "Color. Use Tintwell program.");

    // Its line box made with it, so that Tab and Shift+Tab pass it where the list stands.
    void make_editable(QComboBox *list) { common::make_editable_list(list); }

}

// Twips; a line is a row of no height. The value boxes take their names from the captions
// beside them, the check boxes.
std::span<const common::Control<Form1>> Form1::control_table()
{
    static constexpr common::Control<Form1> controls[] = {
        { common::member<&Form1::selector_caption>, "Label1", 120, 180, 1215, 255,
            { .caption = QT_TR_NOOP("Selector:"), .font = bold_caption } },
        { common::member<&Form1::selector_list, make_editable>, "Combo1", 1440, 120, 2055, 315,
            { .accessible_name = QT_TR_NOOP("Selector:"), .label = "Label1" } },
        { common::member<&Form1::family_check>, "Check1", 120, 480, 1095, 375,
            { .caption = QT_TR_NOOP("font-family"),
                .tooltip = QT_TR_NOOP("Выбор шрифта для текста") } },
        { common::member<&Form1::family_list, make_editable>, "Combo2", 1440, 480, 2055, 315,
            { .tooltip = QT_TR_NOOP("List of available fonts"),
                .accessible_name = QT_TR_NOOP("font-family") } },
        { common::member<&Form1::size_check>, "Check2", 120, 1000, 1215, 255,
            { .caption = QT_TR_NOOP("font-size"), .tooltip = QT_TR_NOOP("Размер шрифта") } },
        { common::member<&Form1::size_box>, "Text1", 1440, 960, 1215, 315,
            { .tooltip = QT_TR_NOOP("Font size"), .accessible_name = QT_TR_NOOP("font-size") } },
        { common::member<&Form1::unit_list, make_editable>, "Combo3", 2760, 960, 735, 315,
            { .tooltip = QT_TR_NOOP("Unit"), .accessible_name = QT_TR_NOOP("font-size unit") } },
        { common::member<&Form1::color_check>, "Check3", 120, 1440, 1335, 255,
            { .caption = QT_TR_NOOP("color"), .tooltip = QT_TR_NOOP("Цвет элемента") } },
        { common::member<&Form1::color_box>, "Text2", 1800, 1440, 1695, 285,
            { .tooltip = use_tintwell, .accessible_name = QT_TR_NOOP("color") } },
        { common::member<&Form1::background_check>, "Check4", 120, 1800, 1575, 255,
            { .caption = QT_TR_NOOP("background-color") } },
        { common::member<&Form1::background_box>, "Text3", 1800, 1800, 1695, 285,
            { .tooltip = use_tintwell, .accessible_name = QT_TR_NOOP("background-color") } },
        { common::member<&Form1::decoration_check>, "Check5", 120, 2180, 1455, 255,
            { .caption = QT_TR_NOOP("text-decoration") } },
        { common::member<&Form1::decoration_list, make_editable>, "Combo4", 1800, 2160, 1695, 315,
            { .accessible_name = QT_TR_NOOP("text-decoration") } },
        // As tall as the other boxes: at 195 twips the font's line was cut off at its foot.
        { common::member<&Form1::align_check>, "Check6", 120, 2580, 1575, 255,
            { .caption = QT_TR_NOOP("text-align") } },
        { common::member<&Form1::align_list, make_editable>, "Combo5", 1800, 2520, 1695, 315,
            { .accessible_name = QT_TR_NOOP("text-align") } },
        { common::member<&Form1::rules_box>, "txtMain", 3600, 120, 3015, 2775,
            { .accessible_name = QT_TR_NOOP("Rules") } },
        { common::member<&Form1::dark_line>, "Line1", 0, 3000, 6600, 0 },
        { common::member<&Form1::light_line>, "Line2", 0, 3020, 6600, 0 },
        { common::member<&Form1::add_style_button>, "Command5", 0, 3120, 1455, 375,
            { .caption = QT_TR_NOOP("Add style") } },
        { common::member<&Form1::tip_button>, "Command4", 1560, 3120, 1215, 375,
            { .caption = QT_TR_NOOP("Tip") } },
        { common::member<&Form1::save_button>, "Command1", 2880, 3120, 1215, 375,
            { .caption = QT_TR_NOOP("Save") } },
        { common::member<&Form1::copy_button>, "Command3", 4200, 3120, 1215, 375,
            { .caption = QT_TR_NOOP("Copy") } },
        { common::member<&Form1::exit_button>, "Command2", 5520, 3120, 1095, 375,
            { .caption = QT_TR_NOOP("Exit") } },
        // The strip by which the window grows: the colour choosers and the browser's preview in
        // the column of the colour boxes, the preview under the rules text.
        { common::member<&Form1::strip_dark_line>, "Line3", 0, 3600, 6600, 0 },
        { common::member<&Form1::strip_light_line>, "Line4", 0, 3620, 6600, 0 },
        { common::member<&Form1::text_color_caption>, "lblTextColor", 120, 3735, 1575, 255,
            { .caption = QT_TR_NOOP("Text color:") } },
        { common::member<&Form1::text_color_button>, "cmdTextColor", 1800, 3690, 1695, 345,
            { .caption = QT_TR_NOOP("Choose color..."),
                .tooltip = QT_TR_NOOP("Pick the text color in the color dialog"),
                .accessible_name = QT_TR_NOOP("Choose text color..."),
                .label = "lblTextColor" } },
        { common::member<&Form1::background_color_caption>, "lblBackColor", 120, 4155, 1575, 255,
            { .caption = QT_TR_NOOP("Background color:") } },
        { common::member<&Form1::background_color_button>, "cmdBackColor", 1800, 4110, 1695, 345,
            { .caption = QT_TR_NOOP("Choose color..."),
                .tooltip = QT_TR_NOOP("Pick the background color in the color dialog"),
                .accessible_name = QT_TR_NOOP("Choose background color..."),
                .label = "lblBackColor" } },
        { common::member<&Form1::browser_button>, "cmdBrowserPreview", 1800, 4530, 1695, 345,
            { .caption = QT_TR_NOOP("Preview in &browser"),
                .tooltip = QT_TR_NOOP(
                    "Open the rules and this rule on a small sample page in your web browser"),
                .accessible_name = QT_TR_NOOP("Preview in browser") } },
        { common::member<&Form1::preview>, "lblPreview", 3600, 3690, 3015, 1185,
            { .tooltip = QT_TR_NOOP("Sample text styled by the rule as the form stands"),
                .accessible_name = QT_TR_NOOP("Preview") } },
        // The box model strip, below: two columns in the order the rule writes them, the first
        // column's value boxes where the form's are.
        { common::member<&Form1::box_dark_line>, "Line5", 0, 4980, 6600, 0 },
        { common::member<&Form1::box_light_line>, "Line6", 0, 5000, 6600, 0 },
        { common::member<&Form1::weight_check>, "chkFontWeight", 120, 5130, 1335, 255,
            { .caption = QT_TR_NOOP("font-weight") } },
        { common::member<&Form1::weight_list, make_editable>, "cboFontWeight", 1800, 5100, 1695,
            315, { .accessible_name = QT_TR_NOOP("font-weight") } },
        { common::member<&Form1::line_height_check>, "chkLineHeight", 120, 5490, 1335, 255,
            { .caption = QT_TR_NOOP("line-height") } },
        { common::member<&Form1::line_height_box>, "txtLineHeight", 1440, 5460, 1215, 315,
            { .accessible_name = QT_TR_NOOP("line-height") } },
        { common::member<&Form1::line_height_unit_list, make_editable>, "cboLineHeightUnit", 2760,
            5460, 735, 315,
            { .tooltip = QT_TR_NOOP("Unit"), .accessible_name = QT_TR_NOOP("line-height unit") } },
        { common::member<&Form1::margin_check>, "chkMargin", 120, 5850, 1335, 255,
            { .caption = QT_TR_NOOP("margin") } },
        { common::member<&Form1::margin_box>, "txtMargin", 1440, 5820, 1215, 315,
            { .accessible_name = QT_TR_NOOP("margin") } },
        { common::member<&Form1::margin_unit_list, make_editable>, "cboMarginUnit", 2760, 5820, 735,
            315, { .tooltip = QT_TR_NOOP("Unit"), .accessible_name = QT_TR_NOOP("margin unit") } },
        { common::member<&Form1::padding_check>, "chkPadding", 120, 6210, 1335, 255,
            { .caption = QT_TR_NOOP("padding") } },
        { common::member<&Form1::padding_box>, "txtPadding", 1440, 6180, 1215, 315,
            { .accessible_name = QT_TR_NOOP("padding") } },
        { common::member<&Form1::padding_unit_list, make_editable>, "cboPaddingUnit", 2760, 6180,
            735, 315,
            { .tooltip = QT_TR_NOOP("Unit"), .accessible_name = QT_TR_NOOP("padding unit") } },
        { common::member<&Form1::border_width_check>, "chkBorderWidth", 120, 6570, 1335, 255,
            { .caption = QT_TR_NOOP("border-width") } },
        { common::member<&Form1::border_width_box>, "txtBorderWidth", 1440, 6540, 1215, 315,
            { .accessible_name = QT_TR_NOOP("border-width") } },
        { common::member<&Form1::border_width_unit_list, make_editable>, "cboBorderWidthUnit", 2760,
            6540, 735, 315,
            { .tooltip = QT_TR_NOOP("Unit"), .accessible_name = QT_TR_NOOP("border-width unit") } },
        { common::member<&Form1::border_style_check>, "chkBorderStyle", 3600, 5130, 1335, 255,
            { .caption = QT_TR_NOOP("border-style") } },
        { common::member<&Form1::border_style_list, make_editable>, "cboBorderStyle", 5040, 5100,
            1575, 315, { .accessible_name = QT_TR_NOOP("border-style") } },
        { common::member<&Form1::border_color_check>, "chkBorderColor", 3600, 5490, 1335, 255,
            { .caption = QT_TR_NOOP("border-color") } },
        { common::member<&Form1::border_color_box>, "txtBorderColor", 5040, 5460, 1575, 315,
            { .tooltip = use_tintwell, .accessible_name = QT_TR_NOOP("border-color") } },
        { common::member<&Form1::border_radius_check>, "chkBorderRadius", 3600, 5850, 1335, 255,
            { .caption = QT_TR_NOOP("border-radius") } },
        { common::member<&Form1::border_radius_box>, "txtBorderRadius", 5040, 5820, 810, 315,
            { .accessible_name = QT_TR_NOOP("border-radius") } },
        { common::member<&Form1::border_radius_unit_list, make_editable>, "cboBorderRadiusUnit",
            5880, 5820, 735, 315,
            { .tooltip = QT_TR_NOOP("Unit"),
                .accessible_name = QT_TR_NOOP("border-radius unit") } },
        { common::member<&Form1::shadow_check>, "chkBoxShadow", 3600, 6210, 1335, 255,
            { .caption = QT_TR_NOOP("box-shadow") } },
        { common::member<&Form1::shadow_box>, "txtBoxShadow", 5040, 6180, 1575, 315,
            { .tooltip = QT_TR_NOOP("Offsets, blur and colour: 2px 2px 4px #888888"),
                .accessible_name = QT_TR_NOOP("box-shadow") } },
        { common::member<&Form1::open_rule_button>, "cmdOpenRule", 5040, 6525, 1575, 345,
            { .caption = QT_TR_NOOP("&Open rule"),
                .tooltip
                = QT_TR_NOOP("Load the rule around the caret in the rules text into the form") } },
    };
    return controls;
}

namespace {

    // Client area, twips: the form, the strip, then the box model's strip.
    constexpr double window_width = 6720;
    constexpr double window_height = 4980 + 1995;

    // The units of the box model's lengths; none first, for a bare number or "0 auto".
    std::vector<std::string> length_units() { return { "", "em", "%", "px", "pt" }; }

    const char *const link_line = R"(<link rel="stylesheet" type="text/css" href="FILE_NAME.css">)";

    const char *const sample_text = QT_TRANSLATE_NOOP("stylarc::Form1", "The quick brown fox");
    // The preview lays out no larger text than this: what is larger is clipped all the same.
    constexpr int largest_preview_pixels = 256;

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

    // Nothing (an invalid colour) for currentcolor, which is the text's colour.
    QColor toolkit_color(const CssColor &color)
    {
        if (color.current_color)
            return {};
        return QColor(color.red, color.green, color.blue, int(std::lround(color.alpha * 255)));
    }

    // A colour the way a page shows it over what is under it.
    QColor over(QColor color, QColor under)
    {
        const double a = color.alphaF();
        auto mix = [a](int channel, int below) {
            return static_cast<int>(channel * a + below * (1 - a) + 0.5);
        };
        return QColor(mix(color.red(), under.red()), mix(color.green(), under.green()),
            mix(color.blue(), under.blue()));
    }

    QString color_code(int color_value)
    {
        return QString::asprintf("#%02X%02X%02X", color_value & 0xFF, (color_value >> 8) & 0xFF,
            (color_value >> 16) & 0xFF);
    }

}

Form1::Form1(common::DialogBackend &dialog_backend, common::MessageBackend &message_backend,
    double twips_per_pixel, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , file_dialog(dialog_backend, this)
    , color_dialog(dialog_backend, this)
    , messages(message_backend, tr("Stylarc"), this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Stylarc"));
    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, control_table(), twips_per_pixel);
    // The window may be resized, but the controls keep their places: smaller, it would hide some.
    common::set_client_size(*this, window_width, window_height, twips_per_pixel, false);
    setMinimumSize(size());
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

void Form1::text_color_clicked() { choose_color_for(color_box); }

void Form1::background_color_clicked() { choose_color_for(background_box); }

void Form1::choose_color_for(QLineEdit *box)
{
    // A text that is no colour leaves the dialog at the colour chosen last.
    if (std::optional<CssColor> shown = css_color(box->text().toStdString())) {
        QColor start = toolkit_color(*shown);
        if (start.isValid())
            color_dialog.Color = common::color_value_of(start.red(), start.green(), start.blue());
    }
    if (color_dialog.ShowColor())
        box->setText(color_code(color_dialog.Color));
}

void Form1::form_changed()
{
    const RuleForm rule = form();
    const ElementLook look = element_look(rule.selector);
    const PreviewStyle style = preview_style(rule_text(rule), page_font_pixels * look.size_scale);

    // The page is white with black text; the element's own defaults come next, then the rule.
    QColor text = look.color ? toolkit_color(*look.color) : QColor(Qt::black);
    if (style.color && !style.color->current_color)
        text = toolkit_color(*style.color);
    QColor page(Qt::white);
    std::optional<QColor> background;
    if (look.background)
        background = toolkit_color(*look.background);
    if (style.background_color)
        background
            = style.background_color->current_color ? text : toolkit_color(*style.background_color);
    if (background)
        background = over(*background, page);
    text = over(text, background.value_or(page));

    QStringList families;
    // Names quoted, the generic families as keywords.
    static constexpr std::string_view generic[] { "serif", "sans-serif", "monospace", "cursive",
        "fantasy", "system-ui" };
    for (const std::string &family : style.families) {
        QString name = QString::fromStdString(family).remove(QLatin1Char('\'')).toHtmlEscaped();
        bool keyword
            = std::find(std::begin(generic), std::end(generic), family) != std::end(generic);
        families << (keyword ? name : QLatin1Char('\'') + name + QLatin1Char('\''));
    }
    if (families.isEmpty())
        families << QString::fromLatin1(look.monospace ? "monospace" : "serif");
    double pixels = style.size_given ? style.pixel_size : page_font_pixels * look.size_scale;
    bool underline = style.decoration_given ? style.underline : look.underline;
    bool line_through = style.decoration_given ? style.line_through : look.line_through;
    QStringList lines;
    if (underline)
        lines << QStringLiteral("underline");
    if (style.decoration_given && style.overline)
        lines << QStringLiteral("overline");
    if (line_through)
        lines << QStringLiteral("line-through");
    QString css = QStringLiteral("font-family:%1; font-size:%2px; font-weight:%3; font-style:%4; "
                                 "text-decoration:%5; color:%6;")
                      .arg(families.join(QLatin1Char(',')))
                      .arg(std::lround(std::clamp(pixels, 1.0, double(largest_preview_pixels))))
                      .arg(style.weight_given ? std::clamp(style.weight, 1, 1000)
                              : look.bold     ? 700
                                              : 400)
                      .arg(look.italic ? QStringLiteral("italic") : QStringLiteral("normal"))
                      .arg(lines.isEmpty() ? QStringLiteral("none") : lines.join(QLatin1Char(' ')))
                      .arg(text.name());
    if (background)
        css += QStringLiteral(" background-color:%1;").arg(background->name());

    // text-align lines up a block's own text; an inline element sits where its line puts it.
    static constexpr const char *aligns[] { "left", "center", "right", "justify" };
    const char *align = look.block ? (style.align_given ? aligns[static_cast<int>(style.align)]
                                : look.centered         ? "center"
                                                        : "left")
                                   : "left";
    QString sample = tr(sample_text).toHtmlEscaped();
    QString markup = look.block
        ? QStringLiteral("<div align=\"%1\" style=\"%2\">%3</div>").arg(align, css, sample)
        : QStringLiteral("<div><span style=\"%1\">%2</span></div>").arg(css, sample);

    // A value this reader cannot take is never shown as if it were the page's black or white: a
    // mark above the sample, where a large sample cannot push it out of sight.
    QStringList unknown;
    if (!style.unknown_color.empty())
        unknown << tr("text color “%1”").arg(QString::fromStdString(style.unknown_color));
    if (!style.unknown_background.empty())
        unknown
            << tr("background color “%1”").arg(QString::fromStdString(style.unknown_background));
    QString description;
    if (!unknown.isEmpty()) {
        const QString listed
            = unknown.size() == 2 ? tr("%1 and %2").arg(unknown[0], unknown[1]) : unknown[0];
        description = tr("Unknown %1: a browser drops it or shows a color of its own; Preview in "
                         "browser shows which.")
                          .arg(listed);
        markup.prepend(
            QStringLiteral("<p style=\"font-family:sans-serif; font-size:11px; color:#B00000; "
                           "background-color:#FFF4CC;\">\u26A0 %1</p>")
                .arg(tr("Unknown %1").arg(unknown.join(QStringLiteral(", "))).toHtmlEscaped()));
    }
    preview->setText(markup);
    preview->setAccessibleDescription(description);

    QPalette palette = preview->palette();
    palette.setColor(QPalette::Window, page);
    preview->setPalette(palette);
    show_box(style, text, page);
}

// The border, its radius and the padding through the toolkit's style sheet,
// which draws them as a page's box does; without them the preview keeps its sunken frame.
void Form1::show_box(const PreviewStyle &style, const QColor &text, const QColor &page)
{
    // What the sample's place can show: wider lines and paddings leave no text to see.
    auto pixels
        = [](double css) { return static_cast<int>(std::lround(std::clamp(css, 0.0, 12.0))); };
    const int border = pixels(style.border_pixels());
    const bool padded = std::any_of(
        style.padding.begin(), style.padding.end(), [](double side) { return side > 0; });
    if (border == 0 && style.border_radius <= 0 && !padded) {
        preview->setStyleSheet(QString());
        return;
    }
    QColor line = text;
    if (style.border_color) {
        if (QColor chosen = toolkit_color(*style.border_color); chosen.isValid())
            line = chosen;
    }
    preview->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; border: %3px %4 %5; "
                       "border-radius: %6px; padding: %7px %8px %9px %10px; }")
            .arg(text.name(), page.name())
            .arg(border)
            .arg(border == 0 ? QStringLiteral("none") : QString::fromStdString(style.border_style))
            .arg(line.name(QColor::HexArgb))
            .arg(pixels(style.border_radius))
            .arg(pixels(style.padding[0]))
            .arg(pixels(style.padding[1]))
            .arg(pixels(style.padding[2]))
            .arg(pixels(style.padding[3])));
}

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

void Form1::browser_preview_clicked()
{
    const RuleForm rule = form();
    // The form's rule after the rules, as Add style would put it there.
    std::string rules = rules_text();
    std::string page
        = sample_page(rules + common::text_file::with_crlf(rule_to_append(rules, rule)),
            rule.selector, sample_text);
    QString folder = common::private_file_folder();
    QDir().mkpath(folder);
    QString path = folder + QStringLiteral("/stylarc-preview.html");
    // The tool's own file: made fresh, mode 0600, never written through what stands there.
    common::Status written
        = common::files::write_private_file(QFile::encodeName(path).toStdString(), page);
    if (!written.ok()) {
        messages.show(tr("The preview page was not written.\n%1")
                          .arg(QString::fromLocal8Bit(written.message())),
            common::MessageButtons::Ok, common::MessageIcon::Warning);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        messages.show(tr("No web browser opened %1.").arg(path), common::MessageButtons::Ok,
            common::MessageIcon::Warning);
}

}
