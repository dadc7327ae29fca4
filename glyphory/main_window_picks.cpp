// SPDX-License-Identifier: MIT
// glyphory's picks strip: the favourites starred and the characters copied last.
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

#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace glyphory {

using namespace detail;

void Form1::star_toggled(bool starred)
{
    if (std::string pick = shown_pick();
        !pick.empty() && starred != is_favourite(favourites, pick)) {
        toggle_favourite(favourites, pick);
        keep_picks();
    }
    update_star();
}

// The picks strip: the star and its key, and a pick chosen from either list.
void Form1::connect_picks()
{
    connect(star_button, &QPushButton::toggled, this, &Form1::star_toggled);
    auto *star_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(star_key, &QShortcut::activated, star_button, &QPushButton::click);
    for (QListWidget *list : { favourites_list, recent_list }) {
        connect(list, &QListWidget::currentItemChanged, this, &Form1::pick_chosen);
        connect(list, &QListWidget::itemClicked, this, &Form1::pick_chosen);
        // A screen reader selects a row without making it current.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (const QList<QListWidgetItem *> rows = list->selectedItems(); !rows.isEmpty())
                pick_chosen(rows.front());
        });
    }
}

void Form1::update_star()
{
    const std::string pick = shown_pick();
    star_button->setEnabled(!pick.empty());
    const bool starred = is_favourite(favourites, pick);
    {
        const QSignalBlocker quiet(star_button);
        star_button->setChecked(starred);
    }
    star_button->setText(starred ? tr("Uns&tar") : tr("S&tar"));
}

void Form1::keep_picks()
{
    settings.write_setting(keys::Favourites, text_of(picks_text(favourites)));
    settings.write_setting(keys::Recent, text_of(picks_text(recent)));
    show_picks();
}

void Form1::show_picks()
{
    filling_picks = true;
    for (auto [list, entries] :
        { std::pair { favourites_list, &favourites }, { recent_list, &recent } }) {
        const std::string current = list->currentItem()
            ? list->currentItem()->data(Qt::UserRole).toString().toStdString()
            : std::string();
        list->clear();
        for (const std::string &entry : *entries) {
            QString row = text_of(entry);
            if (std::optional<Characters> characters = characters_of_code(entry)) {
                if (QString glyph = glyph_text(*characters); !glyph.isEmpty())
                    row += QLatin1String("  ") + glyph;
            }
            auto *item = new QListWidgetItem(row, list);
            item->setData(Qt::UserRole, text_of(entry));
            if (entry == current)
                list->setCurrentItem(item);
        }
    }
    filling_picks = false;
}

// An entry of either list is shown as the chart shows one of its own; the chart's list keeps
// no selection then, since the entry may be in neither of its lists.
void Form1::pick_chosen(QListWidgetItem *item)
{
    if (filling_picks || !item)
        return;
    const std::string entry = item->data(Qt::UserRole).toString().toStdString();
    std::optional<Characters> characters = characters_of_code(entry);
    const bool numeric = entry.starts_with("&#");
    entity_list->clearSelection();
    show_entity({ numeric ? std::string() : entry, characters });
}

}
