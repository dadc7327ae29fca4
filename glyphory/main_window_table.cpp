// SPDX-License-Identifier: MIT
// glyphory's window: the table of its controls.
#include "main_window.h"

#include "character_references.h"
#include "entity_list.h"
#include "html_view.h"
#include "picks.h"
#include "settings_keys.h"
#include "unicode_names.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/controls.h"
#include "common/core/files.h"
#include "common/core/utf8.h"
#include "common/frame.h"
#include "common/row_list.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "common/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace glyphory {

namespace {

    constexpr common::Font control_font { "Tahoma", 8.25 };

}

std::span<const common::Control<Form1>> Form1::control_table()
{
    // In tab order: the design's controls first, then the strip's.
    static constexpr common::Control<Form1> controls[] = {
        { common::member<&Form1::entity_list>, "List1", 120, 120, 3255, 4155,
            { .font = control_font, .accessible_name = QT_TR_NOOP("Entities") } },
        { common::member<&Form1::title_picture>, "Image1", 3495, 120, 1170, 2310,
            { .accessible_name = QT_TR_NOOP("Glyphory") } },
        { common::member<&Form1::code_box>, "Text1", 3480, 2640, 1200, 375,
            { .font = control_font, .accessible_name = QT_TR_NOOP("Entity code") } },
        { common::member<&Form1::copy_button>, "Command1", 3480, 3050, 1185, 375,
            { .caption = QT_TR_NOOP("Copy"), .font = control_font } },
        { common::member<&Form1::preview>, "ie", 3495, 3450, 1170, 840,
            { .accessible_name = QT_TR_NOOP("Preview") } },
        // Plain text: the "&" are shown as they stand.
        { common::member<&Form1::note_label>, "Label1", 120, 4290, 4560, 420,
            { .caption = QT_TR_NOOP(
                  "Note: some symbols may be displayed here and in M$IE as squares (e.g. "
                  "&isin;, &notin;)."),
                .font = control_font } },
        { common::member<&Form1::search_caption>, "lblSearch", 4800, 105, 2865, 240,
            { .caption = QT_TR_NOOP("&Search:") } },
        { common::member<&Form1::search_box>, "txtSearch", 4800, 360, 2865, 375,
            { .tooltip = QT_TR_NOOP("A name (ntilde), the character (ñ) or its code point (U+00F1, "
                                    "&#241;, &#xF1;, 241); Enter: the next match"),
                .accessible_name = QT_TR_NOOP("Search"),
                .label = "lblSearch" } },
        { common::member<&Form1::search_result>, "lblSearchResult", 4800, 780, 2865, 240 },
        { common::member<&Form1::form_frame>, "fraForm", 4800, 1080, 2865, 660,
            { .caption = QT_TR_NOOP("Code form"), .accessible_name = QT_TR_NOOP("Code form") } },
        { common::member<&Form1::name_option>, "optName", 120, 270, 810, 300,
            { .container = "fraForm", .caption = QT_TR_NOOP("&Name") } },
        { common::member<&Form1::decimal_option>, "optDecimal", 960, 270, 1020, 300,
            { .container = "fraForm", .caption = QT_TR_NOOP("&Decimal") } },
        { common::member<&Form1::hex_option>, "optHex", 2010, 270, 780, 300,
            { .container = "fraForm", .caption = QT_TR_NOOP("He&x") } },
        { common::member<&Form1::all_names_box>, "chkAllNames", 4800, 1860, 2865, 300,
            { .caption = QT_TR_NOOP("&All HTML names") } },
        { common::member<&Form1::glyph_label>, "lblGlyph", 4800, 2640, 1260, 1650 },
        { common::member<&Form1::code_point_label>, "lblCodePoint", 6180, 2640, 1485, 255 },
        { common::member<&Form1::unicode_name_label>, "lblCharName", 6180, 2925, 1485, 1365 },
        { common::member<&Form1::copy_character_button>, "cmdCopyCharacter", 4800, 4335, 1800, 375,
            { .caption = QT_TR_NOOP("Copy c&haracter") } },
        { common::member<&Form1::favourites_caption>, "lblFavourites", 120, 4845, 1800, 240,
            { .caption = QT_TR_NOOP("Favour&ites:") } },
        { common::member<&Form1::star_button>, "cmdStar", 2415, 4785, 1365, 330,
            { .caption = QT_TR_NOOP("S&tar"),
                .tooltip = QT_TR_NOOP("Star the entry shown, or unstar it (Ctrl+D)") } },
        { common::member<&Form1::favourites_list>, "lstFavourites", 120, 5145, 3660, 1095,
            { .font = control_font,
                .accessible_name = QT_TR_NOOP("Favourites"),
                .label = "lblFavourites" } },
        { common::member<&Form1::recent_caption>, "lblRecent", 3900, 4845, 3765, 240,
            { .caption = QT_TR_NOOP("&Recent:") } },
        { common::member<&Form1::recent_list>, "lstRecent", 3900, 5145, 3765, 1095,
            { .tooltip = QT_TR_NOOP("The last 20 entries copied, newest first"),
                .font = control_font,
                .accessible_name = QT_TR_NOOP("Recent"),
                .label = "lblRecent" } },
    };
    return controls;
}

}
