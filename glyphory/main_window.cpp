// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "character_references.h"
#include "entity_list.h"
#include "html_view.h"
#include "main_window_text.h"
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
#include <QResource>
#include <QShortcut>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace glyphory {

using namespace detail;

namespace {

    // Client area and its place on the screen, twips. The strip on the right widens the window
    // by `strip_width`; every control of the design keeps its place.
    constexpr double window_left = 2520;
    constexpr double window_top = 1605;
    constexpr double design_width = 4725;
    constexpr double strip_width = 3060;
    // The strip below, by which the window is taller: favourites and the entries copied last.
    constexpr double window_height = 4755 + 1605;

    constexpr char preview_file_name[] = "glyphory.tmp.html";
    constexpr QSize title_picture_size(76, 152);
    constexpr int glyph_pixels = 56;

    // A browser's default page font.
    QFont page_font()
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(12);
        return font;
    }

    // The picture as the build drew it at this scale (raw QImage::Format_RGB32 pixels), where it
    // did: drawn here, its text would open three faces before the window can show.
    std::optional<QPixmap> built_title_art(qreal device_pixel_ratio)
    {
        const int scale = qRound(device_pixel_ratio);
        if (scale < 1 || !qFuzzyCompare(qreal(scale), device_pixel_ratio))
            return std::nullopt;
        const QResource built(QStringLiteral(":/glyphory/title@%1x.rgb32").arg(scale));
        const QByteArray bytes = built.isValid() ? built.uncompressedData() : QByteArray();
        const QSize pixels = title_picture_size * scale;
        if (bytes.size() != qsizetype(pixels.width()) * pixels.height() * 4)
            return std::nullopt;
        QPixmap picture
            = QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(bytes.constData()),
                pixels.width(), pixels.height(), QImage::Format_RGB32)
                                     .copy());
        picture.setDevicePixelRatio(device_pixel_ratio);
        return picture;
    }

    QPixmap title_art(qreal device_pixel_ratio)
    {
        if (std::optional<QPixmap> built = built_title_art(device_pixel_ratio))
            return *built;
        QPixmap picture(title_picture_size * device_pixel_ratio);
        picture.setDevicePixelRatio(device_pixel_ratio);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        QSvgRenderer(QStringLiteral(":/glyphory/title.svg"))
            .render(&painter, QRectF(QPointF(0, 0), title_picture_size));
        return picture;
    }

    // A row of the whole list: the reference and, where it draws one, its character; an old
    // form without ";" says so.
    QString all_names_row(const NamedReference &reference)
    {
        QString row = QLatin1Char('&')
            + QLatin1String(reference.name.data(), qsizetype(reference.name.size()));
        QString glyph = glyph_text({ reference.first, reference.second });
        if (!glyph.isEmpty())
            row += QLatin1String("  ") + glyph;
        if (!reference.name.ends_with(';'))
            row += QLatin1String("  ")
                + QCoreApplication::translate("glyphory::Form1", "(old form, no ;)");
        return row;
    }

    // A name that HTML keeps from before ";" was required ("&amp", "&nbsp"): its full form, for
    // the note that says why that is the safer one.
    std::optional<std::string> full_form_of_legacy(const std::string &code)
    {
        if (code.size() < 2 || code[0] != '&' || code[1] == '#' || code.back() == ';')
            return std::nullopt;
        return code + ";";
    }

    CodeForm form_of_setting(int value)
    {
        return value == 1 ? CodeForm::Decimal : value == 2 ? CodeForm::Hex : CodeForm::Name;
    }

}

// Never a fixed path in a folder that other users can write.
QString preview_fallback_folder() { return common::private_file_folder(); }

Form1::Form1(QString application_folder_, QString fallback_folder_, double twips_per_pixel,
    common::SettingsStore &settings_, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , settings(settings_)
    , application_folder(std::move(application_folder_))
    , fallback_folder(std::move(fallback_folder_))
{
    set_up_window(twips_per_pixel);
    set_up_controls();

    connect(entity_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Form1::entity_selected);
    connect(copy_button, &QPushButton::clicked, this, &Form1::copy_clicked);
    connect(copy_character_button, &QPushButton::clicked, this, &Form1::copy_character_clicked);
    connect(search_box, &QLineEdit::textChanged, this, &Form1::search_edited);
    connect(search_box, &QLineEdit::returnPressed, this, &Form1::search_entered);
    // The state, however it changed (a click, a key, an accessibility action, code), never the
    // click alone; what the window sets itself it sets with these signals blocked.
    connect(form_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            form_chosen(CodeForm(id));
    });
    connect(all_names_box, &QCheckBox::toggled, this, &Form1::all_names_toggled);
    connect_picks();
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        search_box->setFocus(Qt::ShortcutFocusReason);
        search_box->selectAll();
    });

    Form_Load();
}

// The window itself: its name, title, font, controls, size and place.
void Form1::set_up_window(double twips_per_pixel)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Glyphory"));
    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, control_table(), twips_per_pixel);
    common::set_client_size(*this, design_width + strip_width, window_height, twips_per_pixel);
    // The design's place, not where the system would put a new window.
    common::move_client_to(*this, window_left, window_top, twips_per_pixel);
}

void Form1::set_up_controls()
{
    title_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    title_picture->setLineWidth(1);
    title_picture->setAlignment(Qt::AlignCenter);
    title_picture->setPixmap(title_art(devicePixelRatioF()));

    code_box->setText(QStringLiteral("&lt;"));

    preview->set_page_font(page_font());

    note_label->setTextFormat(Qt::PlainText);
    note_label->setWordWrap(true);
    note_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Reached by Tab and heard as it changes, named by what it tells.
    search_result->set_subject(tr("Search result"));

    form_group = new QButtonGroup(this);
    form_group->addButton(name_option, int(CodeForm::Name));
    form_group->addButton(decimal_option, int(CodeForm::Decimal));
    form_group->addButton(hex_option, int(CodeForm::Hex));

    glyph_label->setFrameStyle(QFrame::Box | QFrame::Plain);
    glyph_label->setAlignment(Qt::AlignCenter);
    glyph_label->setTextFormat(Qt::PlainText);
    glyph_label->setAccessibleDescription(tr("Character"));
    QFont glyph_font = page_font();
    glyph_font.setPixelSize(glyph_pixels);
    glyph_label->setFont(glyph_font);
    code_point_label->setTextFormat(Qt::PlainText);
    code_point_label->setAccessibleDescription(tr("Code point"));
    unicode_name_label->setTextFormat(Qt::PlainText);
    unicode_name_label->setAccessibleDescription(tr("Unicode name"));
    unicode_name_label->setWordWrap(true);
    unicode_name_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    copy_character_button->setEnabled(false);
}

QString Form1::preview_path() const
{
    return application_folder + QLatin1Char('/') + QLatin1String(preview_file_name);
}

QString Form1::fallback_preview_path() const
{
    return fallback_folder + QLatin1Char('/') + QLatin1String(preview_file_name);
}

void Form1::Form_Load()
{
    preview->navigate(QStringLiteral("about:blank"));
    common::Result<EntityTable> read = load_entity_list(
        QFile::encodeName(application_folder + QStringLiteral("/chars.txt")).toStdString());
    list_status = read.status();
    entities = std::move(read).value_or({});
    fill_list(false);

    chosen_form = stored_form = form_of_setting(settings.read_small_integer(keys::CodeForm));
    // The text box starts with "&lt;" in the chosen form; nothing is previewed yet.
    shown = { "&lt;", Characters { U'<' } };
    favourites
        = parse_picks(settings.read_setting(keys::Favourites).toStdString(), favourites_limit);
    recent = parse_picks(settings.read_setting(keys::Recent).toStdString(), recent_limit);
    star_button->setCheckable(true);
    show_picks();
    show_code();
}

void Form1::fill_list(bool all)
{
    all_listed = all;
    matches.clear();
    // A row's text is made when the row is shown: a long chars.txt costs no string a row.
    if (all)
        entity_list->set_rows(int(named_references().size()),
            [](int row) { return all_names_row(named_references()[std::size_t(row)]); });
    else
        entity_list->set_rows(int(entities.size()),
            [this](int row) { return text_of(entities.name(std::size_t(row))); });
}

// Runs on each change of the selected entry, by a click, by keys or by a search. Qt makes the
// first row current when the list takes the focus, but selects nothing: nothing is previewed
// then.
void Form1::entity_selected()
{
    const QModelIndexList selected = entity_list->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    std::size_t row = std::size_t(selected.first().row());
    if (all_listed) {
        std::span<const NamedReference> every = named_references();
        if (row < every.size())
            show_entity({ std::string("&").append(every[row].name),
                Characters { every[row].first, every[row].second } });
    } else if (row < entities.size()) {
        std::string code = entities.code(row);
        std::optional<Characters> characters = characters_of_code(code);
        show_entity({ std::move(code), characters });
    }
}

void Form1::show_entity(Shown entity)
{
    shown = std::move(entity);
    show_code();
    previewed = true;
    save_and_open_preview();
    show_character_facts();
}

CodeForm Form1::shown_form() const
{
    for (CodeForm form : { chosen_form, CodeForm::Decimal, CodeForm::Name }) {
        if (code_in_form(form, shown.named_code, shown.characters))
            return form;
    }
    return CodeForm::Name;
}

// The text box gets the code in the chosen form where the entry has it; a character without a
// name offers its two numbers, a code that is no reference its name only.
void Form1::show_code()
{
    CodeForm form = shown_form();
    code_box->setText(
        text_of(code_in_form(form, shown.named_code, shown.characters).value_or(shown.named_code)));
    name_option->setEnabled(
        code_in_form(CodeForm::Name, shown.named_code, shown.characters).has_value());
    bool numbers = code_in_form(CodeForm::Decimal, shown.named_code, shown.characters).has_value();
    decimal_option->setEnabled(numbers);
    hex_option->setEnabled(numbers);
    // The form shown, which is not the form chosen where the entry lacks it.
    const QSignalBlocker quiet(form_group);
    form_group->button(int(form))->setChecked(true);
    update_star();
}

void Form1::show_character_facts()
{
    if (!shown.characters) {
        glyph_label->clear();
        code_point_label->clear();
        unicode_name_label->setText(tr("No character: not a reference HTML knows"));
        copy_character_button->setEnabled(false);
        return;
    }
    Characters characters = *shown.characters;
    QString glyph = glyph_text(characters);
    glyph_label->setText(glyph);
    QString code_point = text_of(code_point_text(characters));
    if (glyph.isEmpty())
        code_point = tr("%1, invisible").arg(code_point);
    code_point_label->setText(code_point);
    QString name = text_of(unicode_name(characters.first));
    if (characters.second)
        name += QStringLiteral(" + ") + text_of(unicode_name(characters.second));
    // Labels such as "<unassigned-10FFF>" hold no space to wrap at.
    if (!name.contains(QLatin1Char(' ')))
        name.replace(QLatin1Char('-'), QStringLiteral("-\u200B"));
    // An old form without ";" is marked, and the tip says why the full form is safer.
    QString note;
    if (std::optional<std::string> full = full_form_of_legacy(shown.named_code)) {
        QString legacy = text_of(shown.named_code), whole = text_of(*full);
        name += QStringLiteral("\n\n") + tr("Old form without “;”: %1 is safer").arg(whole);
        note
            = tr("HTML reads %1 without its “;” only for old pages, and calls it a parse error. "
                 "Inside an attribute value, %1 followed by “=”, a letter or a digit (%1=, %1x) is "
                 "not read as a character at all. %2 is read the same everywhere.")
                  .arg(legacy, whole);
    }
    unicode_name_label->setText(name);
    unicode_name_label->setToolTip(note);
    unicode_name_label->setAccessibleDescription(
        note.isEmpty() ? tr("Unicode name") : tr("Unicode name. %1").arg(note));
    copy_character_button->setEnabled(true);
}

bool Form1::save_and_open_temp_file(const QString &file_name)
{
    std::string bytes = code_box->text().toStdString() + "\r\n";
    // The preview file is the tool's own: made fresh, never written through what stands there.
    return common::files::write_private_file(QFile::encodeName(file_name).toStdString(), bytes).ok()
        && preview->navigate(file_name);
}

void Form1::save_and_open_preview()
{
    if (save_and_open_temp_file(preview_path()) || fallback_folder.isEmpty())
        return;
    QDir().mkpath(fallback_folder);
    (void)save_and_open_temp_file(fallback_preview_path());
}

void Form1::copy_clicked()
{
    common::copy_text(code_box->text());
    if (std::string pick = shown_pick(); !pick.empty()) {
        remember_recent(recent, pick);
        keep_picks();
    }
}

void Form1::copy_character_clicked()
{
    if (!shown.characters)
        return;
    common::copy_text(text_of(utf8_of(*shown.characters)));
    remember_recent(recent, shown_pick());
    keep_picks();
}

std::string Form1::shown_pick() const { return pick_of(shown.named_code, shown.characters); }

void Form1::form_chosen(CodeForm form)
{
    chosen_form = form;
    show_code();
    // The preview file holds what the text box holds.
    if (previewed)
        save_and_open_preview();
}

void Form1::all_names_toggled(bool all)
{
    all_listed_by_search = false;
    list_all_names(all);
}

void Form1::list_all_names(bool all)
{
    // A search lists every name without the user's choice.
    const QSignalBlocker quiet(all_names_box);
    all_names_box->setChecked(all);
    if (all != all_listed)
        fill_list(all);
}

void Form1::search_edited()
{
    matches.clear();
    Query query = parse_query(search_box->text().toStdString());
    SearchOutcome outcome = search_lists(query, EntitySearchList(entities), EveryNameList(),
        all_listed ? Listing::Every : Listing::Chosen, all_listed_by_search);
    all_listed_by_search = outcome.listing_by_search;
    list_all_names(outcome.listing == Listing::Every);
    QString code_point = text_of(code_point_text(outcome.characters));
    switch (outcome.kind) {
    case SearchOutcome::Kind::Nothing:
        search_result->show_status({});
        break;
    case SearchOutcome::Kind::Found:
        for (std::size_t row : outcome.matches)
            matches.push_back({ row, {} });
        select_match(0);
        break;
    case SearchOutcome::Kind::Named:
        matches = std::move(outcome.named);
        select_match(0);
        break;
    case SearchOutcome::Kind::Unnamed:
        // Shown by its numbers, with no row of the list selected.
        entity_list->clearSelection();
        show_entity({ {}, outcome.characters });
        search_result->show_status(tr("No name; its numbers"));
        break;
    case SearchOutcome::Kind::NoReference:
        search_result->show_status(tr("No reference gives %1").arg(code_point));
        break;
    case SearchOutcome::Kind::NotCharacter:
        search_result->show_status(tr("No match: not a character"));
        break;
    case SearchOutcome::Kind::NoMatch:
        search_result->show_status(tr("No match"));
        break;
    }
}

void Form1::search_entered()
{
    if (matches.empty()) {
        search_edited();
        return;
    }
    select_match((match_at + 1) % matches.size());
}

void Form1::select_match(std::size_t match)
{
    match_at = match;
    const SearchOutcome::NamedMatch &found = matches[match];
    if (found.row) {
        entity_list->setCurrentRow(int(*found.row));
        // The entry found is heard with the count: the list that shows it has no focus.
        search_result->show_status(
            tr("%1 of %2").arg(match + 1).arg(matches.size()), entity_list->text(int(*found.row)));
        return;
    }
    // No name of the list stands for it: its numbers, with no row selected.
    entity_list->clearSelection();
    entity_list->setCurrentRow(-1);
    show_entity({ {}, found.characters });
    search_result->show_status(
        tr("%1 of %2, no name; its numbers").arg(match + 1).arg(matches.size()));
}

void Form1::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Form1::Form_Unload()
{
    // Both places, whichever was used; a file that is not there is no error.
    QFile::remove(preview_path());
    if (!fallback_folder.isEmpty())
        QFile::remove(fallback_preview_path());
    // Nothing is written for a user who kept the default.
    if (chosen_form != stored_form)
        settings.write_setting(keys::CodeForm, QString::number(int(chosen_form)));
}

}
