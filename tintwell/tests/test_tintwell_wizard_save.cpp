// SPDX-License-Identifier: MIT
// The page the wizard saves, a save cancelled or failing, and Exit and Close starting afresh.
#include "wizard_tool.h"

using namespace tintwell::testing;

class TestTintwellWizardSave : public QObject {
    Q_OBJECT
private slots:
    void save();
    void cancelled_save_writes_nothing();
    void failed_save_data();
    void failed_save();
    void exit_and_close_start_afresh_data();
    void exit_and_close_start_afresh();
};

void TestTintwellWizardSave::save()
{
    QTemporaryDir folder;
    Wizard wizard;
    Form2 &w = *wizard.form;
    child<QLineEdit>(w, "Text1")->setText("<b>Tom & Jerry</b>");
    const QString name = folder.filePath("page");
    wizard.dialogs.accept(name, 1);
    wizard.item("mnuSave")->trigger();

    QVERIFY(!QFile::exists(name));
    QByteArray saved = file_bytes(name + ".html");
    // The page and one CR LF, which the clipboard text does not have.
    QCOMPARE(saved, (wizard.page() + "\r\n").toUtf8());
    QVERIFY(saved.contains("<title><b>Tom & Jerry</b></title>"));

    const auto &request = wizard.dialogs.shown[0].request;
    QCOMPARE(request.owner, static_cast<QWidget *>(&w));
    QCOMPARE(request.flags, 2);
    QCOMPARE(
        request.filter, QString("HTML files (*.htm, *.html)|*.htm;*.html|All files (*.*)|*.*"));
    QCOMPARE(request.file_name, QString());

    // The next save offers the extended name, and "All files" saves under the name as given.
    wizard.dialogs.accept(folder.filePath("notes.txt"), 2);
    wizard.item("mnuSave")->trigger();
    QCOMPARE(wizard.dialogs.shown[1].request.file_name, name + ".html");
    QCOMPARE(file_bytes(folder.filePath("notes.txt")), saved);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    QCOMPARE(wizard.messages.shown.size(), 0);
}

void TestTintwellWizardSave::cancelled_save_writes_nothing()
{
    QTemporaryDir folder;
    Wizard wizard;
    wizard.dialogs.cancel();
    wizard.item("mnuSave")->trigger();
    QVERIFY(QDir(folder.path()).isEmpty());

    const QString name = folder.filePath("page.htm");
    wizard.dialogs.accept(name, 1);
    wizard.item("mnuSave")->trigger();
    QFile edited(name);
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write("edited since");
    edited.close();

    // The dialog object still holds the earlier name: a cancel must not write there again.
    wizard.dialogs.cancel();
    wizard.item("mnuSave")->trigger();
    QCOMPARE(file_bytes(name), QByteArray("edited since"));
    QCOMPARE(wizard.messages.shown.size(), 0);
    QCOMPARE(wizard.dialogs.unexpected, 0);
}

void TestTintwellWizardSave::failed_save_data()
{
    QTest::addColumn<QString>("place"); // under the temporary folder
    QTest::addColumn<bool>("read_only_folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist")
        << "missing/page.html" << false << "No such file or directory";
    QTest::newRow("a file in the place of a folder")
        << "file/page.html" << false << "Not a directory";
    QTest::newRow("a folder without write permission")
        << "locked/page.html" << true << "Permission denied";
}

void TestTintwellWizardSave::failed_save()
{
    QFETCH(QString, place);
    QFETCH(bool, read_only_folder);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QFile blocker(folder.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QDir(folder.path()).mkdir("locked");
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    if (read_only_folder && QFileInfo(folder.filePath("locked")).isWritable())
        QSKIP("the folder's permissions do not bind this user (root)");

    Wizard wizard;
    const QString path = folder.filePath(place);
    wizard.dialogs.accept(path, 1);
    wizard.messages.answer(common::MessageAnswer::Ok);
    wizard.item("mnuSave")->trigger();

    QVERIFY(!QFile::exists(path));
    QCOMPARE(wizard.messages.shown.size(), 1);
    const auto &box = wizard.messages.shown[0];
    QCOMPARE(box.text, "The page was not saved.\n" + path + ": " + reason);
    QCOMPARE(box.title, QString("Tintwell"));
    QCOMPARE(box.icon, common::MessageIcon::Warning);
    QCOMPARE(box.buttons, common::MessageButtons::Ok);
    QCOMPARE(box.owner, static_cast<QWidget *>(wizard.form));
    QFile::setPermissions(
        folder.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestTintwellWizardSave::exit_and_close_start_afresh_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("Exit") << true;
    QTest::newRow("the close box") << false;
}

void TestTintwellWizardSave::exit_and_close_start_afresh()
{
    QFETCH(bool, exit);
    QTemporaryDir folder;
    Wizard wizard;
    child<QSlider>(*wizard.window, "Slider3")->setValue(5);
    wizard.dialogs.accept_color(0xFFFFFF);
    wizard.item("mnuFon")->trigger();
    child<QLineEdit>(*wizard.form, "Text1")->setText("My page");
    wizard.dialogs.accept(folder.filePath("page"), 1);
    wizard.item("mnuSave")->trigger();
    QVERIFY(wizard.page() != start_page);

    if (exit)
        wizard.item("mnuExit")->trigger();
    else
        wizard.form->close();
    QVERIFY(wizard.window->isVisible());
    QVERIFY(!wizard.form->isVisible());
    // The main window kept its own state.
    QCOMPARE(wizard.text(), QString("red"));

    child<QPushButton>(*wizard.window, "Command4")->click();
    Form2 *again = top_level<Form2>();
    QVERIFY(again != wizard.form);
    QVERIFY(again->isVisible());
    QVERIFY(wizard.window->isHidden());
    QCOMPARE(QString::fromStdString(again->page()), start_page);
    // A dialog object that has not been used yet: no name carried over.
    wizard.dialogs.cancel();
    child<QAction>(*again, "mnuSave")->trigger();
    QCOMPARE(wizard.dialogs.shown.last().request.file_name, QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto tops = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(tops.begin(), tops.end(),
                 [](QWidget *top) { return qobject_cast<Form2 *>(top) != nullptr; }),
        1);
}

QTEST_MAIN(TestTintwellWizardSave)
#include "test_tintwell_wizard_save.moc"
