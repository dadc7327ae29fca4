// SPDX-License-Identifier: MIT
// What the window copies and keeps: the copy forms, the history, the settings it reads and
// writes, and the colour it hands to its other windows.
#include "tintwell_window_tool.h"

using namespace tintwell::testing;

class TestTintwellCopies : public QObject {
    Q_OBJECT
private slots:
    void loading_the_settings_data();
    void loading_the_settings();
    void closing_writes_the_three_settings();
    void copy_and_exit_writes_nothing();
    void copy_puts_the_field_text_on_the_clipboard();
    void other_windows_data();
    void other_windows();
    void without_a_colour_table();
    void copy_in_the_chosen_form_data();
    void copy_in_the_chosen_form();
    void the_format_is_remembered();
    void history_keeps_what_was_copied_and_picked();
    void history_click_or_enter_makes_a_colour_current();
    void history_cleared_and_exported_data();
    void history_cleared_and_exported();
    void contrast_window_from_the_current_colour();
};

void TestTintwellCopies::loading_the_settings_data()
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

void TestTintwellCopies::loading_the_settings()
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

void TestTintwellCopies::closing_writes_the_three_settings()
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

void TestTintwellCopies::copy_and_exit_writes_nothing()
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

void TestTintwellCopies::copy_puts_the_field_text_on_the_clipboard()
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

void TestTintwellCopies::other_windows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("Wizard...") << "Command4"
                               << "Color Wizard";
    QTest::newRow("Get color from file or clipboard...") << "cmdFromFile"
                                                         << "Get color from a picture";
}

void TestTintwellCopies::other_windows()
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

void TestTintwellCopies::without_a_colour_table()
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

void TestTintwellCopies::copy_in_the_chosen_form_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("fuchsia");
    for (const FormRow &row : form_rows)
        QTest::newRow(row.name) << row.form << QString(row.copied) << QString(row.fuchsia);
}

void TestTintwellCopies::copy_in_the_chosen_form()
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

void TestTintwellCopies::the_format_is_remembered()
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

void TestTintwellCopies::history_keeps_what_was_copied_and_picked()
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

void TestTintwellCopies::history_click_or_enter_makes_a_colour_current()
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
    // A screen reader's way to click a row is its toggle action, which selects it.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(list);
    QVERIFY(access && access->tableInterface());
    QAccessibleInterface *row = access->tableInterface()->cellAt(1, 0);
    QVERIFY(row && row->actionInterface());
    row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("red"));
}

void TestTintwellCopies::history_cleared_and_exported_data()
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

void TestTintwellCopies::history_cleared_and_exported()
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

void TestTintwellCopies::contrast_window_from_the_current_colour()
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

QTEST_MAIN(TestTintwellCopies)
#include "test_tintwell_copies.moc"
