// SPDX-License-Identifier: MIT
// Every window of every tool against its control table: each row's control is there, of its
// kind, in its container and place, with its caption, tooltip, font, accessible name and label,
// and Tab walks the rows that take the focus in the table's order, Shift+Tab the same way back,
// each showing that it has the focus.
#include "glyphory/main_window.h"
#include "launcher/main_window.h"
#include "slimtag/main_window.h"
#include "snipdeck/add_dialog.h"
#include "snipdeck/main_window.h"
#include "stylarc/main_window.h"
#include "tintwell/contrast_window.h"
#include "tintwell/main_window.h"
#include "tintwell/picture_window.h"
#include "tintwell/screen_picker.h"
#include "tintwell/wizard_window.h"

#include "common/app_setup.h"
#include "common/app_startup.h"
#include "common/controls.h"
#include "common/frame.h"
#include "common/testing/clipping.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/temp_settings.h"
#include "common/testing/top_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace common::testing;

namespace {

QString caption_of(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *frame = qobject_cast<const common::Frame *>(control))
        return frame->title();
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return QStringLiteral("(a %1 shows no caption)").arg(control->metaObject()->className());
}

// The control of a row that holds `widget`: the row's own, or the one whose part it is (the
// line box of an editable list).
QString row_of(const QWidget &window, const QWidget *widget)
{
    for (; widget && widget != &window; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            return widget->objectName();
    return QStringLiteral("(none)");
}

// Tab stops at a control that takes the focus from it, but among option buttons that exclude
// each other only once: at the one chosen, or at the first where none is. The arrow keys move
// between them.
bool takes_tab(const QWidget &window, const QWidget *control)
{
    auto takes_focus = [&window](const QWidget *widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
            && widget->isVisibleTo(&window);
    };
    auto *option = qobject_cast<const QAbstractButton *>(control);
    if (!takes_focus(control) || !option || !option->autoExclusive())
        return takes_focus(control);
    QList<const QAbstractButton *> group;
    for (const QAbstractButton *other :
        option->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && takes_focus(other))
            group << other;
    for (const QAbstractButton *other : group)
        if (other->isChecked())
            return other == option;
    return group.front() == option;
}

// Where the focus goes from each control in turn, `count` steps from the first.
QStringList walk(QWidget &window, QWidget *first, int count, bool forward)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int step = 0; step < count; ++step) {
        visited << row_of(window, QApplication::focusWidget());
        QTest::keyClick(
            QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    }
    visited << row_of(window, QApplication::focusWidget());
    return visited;
}

template <typename Window>
void check_table(Window &window, std::span<const common::Control<Window>> rows)
{
    const char *context = window.metaObject()->className();
    auto text = [context](const char *source) { return common::control_text(context, source); };

    QStringList tab_stops;
    QWidget *first = nullptr;
    for (const common::Control<Window> &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QList<QWidget *> found = window.template findChildren<QWidget *>(name);
        QVERIFY2(found.size() == 1, qPrintable(name));
        QWidget *control = found.front();
        QCOMPARE(control->metaObject(), row.make.kind);
        QCOMPARE(control->parentWidget()->objectName(),
            row.is.container ? QString::fromLatin1(row.is.container) : window.objectName());
        // Twips to pixels by hand, at the scale the windows are made with here, before a window
        // shown at its starting size lays anything out anew.
        auto pixels = [](double twips) { return int(std::nearbyint(twips / 15)); };
        const QRect place(pixels(row.left), pixels(row.top), row.width ? pixels(row.width) : 1,
            row.height ? pixels(row.height) : 1);
        QVERIFY2(control->geometry() == place,
            qPrintable(QStringLiteral("%1 is at %2,%3 %4x%5")
                           .arg(name)
                           .arg(control->x())
                           .arg(control->y())
                           .arg(control->width())
                           .arg(control->height())));
        if (row.is.caption)
            QCOMPARE(caption_of(control), text(row.is.caption));
        if (row.is.tooltip)
            QCOMPARE(control->toolTip(), text(row.is.tooltip));
        if (row.is.font.family) {
            QCOMPARE(control->font().family(), QString::fromLatin1(row.is.font.family));
            QCOMPARE(control->font().pointSizeF(), row.is.font.points);
            QCOMPARE(control->font().bold(), row.is.font.bold);
        }
        if (row.is.accessible_name) {
            QCOMPARE(control->accessibleName(), text(row.is.accessible_name));
            // On Linux the toolkit reads a drop-down list by its text.
            if (!qobject_cast<QComboBox *>(control))
                QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name),
                    text(row.is.accessible_name));
        }
        if (row.is.label) {
            auto *label = window.template findChild<QLabel *>(QString::fromLatin1(row.is.label));
            QVERIFY2(label && label->buddy() == control, qPrintable(name));
            // Without a name of its own a control is heard by its label.
            if (!row.is.accessible_name)
                QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name),
                    label->text().remove(QLatin1Char('&')));
        }
        if (takes_tab(window, control)) {
            tab_stops << name;
            if (!first)
                first = control;
        }
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Shown whole inside its container, each caption whole in its control.
    for (const common::Control<Window> &row : rows) {
        const auto *control = window.template findChild<QWidget *>(QString::fromLatin1(row.name));
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), row.name);
    }
    QCOMPARE(common::testing::clipped_captions(window).join("; "), QString());

    QVERIFY(first);
    // Round to the first again, both ways.
    QStringList forward = tab_stops;
    forward << tab_stops.front();
    QCOMPARE(walk(window, first, int(tab_stops.size()), true), forward);
    QStringList backward { tab_stops.front() };
    for (qsizetype i = tab_stops.size() - 1; i >= 0; --i)
        backward << tab_stops[i];
    QCOMPARE(walk(window, first, int(tab_stops.size()), false), backward);

    // The focus shows: each stop looks otherwise with the focus than without it.
    for (const QString &name : tab_stops) {
        auto *control = window.template findChild<QWidget *>(name);
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const QImage focused = control->grab().toImage();
        control->clearFocus();
        QTRY_VERIFY(!control->hasFocus());
        QVERIFY2(control->grab().toImage() != focused, qPrintable(name + " shows no focus"));
    }
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}

class TestWindowLayout : public QObject {
    Q_OBJECT
private slots:
    // The programs' own style, which shows the focus.
    void initTestCase() { QApplication::setStyle(new common::StartupStyle); }
    // A window deletes the windows it opened; what is left was opened on its own.
    void cleanup() { common::testing::delete_top_level_windows(); }

    void launcher_bar();
    void tintwell_windows();
    void glyphory_window();
    void snipdeck_windows();
    void slimtag_window();
    void stylarc_window();
};

void TestWindowLayout::launcher_bar()
{
    // Every tool beside the bar, so that no icon is dimmed.
    QTemporaryDir tools;
    for (const char *program :
        { "pagequill", "tintwell", "stylarc", "snipdeck", "slimtag", "glyphory" }) {
        QFile file(tools.filePath(program));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    TempSettings settings;
    launcher::Form1 bar(settings.store, tools.path(), 15);
    check_table(bar, launcher::Form1::control_table());
}

void TestWindowLayout::tintwell_windows()
{
    TempSettings settings;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    QTemporaryDir folder;
    write(folder.filePath("colors.txt"), "black=#000000\r\nwhite=#FFFFFF\r\n");
    tintwell::QtScreenSource screen;
    tintwell::Form1 window(settings.store, dialogs, messages, screen, folder.path(), 15);
    check_table(window, tintwell::Form1::control_table());
    window.hide();
    auto *wizard = new tintwell::Form2(window, dialogs, messages, 15);
    check_table(*wizard, tintwell::Form2::control_table());
    delete wizard;
    auto *picture = new tintwell::frmGetFromFile(window, dialogs, messages, 15);
    check_table(*picture, tintwell::frmGetFromFile::control_table());
    delete picture;
    auto *checker = new tintwell::frmContrast(0x777777, settings.store, dialogs, 15);
    check_table(*checker, tintwell::frmContrast::control_table());
    delete checker;
}

void TestWindowLayout::glyphory_window()
{
    TempSettings settings;
    QTemporaryDir folder, fallback;
    write(folder.filePath("chars.txt"), "less than=lt\r\nampersand=amp\r\n");
    glyphory::Form1 window(folder.path(), fallback.path(), 15, settings.store);
    check_table(window, glyphory::Form1::control_table());
}

void TestWindowLayout::snipdeck_windows()
{
    ScriptedMessages messages;
    QTemporaryDir folder;
    write(folder.filePath("codes.txt"), "bold\r\n<p>\r\nStrong text.\r\n<b></b>\r\n");
    const snipdeck::LibraryFiles files {
        QFile::encodeName(folder.filePath("mine.txt")).toStdString(),
        QFile::encodeName(folder.filePath("codes.txt")).toStdString()
    };
    snipdeck::Form1 window(messages, files, 15);
    check_table(window, snipdeck::Form1::control_table());
    window.hide();
    auto *dialog = new snipdeck::frmAdd(window, messages, files, 15, std::nullopt);
    check_table(*dialog, snipdeck::frmAdd::control_table());
    delete dialog;
}

void TestWindowLayout::slimtag_window()
{
    TempSettings settings;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    slimtag::frmMain window(settings.store, dialogs, messages, std::string(), 15);
    check_table(window, slimtag::frmMain::control_table());
}

void TestWindowLayout::stylarc_window()
{
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    stylarc::Form1 window(dialogs, messages, 15);
    check_table(window, stylarc::Form1::control_table());
}

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
