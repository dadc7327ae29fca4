// SPDX-License-Identifier: MIT
// The manual page against the command line: its options and exit statuses say word for word
// what --help says, both from the one table. (tests/man_pages.sh has man read every page.)
#include "slimtag/batch_options.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <span>
#include <sstream>

using namespace slimtag;

namespace {

// A line of roff as a reader sees it: no font changes, plain minus signs and backslashes.
QString plain(QString line)
{
    static const QRegularExpression fonts(R"(\\f[BIRP])");
    line.remove(fonts);
    line.replace(R"(\-)", "-").replace(R"(\&)", "").replace(R"(\(aq)", "'");
    line.replace(R"(\e)", R"(\)");
    return line;
}

// The entries of a section made of ".TP" paragraphs, as "term: text".
QStringList tagged_paragraphs(const QStringList &lines, const QString &section)
{
    QStringList entries;
    const qsizetype start = lines.indexOf(".SH " + section);
    if (start < 0)
        return { "no section " + section };
    for (qsizetype k = start + 1; k < lines.size() && !lines[k].startsWith(".SH"); ++k) {
        if (lines[k] != ".TP" || k + 1 == lines.size())
            continue;
        QString entry = plain(lines[++k]) + ":";
        while (k + 1 < lines.size() && !lines[k + 1].startsWith('.'))
            entry += " " + plain(lines[++k]);
        entries << entry;
    }
    return entries;
}

QStringList table(std::span<const HelpEntry> entries)
{
    QStringList list;
    for (const HelpEntry &entry : entries)
        list << QString::fromUtf8(entry.term.data(), entry.term.size()) + ": "
                + QString::fromUtf8(entry.text.data(), entry.text.size());
    return list;
}

}

class TestManualPage : public QObject {
    Q_OBJECT
private slots:
    void says_what_help_says();
    void help_prints_every_entry_whole();
};

void TestManualPage::says_what_help_says()
{
    QFile page(SLIMTAG_MANUAL_PAGE);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(page.readAll()).split('\n');
    QCOMPARE(tagged_paragraphs(lines, "OPTIONS"), table(option_help));
    QCOMPARE(tagged_paragraphs(lines, "EXIT STATUS"), table(exit_status_help));
}

void TestManualPage::help_prints_every_entry_whole()
{
    std::ostringstream out;
    print_help(out);
    // The help's wrapping undone: every run of spaces and line breaks as one space.
    const QString help = QString::fromStdString(out.str()).simplified();
    for (const HelpEntry &entry : option_help) {
        const QString term = QString::fromUtf8(entry.term.data(), entry.term.size());
        const QString text = QString::fromUtf8(entry.text.data(), entry.text.size());
        QVERIFY2(help.contains(term + " " + text), qPrintable(term));
    }
    for (const HelpEntry &entry : exit_status_help)
        QVERIFY(help.contains(QString::fromUtf8(entry.text.data(), entry.text.size())));
}

QTEST_APPLESS_MAIN(TestManualPage)
#include "test_manual_page.moc"
