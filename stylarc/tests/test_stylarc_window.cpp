// SPDX-License-Identifier: MIT
#include "stylarc_window_tool.h"

using namespace stylarc::testing;

class TestStylarcWindow : public QObject {
    Q_OBJECT
private slots:
    void starting_state();
    void layout();
    void layout_at_another_scale();
    void font_list_is_the_installed_families();
    void add_style_data();
    void add_style();
    void add_style_keeps_the_users_edits();
    void rules_text_is_raw();
    void tip_data();
    void tip();
    void exit_ends_the_program();
};

void TestStylarcWindow::starting_state()
{
    Tool tool;
    QCOMPARE(tool.window->windowTitle(), QString("Stylarc"));
    QCOMPARE(tool.get<QLabel>("Label1")->text(), QString("Selector:"));
    QVERIFY(tool.get<QLabel>("Label1")->font().bold());

    struct ListStart {
        const char *name;
        QStringList entries;
        QString text;
    };
    const ListStart lists[] = {
        { .name = "Combo1",
            .entries = { "a", "a:link", "a:visited", "a:active", "a:hover", "b", "body", "div",
                "h1", "h2", "h3", "i", "li", "ol", "p", "pre", "span", "u", "ul" },
            .text = "span" },
        { .name = "Combo3", .entries = { "%", "mm", "pt", "px" }, .text = "pt" },
        { .name = "Combo4",
            .entries = { "blink", "line-through", "none", "overline", "underline" },
            .text = "none" },
        { .name = "Combo5",
            .entries = { "left", "center", "right", "justify" },
            .text = "justify" },
    };
    for (const ListStart &start : lists) {
        QComboBox *list = tool.list(start.name);
        QCOMPARE(entries(list), start.entries);
        QCOMPARE(list->currentText(), start.text);
        QVERIFY2(list->isEditable(), start.name);
    }
    QVERIFY(tool.list("Combo2")->isEditable());
    QCOMPARE(tool.box("Text1")->text(), QString("10"));
    QCOMPARE(tool.box("Text2")->text(), QString("#FFCCCC"));
    QCOMPARE(tool.box("Text3")->text(), QString("white"));
    QVERIFY(tool.rules_box()->document()->isEmpty());
    QCOMPARE(tool.rules_box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    for (int i = 1; i <= 6; ++i)
        QVERIFY(!tool.check(i)->isChecked());
}

void TestStylarcWindow::layout()
{
    Tool tool;
    Form1 &w = *tool.window;
    // The form, the strip of colour choosers, the browser's preview and the preview under it,
    // and the box model's strip.
    QCOMPARE(w.size(), QSize(448, 465));
    QCOMPARE(w.minimumSize(), w.size());
    QVERIFY(w.maximumSize().width() > w.width() && w.maximumSize().height() > w.height());

    // Etched rules: black, and light grey right under it.
    for (const char *name : { "Line1", "Line2", "Line3", "Line4", "Line5", "Line6" }) {
        auto *line = tool.get<QFrame>(name);
        QVERIFY(line->autoFillBackground());
        const bool dark = QByteArray(name) == "Line1" || QByteArray(name) == "Line3"
            || QByteArray(name) == "Line5";
        QCOMPARE(line->palette().color(QPalette::Window),
            dark ? QColor(Qt::black) : QColor(224, 224, 224));
        QCOMPARE(line->height(), 1);
    }
    QCOMPARE(tool.get("Line2")->y(), tool.get("Line1")->y() + 1);
    QCOMPARE(tool.get("Line4")->y(), tool.get("Line3")->y() + 1);
    QCOMPARE(tool.get("Line6")->y(), tool.get("Line5")->y() + 1);

    // At its smallest the window still shows every control whole.
    for (QWidget *control : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w.rect().contains(control->geometry()), qPrintable(control->objectName()));
    QCOMPARE(common::testing::clipped_captions(w).join("; "), QString());
}

void TestStylarcWindow::layout_at_another_scale()
{
    Tool tool(12);
    Form1 &w = *tool.window;
    QCOMPARE(w.size(), QSize(560, 581));
    QCOMPARE(tool.rules_box()->geometry(), QRect(300, 10, 251, 231));
    QCOMPARE(tool.list("Combo2")->geometry(), QRect(120, 40, 171, 26));
    QCOMPARE(tool.check(6)->geometry(), QRect(10, 215, 131, 21));
    QCOMPARE(common::testing::clipped_captions(w).join("; "), QString());
    QCOMPARE(tool.get("Command2")->geometry(), QRect(460, 260, 91, 31));
    QCOMPARE(tool.preview()->geometry(), QRect(300, 308, 251, 99));
    QCOMPARE(tool.get("cmdBrowserPreview")->geometry(), QRect(150, 378, 141, 29));
    // The etched rules stay two adjacent lines.
    QCOMPARE(tool.get("Line1")->geometry(), QRect(0, 250, 550, 1));
    QCOMPARE(tool.get("Line2")->geometry(), QRect(0, 251, 550, 1));
    QCOMPARE(tool.get("Line4")->geometry(), QRect(0, 301, 550, 1));
    QCOMPARE(tool.get("Line5")->geometry(), QRect(0, 415, 550, 1));

    // Resizing moves nothing.
    w.resize(800, 700);
    QCOMPARE(w.size(), QSize(800, 700));
    QCOMPARE(tool.get("Command2")->geometry(), QRect(460, 260, 91, 31));
}

void TestStylarcWindow::font_list_is_the_installed_families()
{
    QProcess fc_list;
    fc_list.start("fc-list", { ":", "family" });
    if (!fc_list.waitForFinished(10000) || fc_list.exitCode() != 0)
        QSKIP("fc-list is not there to compare with");
    // A font with several family names gives them on one line, joined by commas.
    QSet<QString> installed;
    for (const QString &line : QString::fromUtf8(fc_list.readAllStandardOutput()).split('\n'))
        for (const QString &family : line.split(',', Qt::SkipEmptyParts))
            installed << family;
    QVERIFY2(!installed.isEmpty(), "no fonts installed: the test shows nothing");

    Tool tool;
    const QComboBox *list = tool.list("Combo2");
    const QStringList shown = entries(list);
    const QStringList families { "Helvetica,Arial,SANS-SERIF", "SERIF", "Courier,MONOSPACED" };
    QSet<QString> expected = installed;
    for (const QString &family : families)
        expected << family;
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()), expected);
    QCOMPARE(shown.size(), expected.size());
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(shown[i - 1].compare(shown[i], Qt::CaseInsensitive) <= 0,
            qPrintable(shown[i - 1] + " before " + shown[i]));
    // The toolkit's stand-ins are no installed font.
    for (const char *stand_in : { "Sans Serif", "Serif", "Monospace" })
        QCOMPARE(shown.contains(stand_in), installed.contains(stand_in));

    // The starting text, in lower case, is no entry.
    QCOMPARE(list->currentText(), QString("Helvetica,Arial,sans-serif"));
    QCOMPARE(list->findText(list->currentText()), -1);
}

void TestStylarcWindow::add_style_data()
{
    QTest::addColumn<AddStyleRow>("row");
    const AddStyleRow rows[] = {
        { .name = "all six with the starting values", .ticked = "123456", .expected = all_six },
        { .name = "none ticked", .ticked = "", .expected = bare_span },
        { .name = "ticked out of order",
            .ticked = "631",
            .expected = "span\r\n{\r\nfont-family: Helvetica,Arial,sans-serif;\r\n"
                        "color: #FFCCCC;\r\ntext-align: justify;\r\n}\r\n\r\n" },
        { .name = "an empty size",
            .ticked = "2",
            .size = "",
            .expected = "span\r\n{\r\nfont-size: pt;\r\n}\r\n\r\n" },
        { .name = "a font name with spaces, typed",
            .ticked = "1",
            .family = "Times New Roman",
            .expected = "span\r\n{\r\nfont-family: Times New Roman;\r\n}\r\n\r\n" },
        { .name = "a no-break space kept",
            .ticked = "1",
            .family = "Times\u00a0New Roman",
            .expected = "span\r\n{\r\nfont-family: Times\xc2\xa0New Roman;\r\n}\r\n\r\n" },
        { .name = "a typed selector, untrimmed",
            .ticked = "",
            .selector = " div.note p ",
            .expected = " div.note p \r\n{\r\n}\r\n\r\n" },
        { .name = "a box ticked and cleared again", .ticked = "44", .expected = bare_span },
    };
    for (const AddStyleRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestStylarcWindow::add_style()
{
    QFETCH(AddStyleRow, row);
    Tool tool;
    if (!row.selector.isEmpty())
        tool.list("Combo1")->setEditText(row.selector);
    if (!row.family.isEmpty())
        tool.list("Combo2")->setEditText(row.family);
    tool.box("Text1")->setText(row.size);
    tool.tick(row.ticked);
    QTest::mouseClick(tool.get("Command5"), Qt::LeftButton);
    QCOMPARE(tool.rules(), row.expected);
}

void TestStylarcWindow::add_style_keeps_the_users_edits()
{
    Tool tool;
    QPlainTextEdit *box = tool.rules_box();
    tool.click("Command5");
    // The user types at the end of the box, Shift+Return ending a line as Return does, then
    // chooses entries from two lists.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "/* mine */");
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(box, "/* too */");
    QTest::keyClick(box, Qt::Key_Return);
    tool.list("Combo1")->setCurrentIndex(tool.list("Combo1")->findText("a:hover"));
    tool.list("Combo4")->setCurrentIndex(tool.list("Combo4")->findText("underline"));
    tool.tick("5");
    tool.click("Command5");
    QCOMPARE(tool.rules(),
        bare_span
            + "/* mine */\r\n/* too */\r\na:hover\r\n{\r\ntext-decoration: "
              "underline;\r\n}\r\n\r\n");

    // A last line left without its line end: the next rule starts on a line of its own.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "p { }");
    tool.click("Command5");
    QVERIFY2(tool.rules().endsWith("\r\np { }\r\na:hover\r\n{\r\ntext-decoration: underline;"
                                   "\r\n}\r\n\r\n"),
        tool.rules().constData());
    // In the box, too: the selector is no part of the user's line.
    QCOMPARE(box->document()->findBlockByNumber(box->document()->blockCount() - 7).text(),
        QString("p { }"));
}

void TestStylarcWindow::rules_text_is_raw()
{
    // What the user typed comes back as typed: no-break spaces and other spaces beyond ASCII
    // stay, only the box's own paragraph breaks become CR LF.
    Tool tool;
    const QString typed = QString::fromUtf8("p\u00a0{\u2003color:\u202fred }\u2028x");
    tool.rules_box()->setPlainText(typed + "\n/* end */");
    tool.click("Command3");
    const QByteArray expected = typed.toUtf8() + "\r\n/* end */";
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), expected);
    QTemporaryDir folder;
    tool.save_to(folder.filePath("raw.css"));
    QCOMPARE(file_bytes(folder.filePath("raw.css")), header + expected + "\r\n");
}

void TestStylarcWindow::tip_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("Yes copies the link line") << MessageAnswer::Yes << link_line;
    QTest::newRow("No leaves the clipboard") << MessageAnswer::No << "as it was";
}

void TestStylarcWindow::tip()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, clipboard);
    Tool tool;
    QGuiApplication::clipboard()->setText("as it was");
    tool.messages.answer(answer);
    tool.click("Command4");

    QCOMPARE(tool.messages.shown.size(), 1);
    const common::MessageRequest &box = tool.messages.shown[0];
    QCOMPARE(box.title, QString("Stylarc: Tip"));
    QCOMPARE(box.text,
        "To apply CSS to a document, enter beetween <head> and </head> the following code:\r\n"
            + link_line + "\r\n\r\nDo you want to copy this code to clipboard now?");
    QCOMPARE(box.buttons, MessageButtons::YesNo);
    QCOMPARE(box.icon, MessageIcon::None);
    QCOMPARE(box.owner, tool.window.get());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestStylarcWindow::exit_ends_the_program()
{
    Tool tool;
    tool.window->show();
    tool.click("Command5");
    QSignalSpy ended(tool.window.get(), &Form1::ended);
    tool.click("Command2");
    QCOMPARE(ended.count(), 1);
    // No question, whatever the rules text holds.
    QVERIFY(tool.messages.shown.isEmpty());
    QVERIFY(tool.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestStylarcWindow)
#include "test_stylarc_window.moc"
