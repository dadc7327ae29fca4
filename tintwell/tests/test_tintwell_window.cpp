// SPDX-License-Identifier: MIT
#include "tintwell_window_tool.h"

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
    void layout_at_another_scale();
    void captions_fit();
    void pick_from_a_painted_screen();
    void pick_by_keyboard();
    void pick_by_keyboard_at_the_edges_data();
    void pick_by_keyboard_at_the_edges();
    void pick_cancelled();
    void sessions_without_a_grab_data();
    void sessions_without_a_grab();
    void accessible_names();
    void tab_order();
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

    // Space takes the pixel too.
    overlay = open_overlay(tool);
    QVERIFY(overlay);
    QApplication::sendEvent(overlay, &move);
    QTest::keyClick(overlay, Qt::Key_Space);
    QCOMPARE(tool.text(), QString("#0A0A07"));
}

void TestTintwellWindow::pick_by_keyboard_at_the_edges_data()
{
    // The painted screen is 200 by 120 pixels; the pixel at (x, y) is #XXYY07.
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QString>("keys"); // L R U D, in small letters with Shift
    QTest::addColumn<QString>("code");
    QTest::newRow("ten to the left stop at the left edge") << QPoint(3, 40) << "l"
                                                           << "#002807";
    QTest::newRow("ten up stop at the top edge") << QPoint(30, 4) << "u"
                                                 << "#1E0007";
    QTest::newRow("the top left corner holds") << QPoint(0, 0) << "LUlu"
                                               << "#000007";
    QTest::newRow("ten to the right stop at the last pixel") << QPoint(195, 40) << "r"
                                                             << "#C72807";
    QTest::newRow("ten down stop at the last row") << QPoint(30, 115) << "d"
                                                   << "#1E7707";
    QTest::newRow("the bottom right corner holds") << QPoint(199, 119) << "RDrd"
                                                   << "#C77707";
    QTest::newRow("and the way back is a pixel a press") << QPoint(199, 119) << "rL"
                                                         << "#C67707";
}

void TestTintwellWindow::pick_by_keyboard_at_the_edges()
{
    QFETCH(QPoint, start);
    QFETCH(QString, keys);
    QFETCH(QString, code);
    Tool tool;
    tool.screen.picture = painted_screen();
    tool.window->show();
    PickOverlay *overlay = open_overlay(tool);
    QVERIFY(overlay);
    QMouseEvent move(QEvent::MouseMove, QPointF(start), overlay->mapToGlobal(QPointF(start)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(overlay, &move);
    const std::map<QChar, Qt::Key> arrows = { { 'l', Qt::Key_Left }, { 'r', Qt::Key_Right },
        { 'u', Qt::Key_Up }, { 'd', Qt::Key_Down } };
    for (QChar key : keys) {
        QTest::keyClick(
            overlay, arrows.at(key.toLower()), key.isLower() ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QTest::keyClick(overlay, Qt::Key_Return);
    QCOMPARE(tool.text(), code);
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
             std::pair { "Slider2", "Blue" }, std::pair { "Text1", "Color code" },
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

QTEST_MAIN(TestTintwellWindow)
#include "test_tintwell_window.moc"
