// SPDX-License-Identifier: MIT
#include "common/common_dialog.h"
#include "common/testing/scripted_dialogs.h"

#include <QTest>

using namespace common;
using common::testing::ScriptedDialogs;

class TestCommonDialog : public QObject {
    Q_OBJECT
private slots:
    void first_cancel_leaves_file_name_empty();
    void cancel_after_accept_keeps_the_path();
    void color_stays_black_after_a_first_cancel();
    void color_keeps_the_last_accepted_after_a_cancel();
    void filter_index_after_a_save();
    void preset_and_settings_reach_the_dialog();
    void name_filters_data();
    void name_filters();
    void color_value_data();
    void color_value();
};

void TestCommonDialog::first_cancel_leaves_file_name_empty()
{
    ScriptedDialogs dialogs;
    CommonDialog cdl(dialogs, nullptr);
    dialogs.cancel();
    QCOMPARE(cdl.ShowOpen(), false);
    QCOMPARE(cdl.FileName, QString());
    QCOMPARE(cdl.FilterIndex, 0);
}

void TestCommonDialog::cancel_after_accept_keeps_the_path()
{
    ScriptedDialogs dialogs;
    CommonDialog cdl(dialogs, nullptr);
    dialogs.accept("/tmp/a.html");
    dialogs.cancel();
    QCOMPARE(cdl.ShowOpen(), true);
    QCOMPARE(cdl.ShowSave(), false);
    QCOMPARE(cdl.FileName, QString("/tmp/a.html"));
}

void TestCommonDialog::color_stays_black_after_a_first_cancel()
{
    ScriptedDialogs dialogs;
    CommonDialog cdl(dialogs, nullptr);
    dialogs.cancel();
    QCOMPARE(cdl.ShowColor(), false);
    QCOMPARE(cdl.Color, 0);
}

void TestCommonDialog::color_keeps_the_last_accepted_after_a_cancel()
{
    ScriptedDialogs dialogs;
    CommonDialog cdl(dialogs, nullptr);
    cdl.Flags = 2;
    dialogs.accept_color(0xFA'E6E6);
    dialogs.cancel();
    cdl.ShowColor();
    cdl.ShowColor();
    QCOMPARE(cdl.Color, 0xFAE6E6);
    // The second showing starts from the colour accepted first, with the flags given.
    QCOMPARE(dialogs.shown[1].color, 0xFAE6E6);
    QCOMPARE(dialogs.shown[1].request.flags, 2);
}

void TestCommonDialog::filter_index_after_a_save()
{
    ScriptedDialogs dialogs;
    CommonDialog cdl(dialogs, nullptr);
    cdl.Filter = "HTML files (*.htm, *.html)|*.htm;*.html|All files (*.*)|*.*";
    dialogs.accept("/tmp/page.txt", 2);
    dialogs.cancel();
    cdl.ShowSave();
    QCOMPARE(cdl.FilterIndex, 2);
    cdl.ShowSave();
    QCOMPARE(cdl.FilterIndex, 2);
}

void TestCommonDialog::preset_and_settings_reach_the_dialog()
{
    ScriptedDialogs dialogs;
    CommonDialog cdl(dialogs, nullptr);
    cdl.Flags = 4100;
    cdl.Filter = "CSS files|*.css|All files|*.*";
    cdl.FileName = "/tmp/in.css";
    dialogs.cancel();
    cdl.ShowSave();
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Save);
    QCOMPARE(dialogs.shown[0].request.file_name, QString("/tmp/in.css"));
    QCOMPARE(dialogs.shown[0].request.flags, 4100);
    QCOMPARE(dialogs.shown[0].request.filter, cdl.Filter);
}

void TestCommonDialog::name_filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("qt");
    QTest::newRow("colour wizard") << "HTML files (*.htm, *.html)|*.htm;*.html|All files (*.*)|*.*"
                                   << QStringList { "HTML files (*.htm *.html)", "All files (*)" };
    QTest::newRow("colour from picture")
        << "Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg"
        << QStringList { "Bitmaps, JPEGs and GIFs (*.bmp *.gif *.jpg *.jpeg)" };
    QTest::newRow("compactor")
        << "HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*"
        << QStringList { "HTML files (*.htm *.html)", "CSS files (*.css)", "All files (*)" };
    QTest::newRow("style rule builder")
        << "CSS files|*.css|All files|*.*" << QStringList { "CSS files (*.css)", "All files (*)" };
    QTest::newRow("empty") << "" << QStringList {};
}

void TestCommonDialog::name_filters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, qt);
    QCOMPARE(qt_name_filters(filter), qt);
}

void TestCommonDialog::color_value_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("value");
    // Red is the low byte: a swapped order would turn orange into a blue.
    QTest::newRow("orange") << 255 << 128 << 0 << 33023;
    QTest::newRow("blue in the high byte") << 0 << 0 << 255 << 0xFF0000;
    QTest::newRow("white") << 255 << 255 << 255 << 0xFFFFFF;
}

void TestCommonDialog::color_value()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, value);
    QCOMPARE(color_value_of(red, green, blue), value);
}

QTEST_GUILESS_MAIN(TestCommonDialog)
#include "test_common_dialog.moc"
