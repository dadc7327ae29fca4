// SPDX-License-Identifier: MIT
#include "tintwell/contrast_window.h"

#include "tintwell_tool.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tintwell;
using namespace tintwell::testing;

namespace {

struct Checker {
    explicit Checker(int text = 0x777777)
    {
        window = std::make_unique<frmContrast>(text, settings.store, dialogs, 15.0);
        window->show();
    }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(*window, name); }
    QPushButton *button(const char *name) const { return child<QPushButton>(*window, name); }
    QString label(const char *name) const { return child<QLabel>(*window, name)->text(); }

    common::testing::TempSettings settings;
    common::testing::ScriptedDialogs dialogs;
    std::unique_ptr<frmContrast> window;
};

struct Row {
    const char *name;
    const char *text, *background;
    const char *ratio, *grade;
    const char *aa, *aaa; // the buttons' captions
    bool aa_on, aaa_on;
};

}

Q_DECLARE_METATYPE(Row)

class TestTintwellContrast : public QObject {
    Q_OBJECT
private slots:
    void checks_two_colours_data();
    void checks_two_colours();
    void a_suggestion_by_key_becomes_the_colour();
    void background_remembered_and_chosen_in_the_dialog();
};

void TestTintwellContrast::checks_two_colours_data()
{
    QTest::addColumn<Row>("row");
    const Row rows[] = {
        { .name = "grey on white fails AA and AAA: both offered",
            .text = "#777777",
            .background = "#FFFFFF",
            .ratio = "4.48:1",
            .grade = "AA large text only",
            .aa = "&Use #767676 for AA",
            .aaa = "U&se #595959 for AAA",
            .aa_on = true,
            .aaa_on = true },
        { .name = "AA reached, AAA offered",
            .text = "#767676",
            .background = "#FFFFFF",
            .ratio = "4.54:1",
            .grade = "AA",
            .aa = "AA reached",
            .aaa = "U&se #595959 for AAA",
            .aa_on = false,
            .aaa_on = true },
        { .name = "black on white needs nothing",
            .text = "#000000",
            .background = "#FFFFFF",
            .ratio = "21:1",
            .grade = "AAA",
            .aa = "AA reached",
            .aaa = "AAA reached",
            .aa_on = false,
            .aaa_on = false },
        { .name = "on a mid grey no colour reaches AAA",
            .text = "#777777",
            .background = "#777777",
            .ratio = "1:1",
            .grade = "fails",
            .aa = "&Use #060606 for AA",
            .aaa = "No color reaches AAA",
            .aa_on = true,
            .aaa_on = false },
        { .name = "a code half typed checks nothing",
            .text = "#7777",
            .background = "#FFFFFF",
            .ratio = "",
            .grade = "Type two codes such as #3366CC.",
            .aa = "&Use for AA",
            .aaa = "U&se for AAA",
            .aa_on = false,
            .aaa_on = false },
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row;
}

void TestTintwellContrast::checks_two_colours()
{
    QFETCH(Row, row);
    Checker checker;
    checker.box("txtContrastBack")->setText(row.background);
    QLineEdit *text = checker.box("txtContrastText");
    text->clear();
    QTest::keyClicks(text, row.text);
    QCOMPARE(checker.label("lblContrastRatio"), QString(row.ratio));
    QCOMPARE(checker.label("lblContrastGrade"), QString(row.grade));
    // Tab reaches the figure, and a screen reader hears it change as the line's name.
    const QLabel *ratio = child<QLabel>(*checker.window, "lblContrastRatio");
    QCOMPARE(ratio->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ratio->accessibleName(),
        QString("Contrast ratio") + (*row.ratio ? QString(": ") + row.ratio : QString()) + ", "
            + row.grade);
    QCOMPARE(checker.button("cmdUseAA")->text(), QString(row.aa));
    QCOMPARE(checker.button("cmdUseAAA")->text(), QString(row.aaa));
    QCOMPARE(checker.button("cmdUseAA")->isEnabled(), row.aa_on);
    QCOMPARE(checker.button("cmdUseAAA")->isEnabled(), row.aaa_on);
}

void TestTintwellContrast::a_suggestion_by_key_becomes_the_colour()
{
    Checker checker(0x777777);
    QSignalSpy used(checker.window.get(), &frmContrast::color_used);
    checker.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(checker.window.get()));
    // The buttons' access keys work from the text box.
    QTest::keyClick(checker.box("txtContrastText"), Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(used.size(), 1);
    QCOMPARE(used.takeFirst().at(0).toInt(), 0x767676);
    QCOMPARE(checker.box("txtContrastText")->text(), QString("#767676"));
    QCOMPARE(checker.label("lblContrastGrade"), QString("AA"));
    QTest::keyClick(checker.box("txtContrastText"), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(used.size(), 1);
    QCOMPARE(used.takeFirst().at(0).toInt(), 0x595959);
    QCOMPARE(checker.label("lblContrastRatio"), QString("7:1"));
}

void TestTintwellContrast::background_remembered_and_chosen_in_the_dialog()
{
    Checker first;
    QCOMPARE(first.box("txtContrastBack")->text(), QString("#FFFFFF"));
    first.dialogs.accept_color(0x000080); // dark red, 0x00BBGGRR
    first.button("cmdContrastBack")->click();
    QCOMPARE(first.box("txtContrastBack")->text(), QString("#800000"));
    QCOMPARE(first.dialogs.shown.size(), 1);
    QCOMPARE(first.dialogs.shown.first().color, 0xFFFFFF);
    // A cancelled dialog changes nothing.
    first.dialogs.cancel();
    first.button("cmdContrastText")->click();
    QCOMPARE(first.box("txtContrastText")->text(), QString("#777777"));

    frmContrast again(0, first.settings.store, first.dialogs, 15.0);
    QCOMPARE(child<QLineEdit>(again, "txtContrastBack")->text(), QString("#800000"));
}

QTEST_MAIN(TestTintwellContrast)
#include "test_tintwell_contrast.moc"
