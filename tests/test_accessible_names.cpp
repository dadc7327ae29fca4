// SPDX-License-Identifier: MIT
// Every window of every tool, read as a screen reader reads it: each control that takes input
// (a box, a list, a slider, a button, a check box, an option) must have a name, or a screen
// reader announces only its kind ("edit text", "slider"); each window is a frame or a
// dialog, by which a screen reader announces it; and what a window shows and tells spells
// "color" as the tools' captions do.
#include "glyphory/main_window.h"
#include "launcher/main_window.h"
#include "slimtag/main_window.h"
#include "snipdeck/main_window.h"
#include "stylarc/main_window.h"
#include "tintwell/main_window.h"
#include "tintwell/screen_picker.h"

#include "common/testing/scripted_dialogs.h"
#include "common/testing/temp_settings.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace common::testing;

namespace {

bool takes_input(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// The input controls without a name under an accessible object, as "role objectName" lines.
void collect_unnamed(QAccessibleInterface *node, const QString &window, QStringList &unnamed)
{
    if (!node || node->state().invisible)
        return;
    QObject *object = node->object();
    // The scroll bars a text box or a list brings along belong to it, which has the name.
    bool own_scroll_bar = node->role() == QAccessible::ScrollBar && object && object->parent()
        && object->parent()->objectName().startsWith(QLatin1String("qt_scrollarea"));
    if (takes_input(node->role()) && !own_scroll_bar
        && node->text(QAccessible::Name).trimmed().isEmpty()) {
        unnamed << QStringLiteral("%1: %2 \"%3\"")
                       .arg(window, QString::number(int(node->role()), 16),
                           object ? object->objectName() : QStringLiteral("(no object)"));
    }
    for (int i = 0; i < node->childCount(); ++i)
        collect_unnamed(node->child(i), window, unnamed);
}

// The windows that are dialogs: the rest are frames.
bool is_dialog(const QWidget *window)
{
    return window->objectName() == QLatin1String("frmAdd")
        || window->objectName() == QLatin1String("frmFields");
}

QStringList untold_in_visible_windows()
{
    QStringList untold;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(window);
        const QAccessible::Role kind
            = is_dialog(window) ? QAccessible::Dialog : QAccessible::Window;
        if (node->role() != kind)
            untold << QStringLiteral("%1: the window is told as role %2")
                          .arg(window->windowTitle(), QString::number(int(node->role()), 16));
        collect_unnamed(node, window->windowTitle(), untold);
        QList<QWidget *> controls = window->findChildren<QWidget *>();
        controls << window;
        QStringList said;
        for (const QWidget *control : controls) {
            said << control->accessibleName() << control->accessibleDescription()
                 << control->toolTip() << control->windowTitle();
            if (auto *button = qobject_cast<const QAbstractButton *>(control))
                said << button->text();
            if (auto *label = qobject_cast<const QLabel *>(control))
                said << label->text();
        }
        for (const QString &text : said.filter(QStringLiteral("colour"), Qt::CaseInsensitive))
            untold << QStringLiteral("%1: \"%2\" says colour").arg(window->windowTitle(), text);
    }
    return untold;
}

#define expect_all_told()                                                                          \
    do {                                                                                           \
        const QStringList untold = untold_in_visible_windows();                                    \
        QVERIFY2(untold.isEmpty(), qPrintable(untold.join(QStringLiteral("; "))));                 \
    } while (false)

// Clicks the first visible button of the window whose text starts with `text`.
bool press(QWidget &window, const QString &text)
{
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')).startsWith(text)) {
            button->click();
            return true;
        }
    }
    return false;
}

// What voice control and switch access do to a check box or an option: its accessible toggle
// action, which changes the state and clicks nothing.
void toggle_by_action(QWidget &window, const char *name)
{
    auto *button = window.findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QAccessibleActionInterface *actions
        = QAccessible::queryAccessibleInterface(button)->actionInterface();
    QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::toggleAction()),
        name);
    const bool before = button->isChecked();
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY2(button->isChecked() != before, name);
}

template <typename Control> Control *control(QWidget &window, const char *name)
{
    auto *found = window.findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void init() { QCOMPARE(QApplication::topLevelWidgets().size(), 0); }
    // A window deletes the windows it opened; what is left was opened on its own.
    void cleanup()
    {
        QList<QPointer<QWidget>> left;
        for (QWidget *window : QApplication::topLevelWidgets())
            left << window;
        for (const QPointer<QWidget> &window : left)
            delete window.data();
    }

    void launcher_bar();
    void tintwell_windows();
    void glyphory_window();
    void snipdeck_windows();
    void slimtag_window();
    void stylarc_window();
    void toggles_act_on_the_window();
};

void TestAccessibleNames::launcher_bar()
{
    TempSettings settings;
    auto bar
        = std::make_unique<launcher::Form1>(settings.store, QApplication::applicationDirPath(), 15);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
    expect_all_told();
}

void TestAccessibleNames::tintwell_windows()
{
    TempSettings settings;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    QTemporaryDir folder;
    write(folder.filePath("colors.txt"), "black=#000000\r\nwhite=#FFFFFF\r\n");
    tintwell::QtScreenSource screen;
    auto window = std::make_unique<tintwell::Form1>(
        settings.store, dialogs, messages, screen, folder.path(), 15);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    expect_all_told();
    QVERIFY(press(*window, QStringLiteral("Wizard")));
    expect_all_told();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != window.get())
            top->close();
    window->show();
    QVERIFY(press(*window, QStringLiteral("Get color")));
    expect_all_told();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != window.get())
            top->close();
    window->show();
    QVERIFY(press(*window, QStringLiteral("Contrast")));
    expect_all_told();
}

void TestAccessibleNames::glyphory_window()
{
    TempSettings settings;
    QTemporaryDir folder, fallback;
    write(folder.filePath("chars.txt"), "less than=lt\r\nampersand=amp\r\n");
    auto window
        = std::make_unique<glyphory::Form1>(folder.path(), fallback.path(), 15, settings.store);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    expect_all_told();
}

void TestAccessibleNames::snipdeck_windows()
{
    ScriptedMessages messages;
    QTemporaryDir folder;
    write(folder.filePath("codes.txt"), "bold\r\n<p>\r\nStrong text.\r\n<b></b>\r\n");
    const snipdeck::LibraryFiles files {
        QFile::encodeName(folder.filePath("mine.txt")).toStdString(),
        QFile::encodeName(folder.filePath("codes.txt")).toStdString()
    };
    auto window = std::make_unique<snipdeck::Form1>(messages, files, 15);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    expect_all_told();
    QVERIFY(press(*window, QStringLiteral("Add a snippet")));
    expect_all_told();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != window.get())
            top->close();

    // The dialog a snippet with fields opens on Copy.
    write(folder.filePath("fields.txt"), "link\r\n<p>\r\n\r\n<a href=\"${1:#}\">${text}</a>\r\n");
    auto fields = std::make_unique<snipdeck::Form1>(messages,
        snipdeck::LibraryFiles {
            QFile::encodeName(folder.filePath("fields.txt")).toStdString(), files.starter },
        15);
    fields->show();
    QVERIFY(QTest::qWaitForWindowExposed(fields.get()));
    QVERIFY(press(*fields, QStringLiteral("Copy")));
    expect_all_told();
}

void TestAccessibleNames::slimtag_window()
{
    TempSettings settings;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    auto window
        = std::make_unique<slimtag::frmMain>(settings.store, dialogs, messages, std::string(), 15);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    expect_all_told();
}

void TestAccessibleNames::stylarc_window()
{
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    auto window = std::make_unique<stylarc::Form1>(dialogs, messages, 15);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    expect_all_told();
}

// Each check box and option acts on its state, not on a click: toggled through its accessible
// action, the window follows as it does for a click.
void TestAccessibleNames::toggles_act_on_the_window()
{
    TempSettings settings;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    QTemporaryDir folder, fallback;
    write(folder.filePath("chars.txt"), "less than=lt\r\nampersand=amp\r\n");
    write(folder.filePath("colors.txt"), "black=#000000\r\nwhite=#FFFFFF\r\n");

    glyphory::Form1 glyphs(folder.path(), fallback.path(), 15, settings.store);
    auto *code = control<QLineEdit>(glyphs, "Text1");
    toggle_by_action(glyphs, "optDecimal");
    QCOMPARE(code->text(), QStringLiteral("&#60;"));
    toggle_by_action(glyphs, "optHex");
    QCOMPARE(code->text(), QStringLiteral("&#x3C;"));
    auto *entities = control<QListView>(glyphs, "List1");
    QCOMPARE(entities->model()->rowCount(), 2);
    toggle_by_action(glyphs, "chkAllNames");
    QVERIFY(entities->model()->rowCount() > 2000);
    toggle_by_action(glyphs, "chkAllNames");
    QCOMPARE(entities->model()->rowCount(), 2);

    tintwell::QtScreenSource screen;
    tintwell::Form1 colors(settings.store, dialogs, messages, screen, folder.path(), 15);
    auto *simple = control<QAbstractButton>(colors, "optSimple");
    toggle_by_action(colors, "Check1");
    QVERIFY(!simple->isEnabled());
    toggle_by_action(colors, "Check1");
    QVERIFY(simple->isEnabled());
    // A newly chosen replacement runs on the code again: the field is emptied first.
    QSignalSpy field(control<QLineEdit>(colors, "Text1"), &QLineEdit::textChanged);
    toggle_by_action(colors, "optAdvanced");
    QVERIFY(!field.isEmpty());
    QCOMPARE(field.front().front().toString(), QString());

    slimtag::frmMain slim(settings.store, dialogs, messages, std::string(), 15);
    auto *browse = control<QWidget>(slim, "cmdBrowse");
    toggle_by_action(slim, "optTheSame");
    QVERIFY(!browse->isEnabled());
    toggle_by_action(slim, "optNew");
    QVERIFY(browse->isEnabled());

    // A row selected through its accessible action, as a screen reader or switch access
    // selects one, shows its snippet as a click does.
    write(folder.filePath("codes.txt"),
        "bold\r\n<p>\r\nStrong text.\r\n<b></b>\r\n%\r\nrule\r\n<body>\r\nA line.\r\n<hr>\r\n");
    const std::string codes = QFile::encodeName(folder.filePath("codes.txt")).toStdString();
    snipdeck::Form1 snippets(messages, snipdeck::LibraryFiles { codes, codes }, 15);
    snippets.show();
    QVERIFY(QTest::qWaitForWindowExposed(&snippets));
    QAccessibleInterface *rows
        = QAccessible::queryAccessibleInterface(control<QListView>(snippets, "List1"));
    auto *code_box = control<QPlainTextEdit>(snippets, "Text2");
    for (int row : { 1, 0 }) {
        QAccessibleInterface *cell = rows->tableInterface()->cellAt(row, 0);
        QVERIFY(cell && cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(
            code_box->toPlainText().trimmed(), row == 1 ? QString("<hr>") : QString("<b></b>"));
    }
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
