// SPDX-License-Identifier: MIT
// The batch command line in its user's language: chosen from the environment as the windows
// choose theirs, every row of the table whole, and the help in each language within its width.
#include "slimtag/batch.h"
#include "slimtag/batch_options.h"
#include "slimtag/command_texts.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include <sys/mman.h>
#include <unistd.h>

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

// What a run writes on standard output (a memory file) and standard error, together.
QString run_output(const std::vector<std::string> &arguments)
{
    const int out = ::memfd_create("out", MFD_CLOEXEC);
    if (out < 0)
        qFatal("no memory file");
    std::ostringstream err;
    static_cast<void>(run_batch(arguments, Options {}, -1, out, err));
    std::string written(static_cast<std::size_t>(::lseek(out, 0, SEEK_END)), '\0');
    if (::pread(out, written.data(), written.size(), 0) != ssize_t(written.size()))
        qFatal("memory file unreadable");
    ::close(out);
    return QString::fromStdString(written + err.str());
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
    // the help's width. A counted row has each language's forms, every one with its count and
    // the places of the source's.
    void every_row_whole()
    {
        static const QRegularExpression place(QStringLiteral("%[\\dn]"));
        const auto places_of = [](const QString &form) {
            QStringList places;
            for (const auto &match : place.globalMatch(form))
                places << match.captured();
            places.sort();
            return places;
        };
        for (const CommandText &row : command_text_rows()) {
            const QString source = text(row.source);
            const bool counted = source.contains(QStringLiteral("%n"));
            const QStringList source_forms
                = counted ? source.split(QLatin1Char('|')) : QStringList { source };
            const QStringList places = places_of(source_forms.front());
            QVERIFY2(source_forms.size() == (counted ? 2 : 1), qPrintable(source));
            for (std::string_view translated : { row.de, row.fr, row.es, row.ru }) {
                const QString translation = text(translated);
                QVERIFY2(!translation.isEmpty(), qPrintable(source));
                const QStringList forms
                    = counted ? translation.split(QLatin1Char('|')) : QStringList { translation };
                QVERIFY2(
                    forms.size() == (counted && translated == row.ru ? 3 : source_forms.size()),
                    qPrintable(translation));
                for (const QString &form : forms)
                    QVERIFY2(places_of(form) == places, qPrintable(translation));
                QCOMPARE(
                    translation.endsWith(QLatin1Char('\n')), source.endsWith(QLatin1Char('\n')));
            }
        }
    }

    void plural_forms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("forms");
        QTest::newRow("Russian one: ends in 1, not in 11")
            << "ru" << QList { 1, 21, 101, 1001 } << QList { 0, 0, 0, 0 };
        QTest::newRow("Russian few: ends in 2-4, not in 12-14")
            << "ru" << QList { 2, 4, 22, 104 } << QList { 1, 1, 1, 1 };
        QTest::newRow("Russian many: the rest, the teens too")
            << "ru" << QList { 0, 5, 11, 12, 14, 20, 111, 112 } << QList { 2, 2, 2, 2, 2, 2, 2, 2 };
        QTest::newRow("French: 0 and 1 singular") << "fr" << QList { 0, 1, 2 } << QList { 0, 0, 1 };
        QTest::newRow("German: only 1 singular") << "de" << QList { 0, 1, 2 } << QList { 1, 0, 1 };
        QTest::newRow("the source text") << "" << QList { 0, 1, 2 } << QList { 1, 0, 1 };
    }

    void plural_forms()
    {
        QFETCH(QString, language);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, forms);
        for (qsizetype k = 0; k < counts.size(); ++k)
            QVERIFY2(int(plural_form(language.toStdString(), std::uint64_t(counts[k]))) == forms[k],
                qPrintable(QString::number(counts[k])));
    }

    // A run's lines, a file's and the total, in the user's language with its forms, figures
    // and decimal mark; English is left as scripts have read it.
    void run_lines_in_the_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("check");
        QTest::newRow("en") << "en"
                            << "site/a.html: 13 -> 11 bytes, saved 15.4%\n"
                               "site/b.html: 14 -> 11 bytes, saved 21.4%\n"
                               "site/logo.png: copied\n"
                               "2 files, 27 B -> 22 B, saved 18.5%, 1 other file copied\n"
                            << "site/a.html: 13 -> 11 bytes, would change\n"
                               "site/b.html: 14 -> 11 bytes, would change\n"
                               "site/c.html: 1 byte, compacted already\n"
                               "site/d.html: 4 bytes, no declared encoding and bytes beyond "
                               "ASCII; left as it is\n"
                               "4 files, 32 B -> 27 B, saved 15.6%, 1 left as it was, 2 would "
                               "change\n";
        QTest::newRow("ru")
            << "ru"
            << "site/a.html: 13 -> 11 байт, сэкономлено 15,4%\n"
               "site/b.html: 14 -> 11 байт, сэкономлено 21,4%\n"
               "site/logo.png: скопирован\n"
               "2 файла, 27 Б -> 22 Б, сэкономлено 18,5%, 1 другой файл скопирован\n"
            << "site/a.html: 13 -> 11 байт, изменится\n"
               "site/b.html: 14 -> 11 байт, изменится\n"
               "site/c.html: 1 байт, уже сжат\n"
               "site/d.html: 4 байта, кодировка не объявлена, есть байты вне "
               "ASCII; оставлено как есть\n"
               "4 файла, 32 Б -> 27 Б, сэкономлено 15,6%, 1 оставлен как есть, "
               "2 изменятся\n";
        QTest::newRow("fr")
            << "fr"
            << "site/a.html: 13 -> 11 octets, 15,4 % d'économie\n"
               "site/b.html: 14 -> 11 octets, 21,4 % d'économie\n"
               "site/logo.png: copié\n"
               "2 fichiers, 27 o -> 22 o, 18,5 % d'économie, 1 autre fichier copié\n"
            << "site/a.html: 13 -> 11 octets, changerait\n"
               "site/b.html: 14 -> 11 octets, changerait\n"
               "site/c.html: 1 octet, déjà compacté\n"
               "site/d.html: 4 octets, aucun encodage déclaré et des octets hors "
               "ASCII ; laissé tel quel\n"
               "4 fichiers, 32 o -> 27 o, 15,6 % d'économie, 1 laissé tel quel, "
               "2 changeraient\n";
    }

    void run_lines_in_the_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, copy);
        QFETCH(QString, check);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The names as a user gives them, from the folder they are in.
        const struct Back {
            QString folder = QDir::currentPath();
            ~Back() { QDir::setCurrent(folder); }
        } back;
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkdir(QStringLiteral("site")));
        for (const auto &[name, content] : { std::pair { "site/a.html", "<p>a   b</p>\n" },
                 std::pair { "site/b.html", "<p>a    b</p>\n" },
                 std::pair { "site/logo.png", "png" } })
            std::ofstream(name) << content;
        set_environment(language, QString());
        QCOMPARE(run_output({ "--safe", "-r", "-v", "-o", "out/", "site/" }), copy);
        std::filesystem::remove("site/logo.png");
        std::ofstream("site/c.html") << "x";
        std::ofstream("site/d.html") << "caf\xE9"; // no encoding declared: left as it is
        QCOMPARE(run_output({ "--safe", "--check", "-r", "-v", "site/" }), check);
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
