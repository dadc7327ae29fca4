// SPDX-License-Identifier: MIT
// The batch command line in its user's language: chosen from the environment as the windows
// choose theirs, every row of the table whole, and the help in each language within its width.
#include "slimtag/batch.h"
#include "slimtag/batch_options.h"
#include "slimtag/command_texts.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <sstream>

using namespace slimtag;

namespace {

// The environment of one case, the variables it does not name unset.
void set_environment(const QString &language, const QString &lang)
{
    for (const char *variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        ::unsetenv(variable);
    if (!language.isNull())
        ::setenv("LANGUAGE", language.toUtf8().constData(), 1);
    if (!lang.isNull())
        ::setenv("LANG", lang.toUtf8().constData(), 1);
}

QString usage_error_line()
{
    std::ostringstream err;
    const int status = run_batch({ "--bogus" }, Options {}, -1, -1, err);
    if (status != 2)
        return QStringLiteral("status %1").arg(status);
    return QString::fromStdString(err.str()).section(QLatin1Char('\n'), 0, 0);
}

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

}

class TestCommandTexts : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { set_environment(QString(), QString()); }

    void language_from_environment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing set")
            << QString() << QString() << "slimtag: unknown option '--bogus'";
        QTest::newRow("LANGUAGE") << "de" << QString() << "slimtag: unbekannte Option '--bogus'";
        QTest::newRow("LANGUAGE's first known")
            << "ja:fr_CA:de" << QString() << "slimtag: option '--bogus' inconnue";
        QTest::newRow("English first in LANGUAGE")
            << "en_GB:ru" << QString() << "slimtag: unknown option '--bogus'";
        QTest::newRow("LANG with its charset") << QString() << "es_ES.UTF-8"
                                               << "slimtag: opción '--bogus' desconocida";
        QTest::newRow("LANGUAGE before LANG") << "ru"
                                              << "de_DE.UTF-8"
                                              << "slimtag: неизвестный параметр '--bogus'";
        QTest::newRow("the C locale") << QString() << "C.UTF-8"
                                      << "slimtag: unknown option '--bogus'";
        // As in gettext: the plain C locale asks for the source texts over LANGUAGE, and
        // C.UTF-8 does not.
        QTest::newRow("LANGUAGE under LANG=C") << "de"
                                               << "C"
                                               << "slimtag: unknown option '--bogus'";
        QTest::newRow("LANGUAGE under LANG=POSIX") << "fr"
                                                   << "POSIX"
                                                   << "slimtag: unknown option '--bogus'";
        QTest::newRow("LANGUAGE under C.UTF-8") << "de"
                                                << "C.UTF-8"
                                                << "slimtag: unbekannte Option '--bogus'";
    }

    void language_from_environment()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, said);
        set_environment(language, lang);
        QCOMPARE(usage_error_line(), said);
    }

    // Each translation keeps its places, and a block the translator wraps by hand stays within
    // the help's width.
    void every_row_whole()
    {
        static const QRegularExpression place(QStringLiteral("%\\d"));
        for (const CommandText &row : command_text_rows()) {
            const QString source = text(row.source);
            QStringList places;
            for (const auto &match : place.globalMatch(source))
                places << match.captured();
            places.sort();
            for (std::string_view translated : { row.de, row.fr, row.es, row.ru }) {
                const QString translation = text(translated);
                QVERIFY2(!translation.isEmpty(), qPrintable(source));
                QStringList found;
                for (const auto &match : place.globalMatch(translation))
                    found << match.captured();
                found.sort();
                QVERIFY2(found == places, qPrintable(translation));
                QCOMPARE(
                    translation.endsWith(QLatin1Char('\n')), source.endsWith(QLatin1Char('\n')));
            }
        }
    }

    void help_in_every_language_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "en", "de", "fr", "es", "ru" })
            QTest::newRow(language) << language;
    }

    void help_in_every_language()
    {
        QFETCH(QString, language);
        set_environment(language, QString());
        std::ostringstream out;
        print_help(out);
        const QString help = QString::fromStdString(out.str());
        // A translation wraps within the width (the source has a line of its own over it).
        qsizetype longest = 0;
        for (const QString &line : help.split(QLatin1Char('\n'))) {
            QVERIFY2(line.size() <= 79 || language == QLatin1String("en"), qPrintable(line));
            // The lines an option's text wraps onto, in the text column.
            if (line.startsWith(QString(33, QLatin1Char(' '))))
                longest = std::max(longest, line.size());
        }
        // Wrapped by columns: a line counted in bytes would break Cyrillic text far too early.
        QVERIFY2(longest >= 72, qPrintable(QString::number(longest)));
        for (const HelpEntry &entry : option_help)
            QVERIFY2(help.contains(QStringLiteral("  ") + text(entry.term) + QLatin1Char(' ')),
                qPrintable(text(entry.term)));
        if (language == QLatin1String("en"))
            return;
        QVERIFY(!help.contains(QStringLiteral("Options not given")));
        // A help text changed in the code without its row is left in English.
        for (std::span<const HelpEntry> entries : { std::span<const HelpEntry>(option_help),
                 std::span<const HelpEntry>(exit_status_help) })
            for (const HelpEntry &entry : entries)
                QVERIFY2(command_text(entry.text) != entry.text, qPrintable(text(entry.text)));
    }
};

QTEST_APPLESS_MAIN(TestCommandTexts)
#include "test_command_texts.moc"
