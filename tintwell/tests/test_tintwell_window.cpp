// SPDX-License-Identifier: MIT
#include "tintwell/main_window.h"
#include "tintwell/picture_window.h"
#include "tintwell/wizard_window.h"

#include "common/frame.h"
#include "common/testing/clipping.h"
#include "tintwell_tool.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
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
};

void TestTintwellWindow::first_start_on_an_empty_store()
{
    Tool tool;
    Form1 &w = *tool.window;
    QCOMPARE(w.windowTitle(), QString("Tintwell"));
    QCOMPARE(w.size(), QSize(306, 310));
    QVERIFY(w.minimumSize() == w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.Check1->isChecked());
    QVERIFY(w.optSimple->isChecked());
    QVERIFY(!w.optAdvanced->isChecked());
    QVERIFY(w.optSimple->isEnabled() && w.optAdvanced->isEnabled());
    for (QSlider *slider : { w.Slider3, w.Slider1, w.Slider2 }) {
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->maximum(), 5);
    }
    QCOMPARE(tool.text(), QString("black"));
    QCOMPARE(tool.swatch(), 0);
    QCOMPARE(w.Command2->text(), QString("Copy && Exit"));

    // Setting the text it already holds is no change: nothing runs.
    QSignalSpy changes(w.Text1, &QLineEdit::textChanged);
    w.Text1->setText(w.Text1->text());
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
        tool.window->Check1->click();
    tool.window->Slider3->setValue(red);
    tool.window->Slider1->setValue(green);
    tool.window->Slider2->setValue(blue);
    QCOMPARE(tool.text(), text);
    QCOMPARE(tool.swatch(), swatch);
}

void TestTintwellWindow::slider_keys_and_track_clicks_scroll()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QTest::keyClick(w.Slider3, Qt::Key_Right);
    QCOMPARE(tool.text(), QString("#330000"));
    QCOMPARE(tool.swatch(), 0x000033);
    QTest::keyClick(w.Slider3, Qt::Key_End);
    QCOMPARE(tool.text(), QString("red"));
    QCOMPARE(tool.swatch(), 0x0000FF);

    // A click on the track beyond the handle moves one step.
    QTest::mouseClick(w.Slider1, Qt::LeftButton, {}, QPoint(w.Slider1->width() - 4, 8));
    QCOMPARE(w.Slider1->value(), 1);
    QCOMPARE(tool.text(), QString("#FF3300"));
    QCOMPARE(tool.swatch(), 0x0033FF);
}

void TestTintwellWindow::palette()
{
    Tool tool;
    Form1 &w = *tool.window;
    tool.dialogs.cancel();
    w.Command3->click();
    QCOMPARE(tool.dialogs.shown.size(), 1);
    QCOMPARE(tool.dialogs.shown[0].request.flags, 2);
    QCOMPARE(tool.dialogs.shown[0].request.owner, static_cast<QWidget *>(&w));
    QCOMPARE(tool.text(), QString("black"));
    QCOMPARE(tool.swatch(), 0);

    w.Check1->click();
    tool.dialogs.cancel();
    w.Command3->click();
    QCOMPARE(tool.text(), QString("#000000"));

    w.Check1->click();
    tool.dialogs.accept_color(0xFAE6E6);
    w.Command3->click();
    QCOMPARE(tool.text(), QString("#E6E6FA"));
    QCOMPARE(tool.swatch(), 0xFAE6E6);

    // A cancel gives the colour accepted last.
    w.optAdvanced->click();
    tool.dialogs.cancel();
    w.Command3->click();
    QCOMPARE(tool.text(), QString("lavender"));
    QCOMPARE(tool.swatch(), 0xFAE6E6);
    QCOMPARE(tool.dialogs.unexpected, 0);
}

void TestTintwellWindow::palette_then_slider()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.Slider1->setValue(2);
    tool.dialogs.accept_color(0xFAE6E6);
    w.Command3->click();
    QCOMPARE(w.Slider1->value(), 2);
    // The pairs are the sliders' own: the palette left them as they were.
    w.Slider3->setValue(5);
    QCOMPARE(tool.text(), QString("#FF6600"));
    QCOMPARE(tool.swatch(), 0x0066FF);
}

void TestTintwellWindow::check_box_with_a_name_shown()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.Slider3->setValue(5);
    QCOMPARE(tool.text(), QString("red"));

    w.Check1->click();
    QVERIFY(!w.Check1->isChecked());
    QCOMPARE(tool.text(), QString("#FF0000"));
    QVERIFY(!w.optSimple->isEnabled() && !w.optAdvanced->isEnabled());

    w.Check1->click();
    QCOMPARE(tool.text(), QString("red"));
    QVERIFY(w.optSimple->isEnabled() && w.optAdvanced->isEnabled());
    QCOMPARE(tool.swatch(), 0x0000FF);

    // Replacement off: a typed name shows its colour and stays as typed.
    w.Check1->click();
    w.Text1->clear();
    QTest::keyClicks(w.Text1, "lavender");
    QCOMPARE(tool.text(), QString("lavender"));
    QCOMPARE(tool.swatch(), 0xFAE6E6);
    // Unticking rebuilt the code from the swatch, and so does ticking with a code typed.
    w.Text1->clear();
    QTest::keyClicks(w.Text1, "#ff0000");
    QCOMPARE(tool.swatch(), 0x0000FF);
    w.Check1->click();
    QCOMPARE(tool.text(), QString("#ff0000"));
}

void TestTintwellWindow::switching_the_option_with_a_name_shown()
{
    Tool tool;
    Form1 &w = *tool.window;
    tool.dialogs.accept_color(0xFAE6E6);
    w.Command3->click();
    QCOMPARE(tool.text(), QString("#E6E6FA"));

    w.optAdvanced->click();
    QVERIFY(w.optAdvanced->isChecked() && !w.optSimple->isChecked());
    QCOMPARE(tool.text(), QString("lavender"));

    w.optSimple->click();
    QVERIFY(w.optSimple->isChecked() && !w.optAdvanced->isChecked());
    QCOMPARE(tool.text(), QString("#E6E6FA"));
    QCOMPARE(tool.swatch(), 0xFAE6E6);

    // A name of both parts: the code is rebuilt and replaced again by the new option.
    w.Slider2->setValue(5);
    QCOMPARE(tool.text(), QString("blue"));
    w.optAdvanced->click();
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
    QCOMPARE(w.Check1->isChecked(), ticked);
    QCOMPARE(w.optSimple->isChecked(), simple);
    QCOMPARE(w.optAdvanced->isChecked(), advanced);
    QCOMPARE(w.optSimple->isEnabled(), ticked);
    QCOMPARE(w.optAdvanced->isEnabled(), ticked);
    QCOMPARE(tool.text(), text);
    QCOMPARE(tool.swatch(), 0);
}

void TestTintwellWindow::closing_writes_the_three_settings()
{
    Tool tool;
    // The wizard is loaded hidden at start, and unloaded with the main window.
    QVERIFY(tool.window->wizard && tool.window->wizard->isHidden());
    tool.window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!tool.window->wizard);
    QCOMPARE(tool.stored("Check1"), QString("1"));
    QCOMPARE(tool.stored("optSimple"), QString("True"));
    QCOMPARE(tool.stored("optAdvanced"), QString("False"));

    Form1 &w = *tool.window;
    w.optAdvanced->click();
    w.Check1->click();
    w.close();
    QCOMPARE(tool.stored("Check1"), QString("0"));
    QCOMPARE(tool.stored("optSimple"), QString("False"));
    QCOMPARE(tool.stored("optAdvanced"), QString("True"));

    Form1 again(tool.settings.store, tool.dialogs, tool.messages, program_folder(), 15.0);
    QVERIFY(!again.Check1->isChecked());
    QVERIFY(again.optAdvanced->isChecked() && !again.optSimple->isChecked());
    QVERIFY(!again.optAdvanced->isEnabled());
}

void TestTintwellWindow::copy_and_exit_writes_nothing()
{
    Tool tool;
    Form1 &w = *tool.window;
    QSignalSpy ended(&w, &Form1::ended);
    w.optAdvanced->click();
    w.Slider3->setValue(5);
    w.Command2->click();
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
    w.Command1->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("black"));

    w.Text1->setText(" my colour ");
    w.Command1->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(" my colour "));

    w.Check1->click();
    w.Command1->click();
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
    w.Slider3->setValue(5);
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
    QVERIFY(button == "Command4" ? !w.wizard : !w.picture_window);
}

void TestTintwellWindow::without_a_colour_table()
{
    QTemporaryDir empty;
    Tool tool({}, empty.path());
    Form1 &w = *tool.window;
    QCOMPARE(tool.text(), QString("#000000"));
    w.Slider3->setValue(5);
    QCOMPARE(tool.text(), QString("#FF0000"));
    w.Text1->setText("lavender");
    QCOMPARE(tool.swatch(), 0x0000FF);
}

void TestTintwellWindow::layout_at_another_scale()
{
    common::testing::TempSettings settings;
    common::testing::ScriptedDialogs dialogs;
    common::testing::ScriptedMessages messages;
    Form1 w(settings.store, dialogs, messages, program_folder(), 12.0);
    // 4590 x 4650 twips at 12 per pixel: 382.5 and 387.5 round half to even.
    QCOMPARE(w.size(), QSize(382, 388));
    QCOMPARE(w.Text1->geometry(), QRect(220, 10, 151, 41));
    QCOMPARE(w.Command3->geometry(), QRect(25, 19, 151, 31));
    QCOMPARE(w.Command3->parentWidget(), w.fraButtons);
}

void TestTintwellWindow::captions_fit()
{
    Tool tool;
    QCOMPARE(common::testing::clipped_captions(*tool.window).join("; "), QString());
    tool.window->Command4->click();
    QCOMPARE(common::testing::clipped_captions(*tool.window->wizard).join("; "), QString());
    tool.window->cmdFromFile->click();
    QCOMPARE(common::testing::clipped_captions(*tool.window->picture_window).join("; "), QString());
}

QTEST_MAIN(TestTintwellWindow)
#include "test_tintwell_window.moc"
