// SPDX-License-Identifier: MIT
// stylarc's preview: the sample drawn as the rules say, its colours chosen, and the page shown in a
// browser.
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

    const char *const sample_text = QT_TRANSLATE_NOOP("stylarc::Form1", "The quick brown fox");

    // The preview lays out no larger text than this: what is larger is clipped all the same.
    constexpr int largest_preview_pixels = 256;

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
