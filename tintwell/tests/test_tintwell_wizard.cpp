// SPDX-License-Identifier: MIT
#include "wizard_tool.h"

using namespace tintwell::testing;

class TestTintwellWizard : public QObject {
    Q_OBJECT
private slots:
    void window_and_controls();
    void laid_out_at_another_scale();
    void menus_data();
    void menus();
    void copy_right_after_opening();
    void choosing_colours_data();
    void choosing_colours();
    void contrast();
    void nearest_passing_colours();
    void escape_closes();
    void keys_from_the_title_box_data();
    void keys_from_the_title_box();
};

void TestTintwellWizard::window_and_controls()
{
    Wizard wizard;
    Form2 &w = *wizard.form;
    QVERIFY(wizard.window->isHidden());
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QString("Color Wizard"));
    // The design's 3615 x 2970 twips, the contrast strip of 1410 below it and the nearest
    // passing colours' 1305.
    QCOMPARE(w.client()->size(), QSize(241, 379));
    QVERIFY(w.minimumSize() == w.maximumSize());
    QVERIFY(!(w.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    // The preview labels lie on the panel, in the client area below the menu bar.
    QCOMPARE(child<QLabel>(w, "Label1")->parentWidget(), w.client());
    for (QLabel *label :
        { child<QLabel>(w, "Label2"), child<QLabel>(w, "Label3"), child<QLabel>(w, "Label4") })
        QVERIFY(child<QLabel>(w, "Label1")->geometry().contains(label->geometry()));
    QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString());
    QCOMPARE(wizard.page(), start_page);
}

void TestTintwellWizard::laid_out_at_another_scale()
{
    Tool tool;
    Form2 w(*tool.window, tool.dialogs, tool.messages, 12.0);
    QCOMPARE(w.client()->size(), QSize(301, 474));
    QCOMPARE(child<QLabel>(w, "Label1")->geometry(), QRect(10, 10, 281, 201));
    QCOMPARE(child<QLineEdit>(w, "Text1")->geometry(), QRect(90, 220, 201, 24));
}

void TestTintwellWizard::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Save...") << "File"
                             << "mnuSave"
                             << "&Save..." << QKeySequence("Ctrl+S");
    QTest::newRow("Copy to clipboard") << "File"
                                       << "mnuBuffer"
                                       << "&Copy to clipboard" << QKeySequence("Ctrl+C");
    QTest::newRow("separator") << "File"
                               << "Sep"
                               << "" << QKeySequence();
    QTest::newRow("Exit") << "File"
                          << "mnuExit"
                          << "E&xit" << QKeySequence("Ctrl+F4");
    QTest::newRow("Background") << "Color"
                                << "mnuFon"
                                << "&Background" << QKeySequence("F1");
    QTest::newRow("Text") << "Color"
                          << "mnuText"
                          << "&Text" << QKeySequence("F2");
    QTest::newRow("Link") << "Color"
                          << "mnuLink"
                          << "&Link" << QKeySequence("F3");
    QTest::newRow("Visited link") << "Color"
                                  << "mnuVlink"
                                  << "&Visited link" << QKeySequence("F4");
}

void TestTintwellWizard::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, key);
    Wizard wizard;
    QMenu *owner = wizard.form->findChild<QMenu *>(menu == "File" ? "mnuFile" : "mnuColor");
    // Each menu and item has an access key.
    QCOMPARE(owner->title(), "&" + menu);
    QAction *action = wizard.item(qPrintable(item));
    QVERIFY(action);
    QVERIFY(owner->actions().contains(action));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), key);
    QCOMPARE(action->isSeparator(), item == "Sep");
    // The order of the design.
    static const QStringList order
        = { "mnuSave", "mnuBuffer", "Sep", "mnuExit", "mnuFon", "mnuText", "mnuLink", "mnuVlink" };
    QCOMPARE(owner->actions().indexOf(action), order.indexOf(item) % 4);
}

void TestTintwellWizard::copy_right_after_opening()
{
    Wizard wizard;
    wizard.item("mnuBuffer")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), start_page);

    child<QLineEdit>(*wizard.form, "Text1")->setText("<b>Tom & Jerry</b>");
    wizard.item("mnuBuffer")->trigger();
    QVERIFY(
        QGuiApplication::clipboard()->text().contains("\r\n<title><b>Tom & Jerry</b></title>\r\n"));
}

void TestTintwellWizard::choosing_colours_data()
{
    QTest::addColumn<QString>("how"); // an item, or a label to click
    QTest::addColumn<QString>("attribute");
    QTest::newRow("Background") << "mnuFon"
                                << "bgcolor";
    QTest::newRow("Text") << "mnuText"
                          << "text";
    QTest::newRow("Link") << "mnuLink"
                          << "link";
    QTest::newRow("Visited link") << "mnuVlink"
                                  << "vlink";
    QTest::newRow("a click on the panel") << "Label1"
                                          << "bgcolor";
    QTest::newRow("a click on the text") << "Label2"
                                         << "text";
    QTest::newRow("a click on the link") << "Label3"
                                         << "link";
    QTest::newRow("a click on the visited link") << "Label4"
                                                 << "vlink";
}

void TestTintwellWizard::choosing_colours()
{
    QFETCH(QString, how);
    QFETCH(QString, attribute);
    Wizard wizard;
    Form2 &w = *wizard.form;
    auto choose = [&] {
        if (QAction *action = wizard.item(qPrintable(how)))
            action->trigger();
        else
            QTest::mouseClick(w.findChild<QLabel *>(how), Qt::LeftButton, {}, QPoint(3, 3));
    };
    auto code = [&] {
        QString page = wizard.page();
        int at = page.indexOf(" " + attribute + "=#");
        if (at < 0)
            at = page.indexOf("<body " + attribute + "=#") + 5;
        return page.mid(at + attribute.size() + 2, 7);
    };

    // The dialog opens at the colour it edits, and a cancel leaves the colour as it was.
    const QString start = code();
    wizard.dialogs.cancel();
    choose();
    QCOMPARE(code(), start);
    wizard.dialogs.accept_color(0x0080FF);
    choose();
    QCOMPARE(code(), QString("#FF8000"));
    wizard.dialogs.cancel();
    choose();
    QCOMPARE(code(), QString("#FF8000"));

    QCOMPARE(wizard.dialogs.shown.size(), 3);
    for (const auto &shown : wizard.dialogs.shown) {
        QCOMPARE(shown.kind, common::testing::ScriptedDialogs::Kind::Color);
        QCOMPARE(shown.request.owner, static_cast<QWidget *>(&w));
        QCOMPARE(shown.request.flags, 2);
    }
    QCOMPARE(
        QColor(start).rgb() & 0xFFFFFF, as_qcolor(wizard.dialogs.shown[0].color).rgb() & 0xFFFFFF);
    QCOMPARE(wizard.dialogs.shown[2].color, 0x0080FF);
    // The other three colours are as they started.
    QCOMPARE(wizard.page().count("#FF8000"), 1);
    QCOMPARE(wizard.dialogs.unexpected, 0);
}

void TestTintwellWizard::contrast()
{
    Wizard wizard;
    Form2 &w = *wizard.form;
    auto row = [&w](const char *ratio, const char *grade) {
        return child<QLabel>(w, ratio)->text() + " " + child<QLabel>(w, grade)->text();
    };
    // The start colours on black, and the browser's red for the active link.
    QCOMPARE(row("lblTextRatio", "lblTextGrade"), QString("19.56:1 AAA"));
    QCOMPARE(row("lblLinkRatio", "lblLinkGrade"), QString("16.53:1 AAA"));
    QCOMPARE(row("lblVlinkRatio", "lblVlinkGrade"), QString("8.54:1 AAA"));
    QCOMPARE(row("lblAlinkRatio", "lblAlinkGrade"), QString("5.25:1 AA"));

    // Live: a new background changes every row, a text colour its own.
    wizard.dialogs.accept_color(0xFFFFFF);
    wizard.item("mnuFon")->trigger();
    QCOMPARE(row("lblTextRatio", "lblTextGrade"), QString("1.07:1 fails"));
    QCOMPARE(row("lblAlinkRatio", "lblAlinkGrade"), QString("4:1 AA large text only"));
    // Each row is a stop of the keyboard, heard with its figure and grade.
    QCOMPARE(child<QLabel>(w, "lblTextRatio")->accessibleName(),
        QString("Text contrast: 1.07:1, fails"));
    QVERIFY(child<QLabel>(w, "lblTextRatio")->focusPolicy() & Qt::TabFocus);
    wizard.dialogs.accept_color(0x777777);
    wizard.item("mnuText")->trigger();
    QCOMPARE(row("lblTextRatio", "lblTextGrade"), QString("4.48:1 AA large text only"));
    QCOMPARE(row("lblLinkRatio", "lblLinkGrade"), QString("1.27:1 fails"));
    // A cancel changes no figure.
    wizard.dialogs.cancel();
    wizard.item("mnuLink")->trigger();
    QCOMPARE(row("lblLinkRatio", "lblLinkGrade"), QString("1.27:1 fails"));

    // The skeleton has no place for contrast.
    QVERIFY(!wizard.page().contains("alink"));
    QCOMPARE(
        child<common::Frame>(w, "fraContrast")->title(), QString("Contrast with the background"));
    QVERIFY(child<common::Frame>(w, "fraContrast")->geometry().top()
        > child<QLineEdit>(w, "Text1")->geometry().bottom());
}

void TestTintwellWizard::nearest_passing_colours()
{
    Wizard wizard;
    Form2 &w = *wizard.form;
    auto caption = [&w](const char *name) { return child<QPushButton>(w, name)->text(); };
    auto on = [&w](const char *name) { return child<QPushButton>(w, name)->isEnabled(); };
    // The start colours pass on black: nothing to offer.
    QCOMPARE(caption("cmdTextAA"), QString("AA reached"));
    QCOMPARE(caption("cmdVlinkAAA"), QString("AAA reached"));
    QVERIFY(!on("cmdTextAA") && !on("cmdTextAAA"));

    // On white, grey text fails both; yellow links fail both as well.
    wizard.dialogs.accept_color(0xFFFFFF);
    wizard.item("mnuFon")->trigger();
    wizard.dialogs.accept_color(0x777777);
    wizard.item("mnuText")->trigger();
    QCOMPARE(caption("cmdTextAA"), QString("&1 AA #767676"));
    QCOMPARE(caption("cmdTextAAA"), QString("&2 AAA #595959"));
    QVERIFY(on("cmdTextAA") && on("cmdTextAAA") && on("cmdLinkAA"));

    // One key uses a suggestion: the sample, the figures and the page take it.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE(child<QLabel>(w, "lblTextGrade")->text(), QString("AAA"));
    QCOMPARE(child<QLabel>(w, "lblTextRatio")->text(), QString("7:1"));
    QVERIFY(wizard.page().contains("text=#595959"));
    QCOMPARE(caption("cmdTextAA"), QString("AA reached"));
    // A click does as well, for the visited link, whose hue stays: still a green.
    child<QPushButton>(w, "cmdVlinkAA")->click();
    QCOMPARE(child<QLabel>(w, "lblVlinkGrade")->text(), QString("AA"));
    const QColor visited = child<QLabel>(w, "Label4")->palette().color(QPalette::WindowText);
    QVERIFY(visited.green() > 2 * std::max(visited.red(), visited.blue()));
}

void TestTintwellWizard::escape_closes()
{
    Wizard wizard;
    Form2 &w = *wizard.form;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    child<QLineEdit>(w, "Text1")->setFocus();
    QTest::keyClick(child<QLineEdit>(w, "Text1"), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(wizard.window->isVisible());
}

void TestTintwellWizard::keys_from_the_title_box_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Ctrl+C copies the page, not the selection")
        << QKeySequence("Ctrl+C") << "copied";
    QTest::newRow("Ctrl+S saves") << QKeySequence("Ctrl+S") << "save dialog";
    QTest::newRow("F1 chooses the background") << QKeySequence("F1") << "bgcolor=#FF8000";
    QTest::newRow("F2 chooses the text colour") << QKeySequence("F2") << "text=#FF8000";
    QTest::newRow("F3 chooses the link colour") << QKeySequence("F3") << "link=#FF8000";
    QTest::newRow("F4 chooses the visited-link colour") << QKeySequence("F4") << "vlink=#FF8000";
    QTest::newRow("Ctrl+F4 exits") << QKeySequence("Ctrl+F4") << "closed";
}

void TestTintwellWizard::keys_from_the_title_box()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, outcome);
    Wizard wizard;
    Form2 &w = *wizard.form;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    child<QLineEdit>(w, "Text1")->setFocus();
    QTest::keyClicks(child<QLineEdit>(w, "Text1"), "Title");
    child<QLineEdit>(w, "Text1")->selectAll();
    QGuiApplication::clipboard()->setText("before");
    wizard.dialogs.accept_color(0x0080FF);

    QTest::keySequence(child<QLineEdit>(w, "Text1"), key);

    if (outcome == "copied") {
        QCOMPARE(QGuiApplication::clipboard()->text(), wizard.page());
        QVERIFY(wizard.page().contains("<title>Title</title>"));
    } else if (outcome == "save dialog") {
        QCOMPARE(wizard.dialogs.shown.size(), 1);
        QCOMPARE(wizard.dialogs.shown[0].kind, common::testing::ScriptedDialogs::Kind::Save);
    } else if (outcome == "closed") {
        QVERIFY(!w.isVisible());
        QVERIFY(wizard.window->isVisible());
    } else {
        QVERIFY2(
            wizard.page().contains(" " + outcome) || wizard.page().contains("<body " + outcome),
            qPrintable(wizard.page()));
    }
    // The title box kept what was typed.
    if (outcome != "closed")
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("Title"));
}

QTEST_MAIN(TestTintwellWizard)
#include "test_tintwell_wizard.moc"
