// SPDX-License-Identifier: MIT
#include "glyphory/character_references.h"

#include <QTest>
#include <set>

using namespace glyphory;

namespace {

QString characters(char32_t first, char32_t second)
{
    QString text = QString::fromUcs4(&first, 1);
    if (second)
        text += QString::fromUcs4(&second, 1);
    return text;
}

QString as_qstring(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}

namespace {

struct MatchRow {
    QString text;
    int length; // 0: no reference, the "&" is text
    QString characters;
};

}

Q_DECLARE_METATYPE(MatchRow)

class TestCharacterReferences : public QObject {
    Q_OBJECT
private slots:
    void the_whole_list();
    void names_data();
    void names();
    void numeric_data();
    void numeric();
    void matches_data();
    void matches();
    void pages_data();
    void pages();
    void bytes_that_are_no_characters();
};

void TestCharacterReferences::the_whole_list()
{
    std::span<const NamedReference> list = named_references();
    QCOMPARE(list.size(), std::size_t(2231));
    std::size_t without_semicolon = 0;
    std::set<std::string_view> names;
    for (const NamedReference &row : list) {
        QVERIFY2(names.insert(row.name).second, row.name.data());
        if (row.name.back() != ';') {
            ++without_semicolon;
            // Each old name also stands with its ";", for the same character.
            std::string with = std::string(row.name) + ";";
            const NamedReference *twin = find_named_reference(with);
            QVERIFY2(twin && twin->first == row.first && !twin->second, with.c_str());
        }
        QVERIFY(row.first > 0 && row.first <= 0x10FFFF);
        // Every row is found by the search, so the table is in its order.
        QCOMPARE(find_named_reference(row.name), &row);
    }
    QCOMPARE(without_semicolon, std::size_t(106));
}

void TestCharacterReferences::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // empty: no such form
    QTest::newRow("and") << "and;" << QString(QChar(0x2227));
    QTest::newRow("or") << "or;" << QString(QChar(0x2228));
    QTest::newRow("lang") << "lang;" << QString(QChar(0x27E8));
    QTest::newRow("rang") << "rang;" << QString(QChar(0x27E9));
    QTest::newRow("check (HTML 5)") << "check;" << QString(QChar(0x2713));
    QTest::newRow("two characters") << "NotEqualTilde;" << QString::fromUtf8("\u2242\u0338");
    QTest::newRow("outside the BMP") << "Afr;" << QString::fromUcs4(U"\U0001D504", 1);
    QTest::newRow("longest name") << "CounterClockwiseContourIntegral;" << QString(QChar(0x2233));
    QTest::newRow("old form without ;") << "copy" << QString(QChar(0xA9));
    QTest::newRow("new name has no form without ;") << "check" << QString();
    QTest::newRow("case matters") << "Copy;" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestCharacterReferences::names()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const NamedReference *found = find_named_reference(name.toStdString());
    QCOMPARE(found ? characters(found->first, found->second) : QString(), expected);
}

void TestCharacterReferences::numeric_data()
{
    QTest::addColumn<qulonglong>("value");
    QTest::addColumn<uint>("expected");
    QTest::newRow("zero") << 0ull << 0xFFFDu;
    QTest::newRow("plain") << 0x41ull << 0x41u;
    QTest::newRow("carriage return stays") << 0x0Dull << 0x0Du;
    QTest::newRow("DEL stays") << 0x7Full << 0x7Fu;
    QTest::newRow("0x80 is the euro") << 0x80ull << 0x20ACu;
    QTest::newRow("0x81 stays") << 0x81ull << 0x81u;
    QTest::newRow("0x8D stays") << 0x8Dull << 0x8Du;
    QTest::newRow("0x96 is the en dash") << 0x96ull << 0x2013u;
    QTest::newRow("0x9F") << 0x9Full << 0x178u;
    QTest::newRow("0xA0") << 0xA0ull << 0xA0u;
    QTest::newRow("first surrogate") << 0xD800ull << 0xFFFDu;
    QTest::newRow("last surrogate") << 0xDFFFull << 0xFFFDu;
    QTest::newRow("noncharacter stays") << 0xFFFEull << 0xFFFEu;
    QTest::newRow("U+FFFF stays") << 0xFFFFull << 0xFFFFu;
    QTest::newRow("last code point") << 0x10FFFFull << 0x10FFFFu;
    QTest::newRow("past the last") << 0x110000ull << 0xFFFDu;
}

void TestCharacterReferences::numeric()
{
    QFETCH(qulonglong, value);
    QFETCH(uint, expected);
    QCOMPARE(uint(numeric_reference_character(value)), expected);
}

void TestCharacterReferences::matches_data()
{
    QTest::addColumn<MatchRow>("row");
    auto row = [](const char *name, MatchRow r) { QTest::newRow(name) << r; };
    row("named", { .text = "&lt;b", .length = 4, .characters = "<" });
    row("old name without ;",
        { .text = "&copy 2024", .length = 5, .characters = QString(QChar(0xA9)) });
    row("old name, longest prefix",
        { .text = "&notit;", .length = 4, .characters = QString(QChar(0xAC)) });
    row("with ; wins over the prefix",
        { .text = "&notin;", .length = 7, .characters = QString(QChar(0x2209)) });
    row("old name glued to letters", { .text = "&ampere", .length = 4, .characters = "&" });
    row("unknown name", { .text = "&nosuch;", .length = 0, .characters = QString() });
    row("new name needs its ;", { .text = "&check", .length = 0, .characters = QString() });
    row("& alone", { .text = "& b", .length = 0, .characters = QString() });
    row("& at the end", { .text = "&", .length = 0, .characters = QString() });
    row("decimal", { .text = "&#8364;", .length = 7, .characters = QString(QChar(0x20AC)) });
    row("hexadecimal", { .text = "&#x2713;", .length = 8, .characters = QString(QChar(0x2713)) });
    row("capital X", { .text = "&#X41;", .length = 6, .characters = "A" });
    row("without ;", { .text = "&#65x", .length = 4, .characters = "A" });
    row("no digits", { .text = "&#;", .length = 0, .characters = QString() });
    row("hexadecimal without digits", { .text = "&#xg;", .length = 0, .characters = QString() });
    row("zero", { .text = "&#0;", .length = 4, .characters = QString(QChar(0xFFFD)) });
    row("surrogate", { .text = "&#xD800;", .length = 8, .characters = QString(QChar(0xFFFD)) });
    row("too large", { .text = "&#x110000;", .length = 10, .characters = QString(QChar(0xFFFD)) });
    row("far too large, all digits taken",
        { .text = "&#99999999999999999999999;",
            .length = 26,
            .characters = QString(QChar(0xFFFD)) });
    row("old Windows character",
        { .text = "&#150;", .length = 6, .characters = QString(QChar(0x2013)) });
    row("leading zeros", { .text = "&#x000041;", .length = 10, .characters = "A" });
}

void TestCharacterReferences::matches()
{
    QFETCH(MatchRow, row);
    std::optional<Reference> found = match_reference(row.text.toStdString());
    QCOMPARE(found ? int(found->length) : 0, row.length);
    QCOMPARE(found ? characters(found->first, found->second) : QString(), row.characters);
}

void TestCharacterReferences::pages_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text without references") << "plain"
                                             << "plain";
    QTest::newRow("named to its character") << "a&and;b" << QString::fromUtf8("a\u2227b");
    QTest::newRow("resolved < stays text") << "&lt;b&gt;"
                                           << "&lt;b&gt;";
    QTest::newRow("resolved & stays text") << "&amp;lt;"
                                           << "&amp;lt;";
    QTest::newRow("numeric < stays text") << "&#60;i&#x3E;"
                                          << "&lt;i&gt;";
    QTest::newRow("unknown name stays as written") << "&nosuch;"
                                                   << "&amp;nosuch;";
    QTest::newRow("< that starts no tag") << "a < b"
                                          << "a &lt; b";
    QTest::newRow("tags pass untouched") << "<b class=\"x&amp;y\">&check;</b>"
                                         << QString::fromUtf8("<b class=\"x&amp;y\">\u2713</b>");
    QTest::newRow("> inside a quoted value") << "<a title='1>0'>&gt;</a>"
                                             << "<a title='1>0'>&gt;</a>";
    QTest::newRow("comment untouched")
        << "<!-- &check; -->&copy;" << QString::fromUtf8("<!-- &check; -->\u00A9");
    QTest::newRow("script untouched") << "<script>a&&b</script>&amp;"
                                      << "<script>a&&b</script>&amp;";
    QTest::newRow("style untouched, any case") << "<STYLE>p{content:'&check;'}</Style>"
                                               << "<STYLE>p{content:'&check;'}</Style>";
    QTest::newRow("en space kept in a span")
        << "a&ensp;&emsp;b"
        << QString::fromUtf8("a<span style=\"white-space:pre-wrap\">\u2002\u2003</span>b");
    QTest::newRow("typed thin space kept too")
        << QString::fromUtf8("1\u2009000")
        << QString::fromUtf8("1<span style=\"white-space:pre-wrap\">\u2009</span>000");
    QTest::newRow("non-breaking space needs no span")
        << "a&nbsp;b" << QString::fromUtf8("a\u00A0b");
    // Qt would draw each of the first three as "-".
    QTest::newRow("soft hyphen alone") << "&shy;"
                                       << "";
    QTest::newRow("soft hyphen before a space") << "a&shy; b"
                                                << "a b";
    QTest::newRow("soft hyphen before markup at the end") << "a\u00AD<b></b>"
                                                          << "a<b></b>";
    QTest::newRow("soft hyphen inside a word kept")
        << "hy&shy;<i>phen</i>" << QString::fromUtf8("hy<i>\u00ADphen</i>");
    QTest::newRow("NUL dropped") << QString::fromUtf8("a\0b", 3) << "ab";
    QTest::newRow("unclosed tag passed on") << "x<b"
                                            << "x<b";
}

void TestCharacterReferences::pages()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QByteArray utf8 = html.toUtf8();
    QCOMPARE(as_qstring(
                 resolve_references(std::string_view(utf8.constData(), std::size_t(utf8.size())))),
        expected);
}

// Passed on as they stand, for the renderer to show as it shows broken text; an overlong "<"
// is no "<" and starts no markup.
void TestCharacterReferences::bytes_that_are_no_characters()
{
    const std::string page = "a\xC0\xBC"
                             "b\xFF\xED\xA0\x80&lt;\xE2\x82";
    QCOMPARE(resolve_references(page),
        std::string("a\xC0\xBC"
                    "b\xFF\xED\xA0\x80&lt;\xE2\x82"));
}

QTEST_APPLESS_MAIN(TestCharacterReferences)
#include "test_character_references.moc"
