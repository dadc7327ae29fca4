// SPDX-License-Identifier: MIT
#include "tintwell/contrast_window.h"
#include "tintwell/main_window.h"
#include "tintwell/picture_window.h"
#include "tintwell/screen_picker.h"
#include "tintwell/settings_keys.h"
#include "tintwell/wizard_window.h"

#include "common/frame.h"
#include "common/testing/clipping.h"
#include "tintwell_tool.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tintwell;
using namespace tintwell::testing;
class TestTintwellWindow : public QObject {
    Q_OBJECT
private slots:
    void first_start_on_an_empty_store();
    void sliders_data();
    void sliders();
    void slider_keys_and_track_clicks_scroll();
    void palette();
    void palette_then_slider();
    void check_box_with_a_name_shown();
    void switching_the_option_with_a_name_shown();
    void loading_the_settings_data();
    void loading_the_settings();
    void closing_writes_the_three_settings();
    void copy_and_exit_writes_nothing();
    void copy_puts_the_field_text_on_the_clipboard();
    void other_windows_data();
    void other_windows();
    void without_a_colour_table();
    void layout_at_another_scale();
    void captions_fit();
    void copy_in_the_chosen_form_data();
    void copy_in_the_chosen_form();
    void the_format_is_remembered();
    void pick_from_a_painted_screen();
    void pick_by_keyboard();
    void pick_cancelled();
    void sessions_without_a_grab_data();
    void sessions_without_a_grab();
    void accessible_names();
    void tab_order();
    void history_keeps_what_was_copied_and_picked();
    void history_click_or_enter_makes_a_colour_current();
    void history_cleared_and_exported_data();
    void history_cleared_and_exported();
    void contrast_window_from_the_current_colour();
};

void TestTintwellWindow::first_start_on_an_empty_store()
{
    Tool tool;
    Form1 &w = *tool.window;
    QCOMPARE(w.windowTitle(), QString("Tintwell"));
    // The design's 4590 x 4650 twips, the strip of 480 below it and the history's 2955.
    QCOMPARE(w.size(), QSize(306, 539));
    QVERIFY(w.minimumSize() == w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(child<QCheckBox>(w, "Check1")->isChecked());
    QVERIFY(child<QRadioButton>(w, "optSimple")->isChecked());
    QVERIFY(!child<QRadioButton>(w, "optAdvanced")->isChecked());
    QVERIFY(child<QRadioButton>(w, "optSimple")->isEnabled()
        && child<QRadioButton>(w, "optAdvanced")->isEnabled());
    for (QSlider *slider : { child<QSlider>(w, "Slider3"), child<QSlider>(w, "Slider1"),
             child<QSlider>(w, "Slider2") }) {
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->maximum(), 5);
    }
    QCOMPARE(tool.text(), QString("black"));
    QCOMPARE(tool.swatch(), 0);
    QCOMPARE(child<QPushButton>(w, "Command2")->text(), QString("Copy && Exit"));

    // Setting the text it already holds is no change: nothing runs.
    QSignalSpy changes(child<QLineEdit>(w, "Text1"), &QLineEdit::textChanged);
    child<QLineEdit>(w, "Text1")->setText(child<QLineEdit>(w, "Text1")->text());
    QCOMPARE(changes.count(), 0);
}

void TestTintwellWindow::sliders_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("swatch");
    QTest::newRow("red at the top step") << 5 << 0 << 0 << true << "red" << 0x0000FF;
    QTest::newRow("red at the top step, no replacement")
        << 5 << 0 << 0 << false << "#FF0000" << 0x0000FF;
    QTest::newRow("2, 4, 1") << 2 << 4 << 1 << true << "#66CC33" << 0x33CC66;
    QTest::newRow("all at the top") << 5 << 5 << 5 << true << "white" << 0xFFFFFF;
    QTest::newRow("blue only") << 0 << 0 << 5 << true << "blue" << 0xFF0000;
    QTest::newRow("3, 3, 3") << 3 << 3 << 3 << false << "#999999" << 0x999999;
}

void TestTintwellWindow::sliders()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(bool, replace);
    QFETCH(QString, text);
    QFETCH(int, swatch);
    Tool tool;
    if (!replace)
        child<QCheckBox>(*tool.window, "Check1")->click();
    child<QSlider>(*tool.window, "Slider3")->setValue(red);
    child<QSlider>(*tool.window, "Slider1")->setValue(green);
    child<QSlider>(*tool.window, "Slider2")->setValue(blue);
    QCOMPARE(tool.text(), text);
    QCOMPARE(tool.swatch(), swatch);
}

void TestTintwellWindow::slider_keys_and_track_clicks_scroll()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QTest::keyClick(child<QSlider>(w, "Slider3"), Qt::Key_Right);
    QCOMPARE(tool.text(), QString("#330000"));
    QCOMPARE(tool.swatch(), 0x000033);
    QTest::keyClick(child<QSlider>(w, "Slider3"), Qt::Key_End);
    QCOMPARE(tool.text(), QString("red"));
    QCOMPARE(tool.swatch(), 0x0000FF);

    // A click on the track beyond the handle moves one step.
    QTest::mouseClick(child<QSlider>(w, "Slider1"), Qt::LeftButton, {},
        QPoint(child<QSlider>(w, "Slider1")->width() - 4, 8));
    QCOMPARE(child<QSlider>(w, "Slider1")->value(), 1);
    QCOMPARE(tool.text(), QString("#FF3300"));
    QCOMPARE(tool.swatch(), 0x0033FF);
}

void TestTintwellWindow::palette()
{
    Tool tool;
    Form1 &w = *tool.window;
    auto *palette = child<QPushButton>(w, "Command3");
    tool.dialogs.accept_color(0xFAE6E6);
    palette->click();
    QCOMPARE(tool.dialogs.shown.size(), 1);
    QCOMPARE(tool.dialogs.shown[0].request.flags, 2);
    QCOMPARE(tool.dialogs.shown[0].request.owner, static_cast<QWidget *>(&w));
    // It opens at the colour it edits.
    QCOMPARE(tool.dialogs.shown[0].color, 0);
    QCOMPARE(tool.text(), QString("#E6E6FA"));
    QCOMPARE(tool.swatch(), 0xFAE6E6);

    // A cancel changes nothing: the colour shown before stays, name and all.
    child<QRadioButton>(w, "optAdvanced")->click();
    QCOMPARE(tool.text(), QString("lavender"));
    tool.dialogs.cancel();
    palette->click();
    QCOMPARE(tool.dialogs.shown[1].color, 0xFAE6E6);
    QCOMPARE(tool.text(), QString("lavender"));
    QCOMPARE(tool.swatch(), 0xFAE6E6);

    // The colour it opens at is the swatch's, also when the sliders made it.
    child<QSlider>(w, "Slider3")->setValue(5);
    tool.dialogs.cancel();
    palette->click();
    QCOMPARE(tool.dialogs.shown[2].color, 0x0000FF);
    QCOMPARE(tool.text(), QString("red"));
    QCOMPARE(tool.dialogs.unexpected, 0);
}

void TestTintwellWindow::palette_then_slider()
{
    Tool tool;
    Form1 &w = *tool.window;
    child<QSlider>(w, "Slider1")->setValue(2);
    tool.dialogs.accept_color(0xFAE6E6);
    child<QPushButton>(w, "Command3")->click();
    QCOMPARE(child<QSlider>(w, "Slider1")->value(), 2);
    // The pairs are the sliders' own: the palette left them as they were.
    child<QSlider>(w, "Slider3")->setValue(5);
    QCOMPARE(tool.text(), QString("#FF6600"));
    QCOMPARE(tool.swatch(), 0x0066FF);
}

void TestTintwellWindow::check_box_with_a_name_shown()
{
    Tool tool;
    Form1 &w = *tool.window;
    child<QSlider>(w, "Slider3")->setValue(5);
    QCOMPARE(tool.text(), QString("red"));

    child<QCheckBox>(w, "Check1")->click();
    QVERIFY(!child<QCheckBox>(w, "Check1")->isChecked());
    QCOMPARE(tool.text(), QString("#FF0000"));
    QVERIFY(!child<QRadioButton>(w, "optSimple")->isEnabled()
        && !child<QRadioButton>(w, "optAdvanced")->isEnabled());

    child<QCheckBox>(w, "Check1")->click();
    QCOMPARE(tool.text(), QString("red"));
    QVERIFY(child<QRadioButton>(w, "optSimple")->isEnabled()
        && child<QRadioButton>(w, "optAdvanced")->isEnabled());
    QCOMPARE(tool.swatch(), 0x0000FF);

    // Replacement off: a typed name shows its colour and stays as typed.
    child<QCheckBox>(w, "Check1")->click();
    child<QLineEdit>(w, "Text1")->clear();
    QTest::keyClicks(child<QLineEdit>(w, "Text1"), "lavender");
    QCOMPARE(tool.text(), QString("lavender"));
    QCOMPARE(tool.swatch(), 0xFAE6E6);
    // Unticking rebuilt the code from the swatch, and so does ticking with a code typed.
    child<QLineEdit>(w, "Text1")->clear();
    QTest::keyClicks(child<QLineEdit>(w, "Text1"), "#ff0000");
    QCOMPARE(tool.swatch(), 0x0000FF);
    child<QCheckBox>(w, "Check1")->click();
    QCOMPARE(tool.text(), QString("#ff0000"));
}

void TestTintwellWindow::switching_the_option_with_a_name_shown()
{
    Tool tool;
    Form1 &w = *tool.window;
    tool.dialogs.accept_color(0xFAE6E6);
    child<QPushButton>(w, "Command3")->click();
    QCOMPARE(tool.text(), QString("#E6E6FA"));

    child<QRadioButton>(w, "optAdvanced")->click();
    QVERIFY(child<QRadioButton>(w, "optAdvanced")->isChecked()
        && !child<QRadioButton>(w, "optSimple")->isChecked());
    QCOMPARE(tool.text(), QString("lavender"));

    child<QRadioButton>(w, "optSimple")->click();
    QVERIFY(child<QRadioButton>(w, "optSimple")->isChecked()
        && !child<QRadioButton>(w, "optAdvanced")->isChecked());
    QCOMPARE(tool.text(), QString("#E6E6FA"));
    QCOMPARE(tool.swatch(), 0xFAE6E6);

    // A name of both parts: the code is rebuilt and replaced again by the new option.
    child<QSlider>(w, "Slider2")->setValue(5);
    QCOMPARE(tool.text(), QString("blue"));
    child<QRadioButton>(w, "optAdvanced")->click();
    QCOMPARE(tool.text(), QString("blue"));
    QCOMPARE(tool.swatch(), 0xFF0000);
}

void TestTintwellWindow::loading_the_settings_data()
{
    QTest::addColumn<Settings>("stored");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QString>("text");
    QTest::newRow("a clear check box disables both options")
        << Settings { { "Check1", "0" } } << false << true << false << "#000000";
    QTest::newRow("advanced") << Settings { { "optSimple", "False" }, { "optAdvanced", "True" } }
                              << true << false << true << "black";
    QTest::newRow("advanced as numbers")
        << Settings { { "optSimple", "0" }, { "optAdvanced", "1" } } << true << false << true
        << "black";
    QTest::newRow("neither option")
        << Settings { { "optSimple", "False" }, { "optAdvanced", "False" } } << true << false
        << false << "#000000";
    QTest::newRow("both: the later one stays")
        << Settings { { "optSimple", "True" }, { "optAdvanced", "True" } } << true << false << true
        << "black";
    QTest::newRow("advanced, check box clear")
        << Settings { { "Check1", "0" }, { "optSimple", "False" }, { "optAdvanced", "True" } }
        << false << false << true << "#000000";
    QTest::newRow("damaged values leave the start states")
        << Settings { { "Check1", "x" }, { "optSimple", "maybe" }, { "optAdvanced", "?" } } << true
        << true << false << "black";
    QTest::newRow("a check state no click gives")
        << Settings { { "Check1", "2" } } << true << true << false << "black";
}

void TestTintwellWindow::loading_the_settings()
{
    QFETCH(Settings, stored);
    QFETCH(bool, ticked);
    QFETCH(bool, simple);
    QFETCH(bool, advanced);
    QFETCH(QString, text);
    Tool tool(stored);
    Form1 &w = *tool.window;
    QCOMPARE(child<QCheckBox>(w, "Check1")->isChecked(), ticked);
    QCOMPARE(child<QRadioButton>(w, "optSimple")->isChecked(), simple);
    QCOMPARE(child<QRadioButton>(w, "optAdvanced")->isChecked(), advanced);
    QCOMPARE(child<QRadioButton>(w, "optSimple")->isEnabled(), ticked);
    QCOMPARE(child<QRadioButton>(w, "optAdvanced")->isEnabled(), ticked);
    QCOMPARE(tool.text(), text);
    QCOMPARE(tool.swatch(), 0);
}

void TestTintwellWindow::closing_writes_the_three_settings()
{
    Tool tool;
    // The wizard is loaded hidden at start, and unloaded with the main window.
    QVERIFY(top_level<Form2>() && top_level<Form2>()->isHidden());
    tool.window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!top_level<Form2>());
    QCOMPARE(tool.stored("Check1"), QString("1"));
    QCOMPARE(tool.stored("optSimple"), QString("True"));
    QCOMPARE(tool.stored("optAdvanced"), QString("False"));

    Form1 &w = *tool.window;
    child<QRadioButton>(w, "optAdvanced")->click();
    child<QCheckBox>(w, "Check1")->click();
    w.close();
    QCOMPARE(tool.stored("Check1"), QString("0"));
    QCOMPARE(tool.stored("optSimple"), QString("False"));
    QCOMPARE(tool.stored("optAdvanced"), QString("True"));

    Form1 again(
        tool.settings.store, tool.dialogs, tool.messages, tool.screen, program_folder(), 15.0);
    QVERIFY(!child<QCheckBox>(again, "Check1")->isChecked());
    QVERIFY(child<QRadioButton>(again, "optAdvanced")->isChecked()
        && !child<QRadioButton>(again, "optSimple")->isChecked());
    QVERIFY(!child<QRadioButton>(again, "optAdvanced")->isEnabled());
}

void TestTintwellWindow::copy_and_exit_writes_nothing()
{
    Tool tool;
    Form1 &w = *tool.window;
    QSignalSpy ended(&w, &Form1::ended);
    child<QRadioButton>(w, "optAdvanced")->click();
    child<QSlider>(w, "Slider3")->setValue(5);
    child<QPushButton>(w, "Command2")->click();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("red"));
    // Even a close that follows, as the window goes away, writes nothing.
    w.close();
    for (const char *key : { "Check1", "optSimple", "optAdvanced" })
        QCOMPARE(tool.stored(key), QString("-99"));
}

void TestTintwellWindow::copy_puts_the_field_text_on_the_clipboard()
{
    Tool tool;
    Form1 &w = *tool.window;
    child<QPushButton>(w, "Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("black"));

    child<QLineEdit>(w, "Text1")->setText(" my colour ");
    child<QPushButton>(w, "Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(" my colour "));

    child<QCheckBox>(w, "Check1")->click();
    child<QPushButton>(w, "Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("#000000"));
}

void TestTintwellWindow::other_windows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("Wizard...") << "Command4"
                               << "Color Wizard";
    QTest::newRow("Get color from file or clipboard...") << "cmdFromFile"
                                                         << "Get color from a picture";
}

void TestTintwellWindow::other_windows()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    Tool tool;
    Form1 &w = *tool.window;
    child<QSlider>(w, "Slider3")->setValue(5);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    for (int round = 0; round < 2; ++round) {
        w.findChild<QPushButton *>(button)->click();
        QVERIFY(w.isHidden());
        QWidget *other = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &w && top->isVisible())
                other = top;
        }
        QVERIFY(other);
        QCOMPARE(other->windowTitle(), title);
        other->close();
        QVERIFY(w.isVisible());
        QCOMPARE(tool.text(), QString("red"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each closed window was unloaded with its close.
    QVERIFY(button == "Command4" ? !top_level<Form2>() : !top_level<frmGetFromFile>());
}

void TestTintwellWindow::without_a_colour_table()
{
    QTemporaryDir empty;
    Tool tool({}, empty.path());
    Form1 &w = *tool.window;
    QCOMPARE(tool.text(), QString("#000000"));
    child<QSlider>(w, "Slider3")->setValue(5);
    QCOMPARE(tool.text(), QString("#FF0000"));
    child<QLineEdit>(w, "Text1")->setText("lavender");
    QCOMPARE(tool.swatch(), 0x0000FF);
}

void TestTintwellWindow::layout_at_another_scale()
{
    Tool tool({}, program_folder(), 12.0);
    Form1 &w = *tool.window;
    // 4590 x 8085 twips at 12 per pixel: 382.5 and 673.75 round to 382 and 674.
    QCOMPARE(w.size(), QSize(382, 674));
    QCOMPARE(child<QLineEdit>(w, "Text1")->geometry(), QRect(220, 10, 151, 41));
    QCOMPARE(child<QPushButton>(w, "Command3")->geometry(), QRect(25, 19, 151, 31));
    QCOMPARE(
        child<QPushButton>(w, "Command3")->parentWidget(), child<common::Frame>(w, "fraButtons"));
    // The strip below the design.
    QCOMPARE(child<QPushButton>(w, "cmdPickScreen")->geometry(), QRect(10, 390, 151, 31));
    QCOMPARE(child<QComboBox>(w, "cboFormat")->geometry(), QRect(220, 390, 151, 31));
}

void TestTintwellWindow::captions_fit()
{
    Tool tool;
    QCOMPARE(common::testing::clipped_captions(*tool.window).join("; "), QString());
    child<QPushButton>(*tool.window, "Command4")->click();
    QCOMPARE(common::testing::clipped_captions(*top_level<Form2>()).join("; "), QString());
    child<QPushButton>(*tool.window, "cmdFromFile")->click();
    QCOMPARE(common::testing::clipped_captions(*top_level<frmGetFromFile>()).join("; "), QString());
}

namespace {

struct FormRow {
    const char *name;
    int form; // its place in the Format list
    const char *copied, *fuchsia; // for the field's #66CC33, and for fuchsia without its name
};

// The field shows #66CC33, which no table names.
constexpr FormRow form_rows[] = {
    { .name = "#RRGGBB, the default", .form = 0, .copied = "#66CC33", .fuchsia = "#FF00FF" },
    { .name = "#RGB where exact", .form = 1, .copied = "#6C3", .fuchsia = "#F0F" },
    { .name = "rgb()", .form = 2, .copied = "rgb(102, 204, 51)", .fuchsia = "rgb(255, 0, 255)" },
    { .name = "hsl()",
        .form = 3,
        .copied = "hsl(100, 60%, 50%)",
        .fuchsia = "hsl(300, 100%, 50%)" },
    { .name = "rgb() with spaces",
        .form = 4,
        .copied = "rgb(102 204 51)",
        .fuchsia = "rgb(255 0 255)" },
    { .name = "hsl() with spaces",
        .form = 5,
        .copied = "hsl(100deg 60% 50%)",
        .fuchsia = "hsl(300deg 100% 50%)" },
    { .name = "oklch()",
        .form = 6,
        .copied = "oklch(0.755 0.208 137.5)",
        .fuchsia = "oklch(0.7017 0.3225 328.4)" },
};

// Each pixel tells where it is: red is x, green is y.
QImage painted_screen()
{
    QImage screen(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.setPixel(x, y, qRgb(x, y, 7));
    screen.setPixel(150, 60, qRgb(0, 0, 255));
    return screen;
}

PickOverlay *open_overlay(Tool &tool)
{
    child<QPushButton>(*tool.window, "cmdPickScreen")->click();
    PickOverlay *overlay = top_level<PickOverlay>();
    if (overlay && !QTest::qWaitForWindowExposed(overlay))
        return nullptr;
    return overlay;
}

QString accessible_name(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString("(none)");
}

}

void TestTintwellWindow::copy_in_the_chosen_form_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("fuchsia");
    for (const FormRow &row : form_rows)
        QTest::newRow(row.name) << row.form << QString(row.copied) << QString(row.fuchsia);
}

void TestTintwellWindow::copy_in_the_chosen_form()
{
    QFETCH(int, form);
    QFETCH(QString, copied);
    QFETCH(QString, fuchsia);
    Tool tool;
    Form1 &w = *tool.window;
    auto *format = child<QComboBox>(w, "cboFormat");
    QCOMPARE(format->currentIndex(), 0);
    QCOMPARE(format->count(), int(std::size(form_rows)));
    format->setCurrentIndex(form);
    child<QSlider>(w, "Slider3")->setValue(2);
    child<QSlider>(w, "Slider1")->setValue(4);
    child<QSlider>(w, "Slider2")->setValue(1);
    QCOMPARE(tool.text(), QString("#66CC33"));
    // The field keeps its code; only what is copied takes the form.
    child<QPushButton>(w, "Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(tool.text(), QString("#66CC33"));

    QVERIFY(format->toolTip().contains("a color that has a name is copied as its name"));
    QVERIFY(!format->accessibleDescription().contains("Now:"));
    // A name still wins, and the list says so.
    child<QSlider>(w, "Slider1")->setValue(0);
    child<QSlider>(w, "Slider2")->setValue(5);
    child<QSlider>(w, "Slider3")->setValue(5);
    QCOMPARE(tool.text(), QString("fuchsia"));
    QVERIFY(format->accessibleDescription().endsWith("Now: \u201C"
                                                     "fuchsia\u201D."));
    QCOMPARE(format->itemData(form, Qt::ToolTipRole).toString(), format->accessibleDescription());
    child<QPushButton>(w, "Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("fuchsia"));

    // Copy && Exit copies in the same form; without the replacement no name wins.
    child<QCheckBox>(w, "Check1")->click();
    QVERIFY(!format->accessibleDescription().contains("Now:"));
    child<QPushButton>(w, "Command2")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), fuchsia);
}

void TestTintwellWindow::the_format_is_remembered()
{
    Tool tool;
    child<QComboBox>(*tool.window, "cboFormat")->setCurrentIndex(3);
    // Kept at the choice: Copy && Exit, which writes no settings, does not lose it.
    QCOMPARE(tool.stored("Format", "Copy"), QString("3"));
    child<QPushButton>(*tool.window, "Command2")->click();
    Form1 again(
        tool.settings.store, tool.dialogs, tool.messages, tool.screen, program_folder(), 15.0);
    QCOMPARE(child<QComboBox>(again, "cboFormat")->currentIndex(), 3);

    // A value no choice has gives the default.
    tool.settings.store.write_setting("Tintwell", "Copy", "Format", "9");
    Form1 damaged(
        tool.settings.store, tool.dialogs, tool.messages, tool.screen, program_folder(), 15.0);
    QCOMPARE(child<QComboBox>(damaged, "cboFormat")->currentIndex(), 0);
}

void TestTintwellWindow::pick_from_a_painted_screen()
{
    Tool tool;
    tool.screen.picture = painted_screen();
    tool.window->show();
    PickOverlay *overlay = open_overlay(tool);
    QVERIFY(overlay);
    QCOMPARE(tool.screen.grabs, 1);
    QCOMPARE(overlay->geometry(), QRect(0, 0, 200, 120));

    QTest::mouseMove(overlay, QPoint(30, 40));
    // What the magnifier shows, a screen reader reads.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), overlay->mapToGlobal(QPointF(30, 40)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(overlay, &move);
    QCOMPARE(overlay->accessibleName(), QString("Pick from screen: #1E2807"));
    // Also on the line with the focus, where a screen reader hears a change.
    auto *code_line = overlay->findChild<QLabel *>("lblPickedCode");
    QVERIFY(code_line);
    QCOMPARE(code_line->text(), QString("#1E2807"));
    QCOMPARE(code_line->accessibleName(), QString("Color under the cross-hair: #1E2807"));
    QCOMPARE(overlay->focusProxy(), code_line);
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(30, 40));
    QTRY_VERIFY(!top_level<PickOverlay>() || !top_level<PickOverlay>()->isVisible());
    // As a palette pick: the code, then the swatch.
    QCOMPARE(tool.text(), QString("#1E2807"));
    QCOMPARE(tool.swatch(), 0x07281E);

    // A colour the table names shows its name.
    overlay = open_overlay(tool);
    QVERIFY(overlay);
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(150, 60));
    QCOMPARE(tool.text(), QString("blue"));
    QCOMPARE(tool.swatch(), 0xFF0000);
    QCOMPARE(tool.messages.shown.size(), 0);
}

void TestTintwellWindow::pick_by_keyboard()
{
    Tool tool;
    tool.screen.picture = painted_screen();
    tool.window->show();
    PickOverlay *overlay = open_overlay(tool);
    QVERIFY(overlay);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), overlay->mapToGlobal(QPointF(10, 10)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(overlay, &move);
    QTest::keyClick(overlay, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(overlay, Qt::Key_Down);
    QTest::keyClick(overlay, Qt::Key_Left);
    QCOMPARE(tool.text(), QString("black"));
    QTest::keyClick(overlay, Qt::Key_Return);
    QCOMPARE(tool.text(), QString("#130B07"));
}

void TestTintwellWindow::pick_cancelled()
{
    Tool tool;
    tool.screen.picture = painted_screen();
    tool.window->show();
    child<QSlider>(*tool.window, "Slider3")->setValue(5);
    PickOverlay *overlay = open_overlay(tool);
    QVERIFY(overlay);
    QPointer<PickOverlay> watched(overlay);
    QTest::mouseMove(overlay, QPoint(50, 50));
    QTest::keyClick(overlay, Qt::Key_Escape);
    QTRY_VERIFY(!watched || !watched->isVisible());
    QCOMPARE(tool.text(), QString("red"));
    QCOMPARE(tool.swatch(), 0x0000FF);
}

void TestTintwellWindow::sessions_without_a_grab_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("portal_answers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("the portal's pick") << int(ScreenSource::Way::portal) << true << "#FF8000"
                                       << "";
    QTest::newRow("the portal's pick cancelled")
        << int(ScreenSource::Way::portal) << false << "black"
        << "";
    QTest::newRow("no way to pick") << int(ScreenSource::Way::none) << false << "black"
                                    << "This desktop session does not allow picking a color "
                                       "from the screen.";
    QTest::newRow("a grab that fails") << int(ScreenSource::Way::grab) << false << "black"
                                       << "The screen could not be read.";
}

void TestTintwellWindow::sessions_without_a_grab()
{
    QFETCH(int, way);
    QFETCH(bool, portal_answers);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Tool tool;
    tool.screen.answer_way = ScreenSource::Way(way);
    if (portal_answers)
        tool.screen.portal_answer = 0x0080FF;
    tool.messages.answer(common::MessageAnswer::Ok);
    child<QPushButton>(*tool.window, "cmdPickScreen")->click();
    QCOMPARE(tool.text(), text);
    QVERIFY(!top_level<PickOverlay>());
    QCOMPARE(tool.screen.portal_asks, way == int(ScreenSource::Way::portal) ? 1 : 0);
    QCOMPARE(tool.messages.shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(tool.messages.shown[0].text, message);
        QCOMPARE(tool.messages.shown[0].title, QString("Tintwell"));
    }
}

void TestTintwellWindow::accessible_names()
{
    Tool tool;
    Form1 &w = *tool.window;
    for (auto [name, expected] : { std::pair { "Slider3", "Red" }, std::pair { "Slider1", "Green" },
             std::pair { "Slider2", "Blue" }, std::pair { "Text1", "Colour code" },
             std::pair { "cmdPickScreen", "Pick from screen" } })
        QCOMPARE(accessible_name(child<QWidget>(w, name)), QString(expected));
    // On Linux Qt names a combo box by its current item; a screen reader takes the caption
    // from the label it is labelled by.
    auto *format = child<QComboBox>(w, "cboFormat");
    QCOMPARE(format->accessibleName(), QString("Format"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(format);
    auto labels = face->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->text(QAccessible::Name), QString("Format:"));
    // The captions keep their tips as descriptions.
    QCOMPARE(child<QLineEdit>(w, "Text1")->toolTip(), QString("Here's your color code."));
}

void TestTintwellWindow::tab_order()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The design's order, then the strips; the options are one stop, as a group is. Clear
    // and Export... wait, disabled, for a history.
    const QStringList expected = { "Slider3", "Slider1", "Slider2", "Text1", "Command3", "Command4",
        "cmdFromFile", "Command1", "Command2", "Check1", "optSimple", "cmdPickScreen", "cboFormat",
        "cmdContrast", "lstHistory" };
    QStringList order;
    QWidget *first = child<QSlider>(w, "Slider3");
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    do {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && order.size() < 20);
    QCOMPARE(order, expected);
}

namespace {

QStringList history_rows(const Form1 &w)
{
    QStringList rows;
    auto *list = child<QListWidget>(w, "lstHistory");
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

}

void TestTintwellWindow::history_keeps_what_was_copied_and_picked()
{
    Tool tool;
    Form1 &w = *tool.window;
    QCOMPARE(history_rows(w), QStringList());
    // The dialog, a copy of the sliders' colour, a picture's pixel: newest first, a colour
    // picked again moves up instead of standing twice.
    tool.dialogs.accept_color(0xCC6633);
    child<QPushButton>(w, "Command3")->click();
    child<QSlider>(w, "Slider2")->setValue(1);
    QCOMPARE(history_rows(w), QStringList { "#3366CC" });
    child<QPushButton>(w, "Command1")->click();
    w.take_picked_color("#123456", 0x563412);
    QCOMPARE(history_rows(w), (QStringList { "#123456", "#000033", "#3366CC" }));
    tool.dialogs.accept_color(0xCC6633);
    child<QPushButton>(w, "Command3")->click();
    QCOMPARE(history_rows(w), (QStringList { "#3366CC", "#123456", "#000033" }));
    // Kept at once, so "Copy && Exit" loses nothing, and read back by the next run.
    QCOMPARE(tool.stored("Colors", "History"), QString("3366CC 123456 000033"));
    child<QPushButton>(w, "Command2")->click();
    Form1 again(
        tool.settings.store, tool.dialogs, tool.messages, tool.screen, program_folder(), 15.0);
    QCOMPARE(history_rows(again), (QStringList { "#3366CC", "#123456", "#000033" }));

    // No more than 24: the oldest goes.
    for (int i = 1; i <= 24; ++i)
        again.take_picked_color("#", i);
    QCOMPARE(history_rows(again).size(), 24);
    QCOMPARE(history_rows(again).first(), QString("#180000"));
    QCOMPARE(history_rows(again).last(), QString("#010000"));
}

void TestTintwellWindow::history_click_or_enter_makes_a_colour_current()
{
    Tool tool({}, program_folder());
    tool.settings.store.write_setting(tintwell::keys::History, "3366CC FF0000");
    Form1 w(tool.settings.store, tool.dialogs, tool.messages, tool.screen, program_folder(), 15.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *list = child<QListWidget>(w, "lstHistory");
    QCOMPARE(list->item(1)->icon().pixmap(16, 12).toImage().pixelColor(8, 6), QColor(255, 0, 0));
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    // A named colour shows its name, as from the palette.
    QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("red"));
    QCOMPARE(value_of(child<QLabel>(w, "Label5")->palette().color(QPalette::Window)), 0x0000FF);
    // The list stays in its order until a copy.
    QCOMPARE(history_rows(w), (QStringList { "#3366CC", "#FF0000" }));
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("#3366CC"));
    child<QPushButton>(w, "Command1")->click();
    QCOMPARE(history_rows(w), (QStringList { "#3366CC", "#FF0000" }));
}

void TestTintwellWindow::history_cleared_and_exported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("text");
    const QByteArray palette = "GIMP Palette\r\nName: Tintwell history\r\n#\r\n"
                               "255   0   0\t#FF0000\r\n 51 102 204\t#3366CC\r\n";
    const QByteArray properties
        = ":root {\r\n  --color-1: #FF0000;\r\n  --color-2: #3366CC;\r\n}\r\n";
    QTest::newRow("a palette") << "colours.gpl" << 1 << "colours.gpl" << palette;
    QTest::newRow("properties, the extension given by the filter")
        << "colours" << 2 << "colours.css" << properties;
    QTest::newRow("the name's own extension wins")
        << "colours.css" << 1 << "colours.css" << properties;
}

void TestTintwellWindow::history_cleared_and_exported()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, text);
    Tool tool;
    tool.settings.store.write_setting(tintwell::keys::History, "FF0000 3366CC");
    Form1 w(tool.settings.store, tool.dialogs, tool.messages, tool.screen, program_folder(), 15.0);
    QTemporaryDir folder;
    tool.dialogs.accept(folder.filePath(name), filter);
    child<QPushButton>(w, "cmdExportHistory")->click();
    QCOMPARE(tool.dialogs.shown.size(), 1);
    QCOMPARE(tool.dialogs.shown[0].kind, common::testing::ScriptedDialogs::Kind::Save);
    QCOMPARE(tool.dialogs.shown[0].request.filter,
        QString("GIMP palette (*.gpl)|*.gpl|CSS custom properties (*.css)|*.css"));
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
    QCOMPARE(tool.messages.shown.size(), 0);

    // A folder that is not there: the message names the file and the reason.
    tool.dialogs.accept(folder.filePath("gone/colours.gpl"));
    child<QPushButton>(w, "cmdExportHistory")->click();
    QCOMPARE(tool.messages.shown.size(), 1);
    QVERIFY(tool.messages.shown[0].text.contains(folder.filePath("gone/colours.gpl")));
    QVERIFY(tool.messages.shown[0].text.contains("No such file or directory"));

    child<QPushButton>(w, "cmdClearHistory")->click();
    QCOMPARE(history_rows(w), QStringList());
    QCOMPARE(tool.stored("Colors", "History"), QString());
    QVERIFY(!child<QPushButton>(w, "cmdExportHistory")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "cmdClearHistory")->isEnabled());
}

void TestTintwellWindow::contrast_window_from_the_current_colour()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    tool.dialogs.accept_color(0x777777);
    child<QPushButton>(w, "Command3")->click();
    child<QPushButton>(w, "cmdContrast")->click();
    auto *checker = top_level<frmContrast>();
    QVERIFY(checker && checker->isVisible());
    QCOMPARE(child<QLineEdit>(*checker, "txtContrastText")->text(), QString("#777777"));
    QCOMPARE(child<QLineEdit>(*checker, "txtContrastBack")->text(), QString("#FFFFFF"));
    // A suggestion used becomes the colour here too, and enters the history.
    child<QPushButton>(*checker, "cmdUseAAA")->click();
    QCOMPARE(tool.text(), QString("#595959"));
    QCOMPARE(tool.swatch(), 0x595959);
    QCOMPARE(history_rows(w).first(), QString("#595959"));
    // Asked again, the same window takes the colour of the moment; closing the main window
    // closes it.
    tool.dialogs.accept_color(0x00FFFF);
    child<QPushButton>(w, "Command3")->click();
    child<QPushButton>(w, "cmdContrast")->click();
    QCOMPARE(top_level<frmContrast>(), checker);
    QCOMPARE(child<QLineEdit>(*checker, "txtContrastText")->text(), QString("#FFFF00"));
    QPointer<frmContrast> watched = checker;
    w.close();
    QTRY_VERIFY(!watched);
}

QTEST_MAIN(TestTintwellWindow)
#include "test_tintwell_window.moc"
