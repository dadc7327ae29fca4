// SPDX-License-Identifier: MIT
// The strip beside the chart: search, the code's form, every name of HTML, the character with
// its code point and Unicode name.
#include "glyphory_tool.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace glyphory;
using namespace glyphory::testing;

namespace {

// Names with and without their capitals, a soft hyphen, a code that is no reference.
const QByteArray chars_txt = "less than=lt\r\ne acute=eacute\r\nE acute=Eacute\r\n"
                             "soft hyphen=shy\r\nbroken=nosuch\r\nright arrow=rarr\r\n";

struct SearchRow {
    QString query {};
    bool all_names = false; // the list switched to every name of HTML
    QString row {}; // the selected row's text; empty: none selected
    QString code {}; // the text box's text afterwards
    QString result {}; // what the search says
};

struct Strip {
    explicit Strip(Tool &tool)
        : search(tool.find<QLineEdit>("txtSearch"))
        , result(tool.find<QLabel>("lblSearchResult"))
        , name(tool.find<QRadioButton>("optName"))
        , decimal(tool.find<QRadioButton>("optDecimal"))
        , hex(tool.find<QRadioButton>("optHex"))
        , all_names(tool.find<QCheckBox>("chkAllNames"))
        , glyph(tool.find<QLabel>("lblGlyph"))
        , code_point(tool.find<QLabel>("lblCodePoint"))
        , unicode_name(tool.find<QLabel>("lblCharName"))
        , copy_character(tool.find<QPushButton>("cmdCopyCharacter"))
    {
    }
    QLineEdit *search;
    QLabel *result;
    QRadioButton *name, *decimal, *hex;
    QCheckBox *all_names;
    QLabel *glyph, *code_point, *unicode_name;
    QPushButton *copy_character;
};

QString selected_row(const Tool &tool)
{
    QStringList selected = tool.selected();
    return selected.isEmpty() ? QString() : selected.first();
}

QString accessible_name(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString accessible_description(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}

Q_DECLARE_METATYPE(SearchRow)

class TestGlyphoryStrip : public QObject {
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void typed_key_by_key();
    void enter_steps_through_the_matches();
    void forms_and_their_setting();
    void forms_a_code_offers();
    void all_names();
    void the_character_itself();
    void keyboard_and_names();
};

void TestGlyphoryStrip::search_data()
{
    QTest::addColumn<SearchRow>("row");
    auto row = [](const char *name, SearchRow r) { QTest::newRow(name) << r; };
    row("a name", { .query = "eacute", .row = "e acute", .code = "&eacute;", .result = "1 of 1" });
    row("letter case as HTML has it",
        { .query = "Eacute", .row = "E acute", .code = "&Eacute;", .result = "1 of 1" });
    row("the character",
        { .query = "é", .row = "e acute", .code = "&eacute;", .result = "1 of 1" });
    row("U+", { .query = "U+00E9", .row = "e acute", .code = "&eacute;", .result = "1 of 1" });
    row("hex reference",
        { .query = "&#xE9;", .row = "e acute", .code = "&eacute;", .result = "1 of 1" });
    row("decimal", { .query = "233", .row = "e acute", .code = "&eacute;", .result = "1 of 1" });
    row("a name chars.txt lacks",
        { .query = "hearts",
            .all_names = true,
            .row = "&hearts;  ♥",
            .code = "&hearts;",
            .result = "1 of 2" });
    // Also named heartsuit; the first name in the table's order comes first.
    row("a character chars.txt lacks",
        { .query = "♥",
            .all_names = true,
            .row = "&hearts;  ♥",
            .code = "&hearts;",
            .result = "1 of 2" });
    row("a character without a name",
        { .query = "U+4E00", .code = "&#19968;", .result = "No name; its numbers" });
    row("nothing by that name", { .query = "nosuchname", .code = "&lt;", .result = "No match" });
    row("a Unicode name: the list's name for it",
        { .query = "black HEART suit",
            .all_names = true,
            .row = "&hearts;  ♥",
            .code = "&hearts;",
            .result = "1 of 1" });
    row("a Unicode name without an HTML name: its numbers",
        { .query = "Snowman", .code = "&#9731;", .result = "1 of 3, no name; its numbers" });
    // &#150; is an en dash in a page, so no reference gives U+0096 itself.
    row("a number no reference gives",
        { .query = "150", .code = "&lt;", .result = "No reference gives U+0096" });
    row("a reference being typed", { .query = "&#x", .code = "&lt;", .result = "" });
}

void TestGlyphoryStrip::search()
{
    QFETCH(SearchRow, row);
    Tool tool(chars_txt);
    tool.show();
    Strip strip(tool);
    strip.search->setText(row.query);
    QCOMPARE(strip.result->text(), row.result);
    QCOMPARE(strip.all_names->isChecked(), row.all_names);
    QCOMPARE(selected_row(tool), row.row);
    QCOMPARE(tool.code_box()->text(), row.code);
    // Shown as a click shows it: the preview file and the view.
    if (row.code != "&lt;") {
        QCOMPARE(bytes_of(tool.first_place()), row.code.toUtf8() + "\r\n");
        QCOMPARE(tool.shown(), glyph_of(row.code));
    } else {
        QVERIFY(!QFile::exists(tool.first_place()));
    }
}

// Each key searches again: the list of every name comes and goes with what is typed, unless the
// user asked for it.
void TestGlyphoryStrip::typed_key_by_key()
{
    Tool tool(chars_txt);
    tool.show();
    Strip strip(tool);
    struct Step {
        const char *typed;
        bool all_names;
        const char *row;
    } const steps[] = {
        { "&#xE9;", false, "e acute" }, // "&" alone finds the ampersand in every name first
        { "hearts", true, "&hearts;  ♥" },
        { "lt", false, "less than" },
    };
    for (const Step &step : steps) {
        strip.search->selectAll();
        type_into(strip.search, QString::fromUtf8(step.typed));
        QCOMPARE(strip.all_names->isChecked(), step.all_names);
        QCOMPARE(selected_row(tool), QString::fromUtf8(step.row));
        QCOMPARE(bytes_of(tool.first_place()), tool.code_box()->text().toUtf8() + "\r\n");
    }
    QTest::mouseClick(strip.all_names, Qt::LeftButton);
    QVERIFY(strip.all_names->isChecked());
    strip.search->selectAll();
    type_into(strip.search, "lt");
    QVERIFY(strip.all_names->isChecked());
    QCOMPARE(selected_row(tool), QString("&lt;  <"));
    QCOMPARE(tool.code_box()->text(), QString("&lt;"));
}

void TestGlyphoryStrip::enter_steps_through_the_matches()
{
    Tool tool(chars_txt);
    tool.show();
    Strip strip(tool);
    // The name it begins, then the captions that hold it, in list order; then round again.
    type_into(strip.search, "e");
    const QStringList expected { "e acute", "less than", "E acute", "soft hyphen", "broken",
        "e acute" };
    for (int step = 0; step < expected.size(); ++step) {
        QCOMPARE(selected_row(tool), expected[step]);
        QCOMPARE(strip.result->text(), QString("%1 of 5").arg(step % 5 + 1));
        QTest::keyClick(strip.search, Qt::Key_Return);
    }
    // An edit starts again from the best match.
    type_into(strip.search, "a");
    QCOMPARE(selected_row(tool), QString("e acute"));
}

void TestGlyphoryStrip::forms_and_their_setting()
{
    Tool tool(chars_txt);
    tool.show();
    Strip strip(tool);
    QVERIFY(strip.name->isChecked());
    tool.click_row(1);
    QCOMPARE(tool.code_box()->text(), QString("&eacute;"));
    struct {
        QRadioButton *option;
        const char *code;
    } const forms[] = { { strip.decimal, "&#233;" }, { strip.hex, "&#xE9;" },
        { strip.name, "&eacute;" }, { strip.hex, "&#xE9;" } };
    for (const auto &form : forms) {
        QTest::mouseClick(form.option, Qt::LeftButton);
        QCOMPARE(tool.code_box()->text(), QString(form.code));
        QCOMPARE(bytes_of(tool.first_place()), QByteArray(form.code) + "\r\n");
        tool.copy()->click();
        QCOMPARE(clipboard_text(), QString(form.code));
    }
    tool.click_row(5);
    QCOMPARE(tool.code_box()->text(), QString("&#x2192;"));

    // Remembered: the next window starts with it, "&lt;" in hex.
    tool.window->close();
    tool.show();
    Strip again(tool);
    QVERIFY(again.hex->isChecked());
    QCOMPARE(tool.code_box()->text(), QString("&#x3C;"));
    tool.click_row(0);
    QCOMPARE(tool.code_box()->text(), QString("&#x3C;"));

    // A stored form the window does not have is the name form.
    for (const char *stored : { "3", "-1", "x" }) {
        tool.window->close();
        tool.settings.store.write_setting("Glyphory", "Options", "CodeForm", stored);
        tool.show();
        Strip damaged(tool);
        QVERIFY2(damaged.name->isChecked(), stored);
        QCOMPARE(tool.code_box()->text(), QString("&lt;"));
    }
}

void TestGlyphoryStrip::forms_a_code_offers()
{
    Tool tool(chars_txt);
    tool.show();
    Strip strip(tool);
    // The name as written is the default, and nothing is stored for it.
    tool.click_row(4);
    QCOMPARE(tool.code_box()->text(), QString("&nosuch;"));
    QVERIFY(strip.name->isEnabled() && !strip.decimal->isEnabled() && !strip.hex->isEnabled());
    QVERIFY(!strip.copy_character->isEnabled());
    tool.window->close();
    QVERIFY(!QFile::exists(tool.settings.store.file_path("Glyphory")));

    // A character without a name offers its numbers only; the choice of a name stays.
    tool.show();
    Strip again(tool);
    QTest::mouseClick(again.hex, Qt::LeftButton);
    QTest::mouseClick(again.name, Qt::LeftButton);
    type_into(again.search, "U+4E00");
    QVERIFY(!again.name->isEnabled() && again.decimal->isEnabled() && again.hex->isEnabled());
    QVERIFY(again.decimal->isChecked());
    QCOMPARE(tool.code_box()->text(), QString("&#19968;"));
    QTest::mouseClick(again.hex, Qt::LeftButton);
    QCOMPARE(tool.code_box()->text(), QString("&#x4E00;"));
    again.search->clear();
    tool.click_row(0);
    QCOMPARE(tool.code_box()->text(), QString("&#x3C;"));
}

void TestGlyphoryStrip::all_names()
{
    Tool tool(chars_txt);
    tool.show();
    Strip strip(tool);
    QTest::mouseClick(strip.all_names, Qt::LeftButton);
    QCOMPARE(tool.rows(), 2231);
    // In the table's order: by the bytes of the name, the old form before the one with ";".
    QCOMPARE(tool.row_text(0), QString("&AElig  Æ  (old form, no ;)"));
    QCOMPARE(tool.row_text(1), QString("&AElig;  Æ"));
    QCOMPARE(tool.row_text(2230), QString("&zwnj;"));
    // The old form is copied as it stands, with a note on why the full one is safer.
    tool.click_row(0);
    QCOMPARE(tool.code_box()->text(), QString("&AElig"));
    QVERIFY(
        strip.unicode_name->text().endsWith("Old form without \u201C;\u201D: &AElig; is safer"));
    QVERIFY(strip.unicode_name->toolTip().contains("&AElig="));
    QVERIFY(accessible_description(strip.unicode_name).contains("parse error"));
    tool.click_row(1);
    QCOMPARE(tool.code_box()->text(), QString("&AElig;"));
    QCOMPARE(tool.shown(), QString("Æ"));
    QCOMPARE(strip.unicode_name->text(), QString("LATIN CAPITAL LETTER AE"));
    QVERIFY(strip.unicode_name->toolTip().isEmpty());
    type_into(strip.search, "NotEqualTilde;");
    QCOMPARE(tool.code_box()->text(), QString("&NotEqualTilde;"));
    QTest::mouseClick(strip.decimal, Qt::LeftButton);
    QCOMPARE(tool.code_box()->text(), QString("&#8770;&#824;"));

    QTest::mouseClick(strip.all_names, Qt::LeftButton);
    QCOMPARE(tool.rows(), 6);
    QCOMPARE(tool.row_text(5), QString("right arrow"));
    tool.click_row(5);
    QCOMPARE(tool.code_box()->text(), QString("&#8594;"));
}

void TestGlyphoryStrip::the_character_itself()
{
    Tool tool(chars_txt);
    tool.show();
    Strip strip(tool);
    QVERIFY(strip.glyph->text().isEmpty());
    QVERIFY(strip.glyph->fontInfo().pixelSize() >= 48);
    tool.click_row(1);
    QCOMPARE(strip.glyph->text(), QString("é"));
    QCOMPARE(strip.code_point->text(), QString("U+00E9"));
    QCOMPARE(strip.unicode_name->text(), QString("LATIN SMALL LETTER E WITH ACUTE"));
    QTest::mouseClick(strip.copy_character, Qt::LeftButton);
    QCOMPARE(clipboard_text(), QString("é"));

    // Invisible, with its name beside it: never a "-", here or in the preview.
    tool.click_row(3);
    QCOMPARE(tool.code_box()->text(), QString("&shy;"));
    QCOMPARE(strip.glyph->text(), QString());
    QCOMPARE(strip.code_point->text(), QString("U+00AD, invisible"));
    QCOMPARE(strip.unicode_name->text(), QString("SOFT HYPHEN"));
    QCOMPARE(tool.shown(), QString());
    QTest::mouseClick(strip.copy_character, Qt::LeftButton);
    QCOMPARE(clipboard_text(), QString(QChar(0xAD)));

    tool.click_row(4);
    QCOMPARE(strip.glyph->text(), QString());
    QCOMPARE(strip.code_point->text(), QString());
    QVERIFY(!strip.copy_character->isEnabled());
}

void TestGlyphoryStrip::keyboard_and_names()
{
    Tool tool(chars_txt);
    tool.show();
    Strip strip(tool);
    // From the code box too, which takes most keys itself.
    tool.code_box()->setFocus();
    QTest::keyClick(tool.code_box(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(strip.search->hasFocus());

    QCOMPARE(accessible_name(tool.list()), QString("Entities"));
    QCOMPARE(accessible_name(tool.code_box()), QString("Entity code"));
    QCOMPARE(accessible_name(strip.search), QString("Search"));
    QCOMPARE(accessible_name(tool.copy()), QString("Copy"));
    QCOMPARE(accessible_name(strip.copy_character), QString("Copy character"));
    QCOMPARE(accessible_name(strip.all_names), QString("All HTML names"));
    // What the search says is heard by what it is and as it stands, the entry found with it
    // (the bus test hears each change).
    strip.search->setText("nosuchname");
    QCOMPARE(accessible_name(strip.result), QString("Search result: No match"));
    strip.search->setText("acute");
    QCOMPARE(accessible_name(strip.result), QString("Search result: 1 of 2, e acute"));
    strip.search->clear();

    // Tab: the chart's controls in their order, then the strip's (Copy character is on: the
    // search above found a character).
    tool.list()->setFocus();
    QStringList order;
    for (int step = 0; step < 13; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order.join(' '),
        QString("List1 Text1 Command1 ie txtSearch lblSearchResult optName chkAllNames "
                "cmdCopyCharacter cmdStar lstFavourites lstRecent List1"));
}

QTEST_MAIN(TestGlyphoryStrip)
#include "test_glyphory_strip.moc"
