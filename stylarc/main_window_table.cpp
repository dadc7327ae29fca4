// SPDX-License-Identifier: MIT
// stylarc's window: the table of its controls.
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
            { .tooltip = QT_TR_NOOP("Offsets, blur and color: 2px 2px 4px #888888"),
                .accessible_name = QT_TR_NOOP("box-shadow") } },
        { common::member<&Form1::open_rule_button>, "cmdOpenRule", 5040, 6525, 1575, 345,
            { .caption = QT_TR_NOOP("&Open rule"),
                .tooltip
                = QT_TR_NOOP("Load the rule around the caret in the rules text into the form") } },
    };
    return controls;
}

}
