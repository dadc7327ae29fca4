// SPDX-License-Identifier: MIT
// The rules leaving the window, saved or copied, and a saved rule opened back into the form.
#include "stylarc_window_tool.h"

using namespace stylarc::testing;

class TestStylarcOutput : public QObject {
    Q_OBJECT
private slots:
    void save();
    void cancelled_save_writes_nothing();
    void failed_save_data();
    void failed_save();
    void copy();
    void open_rule_loads_the_form();
};

void TestStylarcOutput::save()
{
    // An empty text, then two rules; an existing, longer file is replaced, and the name gets no
    // extension.
    Tool tool;
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet");
    write_file(path, QByteArray(4096, 'x'));
    tool.save_to(path);
    QCOMPARE(file_bytes(path), header + "\r\n");

    tool.click("Command5");
    tool.tick("123456");
    tool.click("Command5");
    tool.save_to(path);
    QCOMPARE(file_bytes(path), header + bare_span + all_six + "\r\n");
    QVERIFY(!QFile::exists(path + ".css"));

    QCOMPARE(tool.dialogs.shown.size(), 2);
    for (const ScriptedDialogs::Shown &shown : tool.dialogs.shown) {
        QCOMPARE(shown.kind, ScriptedDialogs::Kind::Save);
        QCOMPARE(shown.request.owner, tool.window.get());
        QCOMPARE(shown.request.flags, 0);
        QCOMPARE(shown.request.filter, QString("CSS files|*.css|All files|*.*"));
    }
    QVERIFY(tool.messages.shown.isEmpty());
}

void TestStylarcOutput::cancelled_save_writes_nothing()
{
    Tool tool;
    QTemporaryDir folder;

    // Before any file was chosen.
    tool.dialogs.cancel();
    tool.click("Command1");
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);

    // After an earlier save: the dialog offers that name again, and a cancel leaves the file.
    const QString path = folder.filePath("first.css");
    tool.save_to(path);
    QCOMPARE(file_bytes(path), header + "\r\n");
    tool.click("Command5");
    tool.dialogs.cancel();
    tool.click("Command1");
    QCOMPARE(tool.dialogs.shown.size(), 3);
    QCOMPARE(tool.dialogs.shown[2].request.file_name, path);
    QCOMPARE(file_bytes(path), header + "\r\n");
    QVERIFY(tool.messages.shown.isEmpty());
    QCOMPARE(tool.dialogs.unexpected, 0);
}

void TestStylarcOutput::failed_save_data()
{
    QTest::addColumn<QString>("name"); // inside a fresh folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a missing folder") << "no such folder/sheet.css"
                                      << "No such file or directory";
    QTest::newRow("a folder in the file's place") << "taken"
                                                  << "Is a directory";
}

void TestStylarcOutput::failed_save()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Tool tool;
    tool.click("Command5");
    const QString before = tool.rules_box()->toPlainText();
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("taken"));
    const QString path = folder.filePath(name);
    tool.save_to(path);

    QCOMPARE(tool.messages.shown.size(), 1);
    const common::MessageRequest &box = tool.messages.shown[0];
    QCOMPARE(box.text, "The style sheet was not saved.\n" + path + ": " + reason);
    QCOMPARE(box.title, QString("Stylarc"));
    QCOMPARE(box.icon, MessageIcon::Warning);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QCOMPARE(box.owner, tool.window.get());
    QCOMPARE(tool.rules_box()->toPlainText(), before);

    // A later save to a good place still goes through.
    const QString good = folder.filePath("good.css");
    tool.save_to(good);
    QCOMPARE(file_bytes(good), header + bare_span + "\r\n");
    QCOMPARE(tool.messages.shown.size(), 1);
}

void TestStylarcOutput::copy()
{
    Tool tool;
    tool.tick("36");
    tool.click("Command5");
    tool.click("Command3");
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(),
        QByteArray("span\r\n{\r\ncolor: #FFCCCC;\r\ntext-align: justify;\r\n}\r\n\r\n"));

    // The box as the user left it, emptied too.
    tool.rules_box()->clear();
    tool.click("Command3");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestStylarcOutput::open_rule_loads_the_form()
{
    Tool tool;
    tool.window->show();
    const QString rules = "p\n{\ncolor: red;\n}\n\n"
                          "div.card > p {\n  FONT-SIZE: 1.5em; zoom: 2;\n  margin: 0 auto;\n"
                          "  border-radius: 8px; text-align: center\n}\n";
    tool.rules_box()->setPlainText(rules);
    // Starting values the rule does not name: ticked boxes are cleared, values kept.
    tool.tick("4");
    QTest::mouseClick(tool.get<QCheckBox>("chkPadding"), Qt::LeftButton);
    QTextCursor caret(tool.rules_box()->document());
    caret.setPosition(int(rules.indexOf("zoom")));
    tool.rules_box()->setTextCursor(caret);
    tool.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tool.window.get()));
    // Alt+O from the rules box, where the caret is.
    tool.rules_box()->setFocus();
    QTest::keyClick(tool.rules_box(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(tool.list("Combo1")->currentText(), QString("div.card > p"));
    QStringList ticked;
    for (QCheckBox *box : tool.window->findChildren<QCheckBox *>())
        if (box->isChecked())
            ticked << box->objectName();
    ticked.sort();
    QCOMPARE(ticked, (QStringList { "Check2", "Check6", "chkBorderRadius", "chkMargin" }));
    QCOMPARE(tool.box("Text1")->text(), QString("1.5"));
    QCOMPARE(tool.list("Combo3")->currentText(), QString("em"));
    QCOMPARE(tool.list("Combo5")->currentText(), QString("center"));
    QCOMPARE(tool.box("txtMargin")->text(), QString("0 auto"));
    QCOMPARE(tool.list("cboMarginUnit")->currentText(), QString());
    QCOMPARE(tool.box("txtBorderRadius")->text(), QString("8"));
    QCOMPARE(tool.list("cboBorderRadiusUnit")->currentText(), QString("px"));
    QCOMPARE(tool.box("Text3")->text(), QString("white"));
    // The rules text stays as it was, what the form does not know included; Add style then
    // writes the rule the form now holds.
    QCOMPARE(tool.rules_box()->toPlainText(), rules);
    tool.click("Command5");
    QVERIFY(
        tool.rules().endsWith("div.card > p\r\n{\r\nfont-size: 1.5em;\r\ntext-align: center;\r\n"
                              "margin: 0 auto;\r\nborder-radius: 8px;\r\n}\r\n\r\n"));

    // No rule at all: said so, the form left as it is.
    tool.rules_box()->setPlainText("/* nothing yet */");
    tool.messages.answer(common::MessageAnswer::Ok);
    tool.click("cmdOpenRule");
    QCOMPARE(tool.messages.shown.size(), 1);
    QCOMPARE(tool.messages.shown[0].text, QString("The rules text holds no rule to open."));
    QCOMPARE(tool.list("Combo1")->currentText(), QString("div.card > p"));
}

QTEST_MAIN(TestStylarcOutput)
#include "test_stylarc_output.moc"
