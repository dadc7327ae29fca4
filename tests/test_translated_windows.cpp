// SPDX-License-Identifier: MIT
// Every window of the suite in every language it ships: each caption fits its control with the
// control's own font (the layouts are fixed; a translation that does not fit is worded shorter),
// and in the pseudo-language, whose every letter is accented, no text a person reads is left in
// the source language; the same for texts a window shows once it is used (a search's answer, a
// verdict, a message box).
#include "glyphory/main_window.h"
#include "launcher/main_window.h"
#include "slimtag/main_window.h"
#include "snipdeck/add_dialog.h"
#include "snipdeck/fields_dialog.h"
#include "snipdeck/main_window.h"
#include "stylarc/main_window.h"
#include "tintwell/contrast_window.h"
#include "tintwell/main_window.h"
#include "tintwell/picture_window.h"
#include "tintwell/screen_picker.h"
#include "tintwell/wizard_window.h"

#include "common/frame.h"
#include "common/testing/clipping.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/temp_settings.h"
#include "common/testing/top_windows.h"
#include "common/translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <functional>
#include <memory>

using namespace common::testing;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void close_every_window();

// What every window needs, once for all of them. The windows hold references to these
// back-ends, so they close before the fixtures go.
struct Fixtures {
    TempSettings settings;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    QTemporaryDir tools, data, fallback;
    tintwell::QtScreenSource screen;
    snipdeck::LibraryFiles library;

    Fixtures()
    {
        for (const char *program :
            { "pagequill", "tintwell", "stylarc", "snipdeck", "slimtag", "glyphory" }) {
            QFile file(tools.filePath(program));
            if (file.open(QIODevice::WriteOnly))
                file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
        write(data.filePath("colors.txt"), "black=#000000\r\nwhite=#FFFFFF\r\n");
        // The entities' names are data: written without a source letter, they cannot pass for a
        // text left untranslated where a window says them.
        write(data.filePath("chars.txt"), "меньше=lt\r\nамперсанд=amp\r\n");
        write(data.filePath("codes.txt"), "bold\r\n<p>\r\nStrong text.\r\n<b></b>\r\n");
        library = { QFile::encodeName(data.filePath("mine.txt")).toStdString(),
            QFile::encodeName(data.filePath("codes.txt")).toStdString() };
    }
    ~Fixtures() { close_every_window(); }
    Fixtures(const Fixtures &) = delete;
    Fixtures &operator=(const Fixtures &) = delete;
};

// Each window as it first shows; a window that another one owns is made with its owner, and the
// caller deletes every top-level window afterwards.
QList<QWidget *> open_every_window(Fixtures &with)
{
    QList<QWidget *> windows;
    windows << new launcher::Form1(with.settings.store, with.tools.path(), 15);
    auto *tintwell_main = new tintwell::Form1(
        with.settings.store, with.dialogs, with.messages, with.screen, with.data.path(), 15);
    windows << tintwell_main << new tintwell::Form2(*tintwell_main, with.dialogs, with.messages, 15)
            << new tintwell::frmGetFromFile(*tintwell_main, with.dialogs, with.messages, 15);
    windows << new tintwell::frmContrast(0x777777, with.settings.store, with.dialogs, 15);
    QImage shot(8, 8, QImage::Format_RGB32);
    shot.fill(Qt::red);
    windows << new tintwell::PickOverlay(shot, QRect(0, 0, 8, 8));
    windows << new glyphory::Form1(with.data.path(), with.fallback.path(), 15, with.settings.store);
    auto *snipdeck_main = new snipdeck::Form1(with.messages, with.library, 15);
    windows << snipdeck_main
            << new snipdeck::frmAdd(*snipdeck_main, with.messages, with.library, 15)
            << new snipdeck::frmAdd(*snipdeck_main, with.messages, with.library, 15,
                   snipdeck::Edited { 0, { "bold", "<p>", "Strong text.", "<b></b>" } });
    // Fields by a number and by a name.
    windows << new snipdeck::frmFields("<a href=\"${1:url}\">${title}</a>", 15, snipdeck_main);
    windows << new slimtag::frmMain(
        with.settings.store, with.dialogs, with.messages, std::string(), 15);
    windows << new stylarc::Form1(with.dialogs, with.messages, 15);
    return windows;
}

void close_every_window() { common::testing::delete_top_level_windows(); }

QString caption_of(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        // A label that shows markup is read by its words, not its tags.
        const bool markup = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return markup ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                      : label->text();
    }
    if (auto *frame = qobject_cast<const common::Frame *>(control))
        return frame->title();
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return QString();
}

// Controls whose text is the user's data or a code, not a text of the program: a colour code, a
// character and its code point, a contrast figure, what a snippet holds.
bool shows_data(const QWidget *control)
{
    static const QStringList data_controls { "Label5", "lblGlyph", "lblCodePoint", "lblCharName",
        "lblTextRatio", "lblLinkRatio", "lblVlinkRatio", "lblAlinkRatio", "lblTextGrade",
        "lblLinkGrade", "lblVlinkGrade", "lblAlinkGrade", "lblColor",
        // The fields dialog's second field, named by the snippet.
        "lblField2", "txtField2" };
    return data_controls.contains(control->objectName());
}

// "where: text" for each text a person reads in the window that still holds a letter of the
// source language: the pseudo-language accents every letter of every translated text.
QStringList untranslated_texts(const QWidget &window)
{
    static const QRegularExpression source_letter(QStringLiteral("[A-Za-z]"));
    // The grades' names are the standard's, in every language.
    static const QRegularExpression grade(QStringLiteral("\\bAAA?\\b"));
    QStringList left;
    auto check = [&left](const QString &where, const QString &text) {
        if (QString(text).remove(grade).contains(source_letter))
            left << where + QStringLiteral(": ") + text;
    };
    const QString name = window.objectName();
    check(name + QStringLiteral(" title"), window.windowTitle());
    QList<const QWidget *> controls { &window };
    for (const QWidget *control : window.findChildren<QWidget *>())
        controls << control;
    for (const QWidget *control : controls) {
        const QString where = name + QLatin1Char('/') + control->objectName();
        if (!shows_data(control))
            check(where, caption_of(control));
        check(where + QStringLiteral(" tooltip"), control->toolTip());
        if (!shows_data(control))
            check(where + QStringLiteral(" name"), control->accessibleName());
        check(where + QStringLiteral(" description"), control->accessibleDescription());
        if (auto *menu = qobject_cast<const QMenu *>(control))
            check(where + QStringLiteral(" menu"), menu->title());
    }
    for (const QAction *action : window.findChildren<QAction *>())
        if (!action->isSeparator())
            check(name + QLatin1Char('/') + action->objectName(), action->text());
    return left;
}

// "where: key (first, second)" for each access key that two controls of one window, or two
// items of one menu, share: Alt and the letter then only moves between them and presses neither.
QStringList shared_access_keys(const QWidget &window)
{
    QStringList shared;
    auto check = [&shared](const QString &where, const QList<std::pair<QString, QString>> &texts) {
        QHash<QKeySequence, QString> seen;
        for (const auto &[name, text] : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                continue;
            if (seen.contains(key))
                shared << QStringLiteral("%1: %2 (%3, %4)")
                              .arg(where, key.toString(), seen.value(key), name + '=' + text);
            else
                seen.insert(key, name + '=' + text);
        }
    };
    QList<std::pair<QString, QString>> window_keys;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const auto *label = qobject_cast<const QLabel *>(control);
        if (qobject_cast<const QAbstractButton *>(control)
            || qobject_cast<const QGroupBox *>(control) || (label && label->buddy()))
            window_keys.emplace_back(control->objectName(), caption_of(control));
        if (auto *bar = qobject_cast<const QMenuBar *>(control))
            for (const QAction *action : bar->actions())
                window_keys.emplace_back(action->objectName(), action->text());
        if (auto *menu = qobject_cast<const QMenu *>(control)) {
            QList<std::pair<QString, QString>> items;
            for (const QAction *action : menu->actions())
                if (!action->isSeparator() && action->isVisible())
                    items.emplace_back(action->objectName(), action->text());
            check(window.objectName() + QLatin1Char('/') + menu->objectName(), items);
        }
    }
    check(window.objectName(), window_keys);
    return shared;
}

// "where: name / caption" for each button whose accessible name leaves out a word it shows: a
// user who reads the caption and says it to voice control, or types it, misses the button.
QStringList names_without_captions(const QWidget &window)
{
    static const QRegularExpression access_key(QStringLiteral("&(?!&)"));
    static const QRegularExpression between_words(
        QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList wrong;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        const QString name = button->accessibleName();
        const QString shown = QString(button->text()).remove(access_key);
        if (name.isEmpty())
            continue;
        // A word within a compound counts: "Farbe" in "Textfarbe".
        for (const QString &word : shown.split(between_words, Qt::SkipEmptyParts))
            if (!name.contains(word, Qt::CaseInsensitive)) {
                wrong << QStringLiteral("%1/%2: %3 / %4")
                             .arg(window.objectName(), button->objectName(), name, shown);
                break;
            }
    }
    return wrong;
}

QString language_list() { return QStringLiteral(HANDTOOLS_LANGUAGES); }

template <typename Control> Control *control(QWidget &window, const char *name)
{
    auto *found = window.findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s", qPrintable(window.objectName()), name);
    return found;
}

void type(QWidget &window, const char *box, const char *text)
{
    auto *line = control<QLineEdit>(window, box);
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, QString::fromUtf8(text));
}

// Texts a window shows only once it is used: a search's answers, the contrast window's verdicts,
// the history's rows, an error's message box. Each opens its window, drives it and returns it.
struct LaterTexts {
    const char *name;
    std::function<QWidget *(Fixtures &)> drive;
    int messages = 0; // the message boxes it opens, so that a drive that missed them shows
};

const LaterTexts later_texts[] = {
    { "glyphory's search: no match",
        [](Fixtures &with) {
            auto *window = new glyphory::Form1(
                with.data.path(), with.fallback.path(), 15, with.settings.store);
            type(*window, "txtSearch", "qqqzz");
            return window;
        } },
    { "glyphory's search: a match counted",
        [](Fixtures &with) {
            auto *window = new glyphory::Form1(
                with.data.path(), with.fallback.path(), 15, with.settings.store);
            type(*window, "txtSearch", "amp");
            return window;
        } },
    { "glyphory's search: a character no name gives",
        [](Fixtures &with) {
            auto *window = new glyphory::Form1(
                with.data.path(), with.fallback.path(), 15, with.settings.store);
            type(*window, "txtSearch", "U+263A");
            return window;
        } },
    { "the contrast window: no codes",
        [](Fixtures &with) {
            auto *window
                = new tintwell::frmContrast(0x777777, with.settings.store, with.dialogs, 15);
            type(*window, "txtContrastText", "");
            return window;
        } },
    { "the contrast window: grades reached and not",
        [](Fixtures &with) {
            auto *window
                = new tintwell::frmContrast(0x777777, with.settings.store, with.dialogs, 15);
            // Black on mid grey passes AA, and no text colour passes AAA on it.
            type(*window, "txtContrastText", "#000000");
            type(*window, "txtContrastBack", "#777777");
            return window;
        } },
    { "tintwell's history and its failed export",
        [](Fixtures &with) {
            auto *window = new tintwell::Form1(with.settings.store, with.dialogs, with.messages,
                with.screen, with.data.path(), 15);
            QTest::mouseClick(control<QAbstractButton>(*window, "Command1"), Qt::LeftButton);
            with.dialogs.accept(with.data.filePath("no folder/history.gpl"));
            QTest::mouseClick(
                control<QAbstractButton>(*window, "cmdExportHistory"), Qt::LeftButton);
            return window;
        },
        1 },
    { "slimtag asks for the output file",
        [](Fixtures &with) {
            auto *window = new slimtag::frmMain(
                with.settings.store, with.dialogs, with.messages, std::string(), 15);
            QTest::mouseClick(control<QAbstractButton>(*window, "optNew"), Qt::LeftButton);
            with.dialogs.accept(with.data.filePath("codes.txt"));
            with.messages.answer(common::MessageAnswer::No);
            QTest::mouseClick(control<QAbstractButton>(*window, "cmdOptimize"), Qt::LeftButton);
            return window;
        },
        1 },
    { "snipdeck's search finds nothing",
        [](Fixtures &with) {
            auto *window = new snipdeck::Form1(with.messages, with.library, 15);
            type(*window, "txtFind", "qqqzz");
            QTest::mouseClick(control<QAbstractButton>(*window, "cmdFind"), Qt::LeftButton);
            return window;
        },
        1 },
};

}

class TestTranslatedWindows : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        close_every_window();
        QVERIFY(common::install_language(*qApp, QString(), QString()));
    }

    void every_caption_fits_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : language_list().split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }

    void every_caption_fits()
    {
        QFETCH(QString, language);
        QVERIFY2(common::install_language(*qApp, language, QStringLiteral(HANDTOOLS_QM_FOLDER)),
            qPrintable(language));
        Fixtures fixtures;
        QStringList clipped;
        for (QWidget *window : open_every_window(fixtures)) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (const QString &control : clipped_captions(*window))
                clipped << window->objectName() + QLatin1Char('/') + control;
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
    }

    // The source texts too: a window's access keys are all its own.
    void access_keys_unique_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("source") << QString();
        for (const QString &language : language_list().split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }

    void access_keys_unique()
    {
        QFETCH(QString, language);
        QVERIFY2(common::install_language(*qApp, language, QStringLiteral(HANDTOOLS_QM_FOLDER)),
            qPrintable(language));
        Fixtures fixtures;
        QStringList shared;
        for (QWidget *window : open_every_window(fixtures))
            shared << shared_access_keys(*window);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("\n"))));
    }

    void button_names_hold_captions_data() { access_keys_unique_data(); }

    void button_names_hold_captions()
    {
        QFETCH(QString, language);
        QVERIFY2(common::install_language(*qApp, language, QStringLiteral(HANDTOOLS_QM_FOLDER)),
            qPrintable(language));
        Fixtures fixtures;
        QStringList wrong;
        for (QWidget *window : open_every_window(fixtures))
            wrong << names_without_captions(*window);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    }

    // Also tells a text that is translated in the code but missing from the .ts files: the
    // pseudo-language is made from them.
    void every_text_translated()
    {
        QVERIFY(common::install_language(
            *qApp, QStringLiteral("pseudo"), QStringLiteral(HANDTOOLS_PSEUDO_FOLDER)));
        Fixtures fixtures;
        QStringList left;
        for (QWidget *window : open_every_window(fixtures))
            left << untranslated_texts(*window);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("\n"))));
    }

    // In each language the texts fit; in the pseudo-language none is left in the source
    // language, a message box's title and first line included (what follows names a file and
    // the system's reason).
    void texts_shown_later_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("driven");
        QStringList languages = language_list().split(QLatin1Char(','));
        languages << QStringLiteral("pseudo");
        for (const QString &language : languages)
            for (int k = 0; k < int(std::size(later_texts)); ++k)
                QTest::addRow("%s, %s", qPrintable(language), later_texts[k].name) << language << k;
    }

    void texts_shown_later()
    {
        QFETCH(QString, language);
        QFETCH(int, driven);
        const bool pseudo = language == QLatin1String("pseudo");
        QVERIFY(common::install_language(*qApp, language,
            pseudo ? QStringLiteral(HANDTOOLS_PSEUDO_FOLDER)
                   : QStringLiteral(HANDTOOLS_QM_FOLDER)));
        Fixtures fixtures;
        QWidget *window = later_texts[driven].drive(fixtures);
        QCOMPARE(fixtures.messages.shown.size(), later_texts[driven].messages);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (!pseudo) {
            const QStringList clipped = clipped_captions(*window);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
            return;
        }
        QStringList left = untranslated_texts(*window);
        static const QRegularExpression source_letter(QStringLiteral("[A-Za-z]"));
        for (const common::MessageRequest &message : fixtures.messages.shown)
            for (const QString &text : { message.title, message.text.section('\n', 0, 0) })
                if (text.contains(source_letter))
                    left << QStringLiteral("message: ") + text;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestTranslatedWindows)
#include "test_translated_windows.moc"
