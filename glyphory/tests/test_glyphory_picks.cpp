// SPDX-License-Identifier: MIT
// The strip below the chart: the star, the favourites and the entries copied last.
#include "glyphory_tool.h"

#include "glyphory/settings_keys.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace glyphory;
using namespace glyphory::testing;

namespace {

QStringList rows_of(const Tool &tool, const char *list)
{
    QStringList rows;
    auto *widget = tool.find<QListWidget>(list);
    for (int i = 0; i < widget->count(); ++i)
        rows << widget->item(i)->text();
    return rows;
}

void click_item(QListWidget *list, int row)
{
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}

class TestGlyphoryPicks : public QObject {
    Q_OBJECT
private slots:
    void star_by_button_and_key();
    void star_and_rows_through_the_accessibility_bus();
    void recent_holds_what_was_copied();
    void an_entry_of_either_list_is_shown();
};

void TestGlyphoryPicks::star_by_button_and_key()
{
    Tool tool;
    tool.show();
    auto *star = tool.find<QPushButton>("cmdStar");
    // "&lt;" is shown from the start, and may be starred.
    QVERIFY(star->isEnabled() && !star->isChecked());
    star->click();
    QVERIFY(star->isChecked());
    QCOMPARE(star->text(), QString("Uns&tar"));
    QCOMPARE(rows_of(tool, "lstFavourites"), QStringList { "&lt;  <" });
    // Ctrl+D stars the entry shown, from the list too; the favourites keep the order starred.
    tool.click_row(1);
    QVERIFY(!star->isChecked());
    QCOMPARE(star->text(), QString("S&tar"));
    QTest::keyClick(tool.list(), Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(star->isChecked());
    QCOMPARE(rows_of(tool, "lstFavourites"), (QStringList { "&lt;  <", "&check;  \u2713" }));
    QCOMPARE(tool.settings.store.read_setting(keys::Favourites), QString("&lt; &check;"));
    // The form shown changes nothing: an entry is held by its name.
    tool.find<QRadioButton>("optDecimal")->click();
    QCOMPARE(tool.code_box()->text(), QString("&#10003;"));
    QVERIFY(star->isChecked());
    // Starred again, it is unstarred.
    tool.click_row(0);
    star->click();
    QCOMPARE(rows_of(tool, "lstFavourites"), QStringList { "&check;  \u2713" });

    // The next run reads them back.
    tool.open();
    QCOMPARE(rows_of(tool, "lstFavourites"), QStringList { "&check;  \u2713" });
}

// A screen reader works the star and a row by their toggle actions, which send no click.
void TestGlyphoryPicks::star_and_rows_through_the_accessibility_bus()
{
    Tool tool;
    tool.show();
    auto *star = tool.find<QPushButton>("cmdStar");
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(star);
    QVERIFY(access && access->actionInterface());
    access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(star->isChecked());
    QCOMPARE(rows_of(tool, "lstFavourites"), QStringList { "&lt;  <" });
    QCOMPARE(tool.settings.store.read_setting(keys::Favourites), QString("&lt;"));
    access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!star->isChecked());
    QCOMPARE(rows_of(tool, "lstFavourites"), QStringList {});

    // A row of the favourites, selected by its own toggle action, is shown as a click shows it.
    tool.settings.store.write_setting(keys::Favourites, QString("&amp; &#x2603;"));
    tool.open();
    tool.window->show();
    QAccessibleInterface *list
        = QAccessible::queryAccessibleInterface(tool.find<QListWidget>("lstFavourites"));
    QVERIFY(list && list->tableInterface());
    QAccessibleInterface *row = list->tableInterface()->cellAt(1, 0);
    QVERIFY(row && row->actionInterface());
    row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(tool.code_box()->text(), QString("&#9731;"));
}

void TestGlyphoryPicks::recent_holds_what_was_copied()
{
    Tool tool;
    tool.show();
    tool.click_row(0);
    tool.copy()->click();
    tool.click_row(3);
    tool.copy()->click();
    // Copy character counts as well; the same entry moves up instead of standing twice.
    tool.click_row(0);
    tool.find<QPushButton>("cmdCopyCharacter")->click();
    QCOMPARE(clipboard_text(), QString("<"));
    QCOMPARE(rows_of(tool, "lstRecent"), (QStringList { "&lt;  <", "&amp;  &" }));
    // A character no name stands for, found by the search, is held by its numbers.
    tool.find<QLineEdit>("txtSearch")->setText(QString::fromUtf8("\xf0\x9f\x98\x80"));
    tool.copy()->click();
    QCOMPARE(rows_of(tool, "lstRecent").first(), QString::fromUtf8("&#x1F600;  \xf0\x9f\x98\x80"));
    QCOMPARE(tool.settings.store.read_setting(keys::Recent), QString("&#x1F600; &lt; &amp;"));
    // No more than 20, the oldest dropped.
    tool.settings.store.write_setting(keys::Recent, QString());
    tool.open();
    tool.window->show();
    for (int i = 0; i < 21; ++i) {
        tool.find<QLineEdit>("txtSearch")->setText(QString("U+%1").arg(0x2600 + i, 4, 16));
        tool.copy()->click();
    }
    QStringList recent = rows_of(tool, "lstRecent");
    QCOMPARE(recent.size(), 20);
    QVERIFY(recent.first().startsWith("&#x2614;"));
    QVERIFY(recent.last().startsWith("&#x2601;"));
}

void TestGlyphoryPicks::an_entry_of_either_list_is_shown()
{
    Tool tool;
    tool.settings.store.write_setting(keys::Favourites, QString("&amp; &#x2603;"));
    tool.settings.store.write_setting(keys::Recent, QString("&check;"));
    tool.show();
    auto *favourites = tool.find<QListWidget>("lstFavourites");
    click_item(favourites, 1);
    // Shown by its numbers in the first form it has, the character and its name beside.
    QCOMPARE(tool.code_box()->text(), QString("&#9731;"));
    QCOMPARE(tool.find<QLabel>("lblCharName")->text(), QString("SNOWMAN"));
    QVERIFY(tool.find<QPushButton>("cmdStar")->isChecked());
    QVERIFY(tool.selected().isEmpty());
    // The arrow keys preview each, as in the chart's list.
    favourites->setFocus();
    QTest::keyClick(favourites, Qt::Key_Up);
    QCOMPARE(tool.code_box()->text(), QString("&amp;"));
    auto *recent = tool.find<QListWidget>("lstRecent");
    click_item(recent, 0);
    QCOMPARE(tool.code_box()->text(), QString("&check;"));
    QVERIFY(!tool.find<QPushButton>("cmdStar")->isChecked());
    // What the preview shows is what the text box holds.
    QTRY_COMPARE(tool.shown(), QString("\u2713"));
}

QTEST_MAIN(TestGlyphoryPicks)
#include "test_glyphory_picks.moc"
