// SPDX-License-Identifier: MIT
// snipdeck's copies: the code as it is, its fields filled in first, and long lines copied whole.
#include "snipdeck_tool.h"

using namespace snipdeck::testing;

class TestSnipdeckCopies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void copy_gives_the_code_as_it_is();
    void copy_asks_for_the_fields_data();
    void copy_asks_for_the_fields();
    void enter_on_cancel_copies_nothing();
    void long_lines_are_shown_cut_and_copied_whole();
};

void TestSnipdeckCopies::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void TestSnipdeckCopies::copy_gives_the_code_as_it_is()
{
    // A no-break space, U+2028, a lone CR and a CR before CR LF, each in a code line.
    Tool tool("odd\r\nt\r\nc\r\na\xc2\xa0"
              "b\r\nc\xe2\x80\xa8"
              "d\r\ne\rf\r\ng\r\r\n%\r\n"
              "plain\r\nt\r\nc\r\n<tr>\r\n<td>beta</td>\r\n");
    auto *copy = tool.get<QPushButton>("Command1");
    auto *code = tool.get<QPlainTextEdit>("Text2");
    copy->click();
    QCOMPARE(
        QGuiApplication::clipboard()->text(), QString("a\u00a0b\r\nc\u2028d\r\ne\rf\r\ng\r\r\n"));
    tool.list()->setCurrentRow(1);
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("<tr>\r\n<td>beta</td>\r\n"));
    // What the box holds at that moment, edits included, and what was typed as it was typed.
    code->moveCursor(QTextCursor::End);
    QTest::keyClicks(code, "<td>more\u00a0x");
    QTest::keyClick(code, Qt::Key_Return, Qt::ShiftModifier); // a line separator
    QTest::keyClicks(code, "y");
    QTest::keyClick(code, Qt::Key_Return);
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QString("<tr>\r\n<td>beta</td>\r\n<td>more\u00a0x\u2028y\r\n"));
}

void TestSnipdeckCopies::copy_asks_for_the_fields_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QString>("typed"); // into each box in turn, Tab between them
    QTest::addColumn<int>("key"); // that ends the dialog
    QTest::addColumn<QString>("copied");
    QTest::newRow("Enter copies the filled code; a repeated field takes one value")
        << QByteArray("<a href=\"${1:#}\" title=\"${text}\">${text}</a> $$5")
        << QStringList { "#", "" } << "/home|Home" << int(Qt::Key_Return)
        << "<a href=\"/home\" title=\"Home\">Home</a> $5";
    QTest::newRow("defaults left as they are")
        << QByteArray("<p class=\"${cls:note}\">${1:Text}</p>") << QStringList { "note", "Text" }
        << "" << int(Qt::Key_Enter) << "<p class=\"note\">Text</p>";
    QTest::newRow("Escape copies nothing")
        << QByteArray("<b>${1:bold}</b>") << QStringList { "bold" } << "x" << int(Qt::Key_Escape)
        << "(before)";
}

void TestSnipdeckCopies::copy_asks_for_the_fields()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, defaults);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, copied);
    Tool tool("fields\r\nt\r\nc\r\n" + code + "\r\n");
    tool.window->show();
    QGuiApplication::clipboard()->setText("(before)");
    tool.get<QPushButton>("Command1")->click();
    // The dialog asks over the browser, a box per field with its default, the first focused.
    auto *dialog = tool.window->findChild<QDialog *>("frmFields");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("(before)"));
    QStringList shown;
    for (int i = 1; i <= int(defaults.size()); ++i) {
        auto *box = child<QLineEdit>(*dialog, qPrintable(QString("txtField%1").arg(i)));
        shown << box->text();
        // Each box is named by its field for a screen reader.
        QVERIFY(!box->accessibleName().isEmpty());
    }
    QCOMPARE(shown, defaults);
    QVERIFY(!dialog->findChild<QLineEdit *>(QString("txtField%1").arg(defaults.size() + 1)));
    QTRY_VERIFY(QApplication::focusWidget() == child<QLineEdit>(*dialog, "txtField1"));
    // Shift+Tab walks back round the dialog: from the first box to Cancel, then forward again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdCancelFill"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtField1"));
    const QStringList values = typed.isEmpty() ? QStringList() : typed.split('|');
    for (qsizetype i = 0; i < values.size(); ++i) {
        QWidget *box = QApplication::focusWidget();
        QCOMPARE(box->objectName(), QString("txtField%1").arg(i + 1));
        auto *line = qobject_cast<QLineEdit *>(box);
        line->selectAll();
        QTest::keyClicks(line, values[i]);
        QTest::keyClick(line, Qt::Key_Tab);
    }
    QPointer<QDialog> watched = dialog;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(!watched);
    // The record's code ends with its line end, as every copy of it does.
    QCOMPARE(QGuiApplication::clipboard()->text(), copied == "(before)" ? copied : copied + "\r\n");
    // The record itself is not changed by its fields.
    QCOMPARE(tool.box("Text2"), QString::fromUtf8(code) + "\n");
}

// Enter works the button that has the focus, as everywhere; only in a box it copies.
void TestSnipdeckCopies::enter_on_cancel_copies_nothing()
{
    Tool tool("fields\r\nt\r\nc\r\n<b>${1:bold}</b>\r\n");
    tool.window->show();
    QGuiApplication::clipboard()->setText("(before)");
    tool.get<QPushButton>("Command1")->click();
    auto *dialog = tool.window->findChild<QDialog *>("frmFields");
    QVERIFY(dialog);
    QTRY_VERIFY(QApplication::focusWidget() == child<QLineEdit>(*dialog, "txtField1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdCancelFill"));
    QPointer<QDialog> watched = dialog;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!watched);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("(before)"));
}

void TestSnipdeckCopies::long_lines_are_shown_cut_and_copied_whole()
{
    const QByteArray picture
        = "<img src=\"data:image/png;base64," + QByteArray(3000000, 'A') + "\">";
    Tool tool(
        "short\r\nt\r\nc\r\n<p>\r\n%\r\npicture\r\nt\r\nc\r\n<p>\r\n" + picture + "\r\n</p>\r\n");
    auto *code = tool.get<QPlainTextEdit>("Text2");
    tool.list()->setCurrentRow(1);
    const QString shown = code->toPlainText();
    QVERIFY(shown.size() < shown_line_limit + 100);
    QVERIFY(shown.startsWith("<p>\n<img src=\"data:image/png;base64,AAAA"));
    QVERIFY(shown.endsWith(
        QString(" \u2026 [%1 more characters]\n</p>\n").arg(picture.size() - shown_line_limit)));
    // Nothing typed could be lost to the cut; the copy is the whole code.
    QVERIFY(code->isReadOnly());
    tool.get<QPushButton>("Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(), "<p>\r\n" + picture + "\r\n</p>\r\n");
    // The next code is shown whole and can be edited again.
    tool.list()->setCurrentRow(0);
    QVERIFY(!code->isReadOnly());
    QCOMPARE(tool.box("Text2"), QString("<p>\n"));

    // A code of many lines is cut once it is long enough.
    QByteArray lines;
    for (int i = 0; i < 200000; ++i)
        lines += "<li>" + QByteArray::number(i) + "</li>\r\n";
    Tool many("many\r\nt\r\nc\r\n" + lines);
    QVERIFY(many.box("Text2").size() <= shown_text_limit + 100);
    many.get<QPushButton>("Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(), lines);

    // A name of megabytes (a file whose first line is a picture) is listed cut, and Find still
    // searches all of it.
    const QByteArray long_name = QByteArray(2000000, 'a') + "needle";
    Tool named("short\r\nt\r\nc\r\n<p>\r\n%\r\n" + long_name + "\r\nt\r\nc\r\n<b>\r\n");
    QCOMPARE(named.list()->text(1), QString(1000, 'a') + QChar(0x2026));
    named.get<QLineEdit>("txtFind")->setText("needle");
    named.get<QPushButton>("cmdFind")->click();
    QCOMPARE(named.list()->currentRow(), 1);
}

QTEST_MAIN(TestSnipdeckCopies)
#include "test_snipdeck_copies.moc"
