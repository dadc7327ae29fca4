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
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length"); // 0: no reference, the "&" is text
    QTest::addColumn<QString>("expected");
    QTest::newRow("named") << "&lt;b" << 4 << "<";
    QTest::newRow("old name without ;") << "&copy 2024" << 5 << QString(QChar(0xA9));
    QTest::newRow("old name, longest prefix") << "&notit;" << 4 << QString(QChar(0xAC));
    QTest::newRow("with ; wins over the prefix") << "&notin;" << 7 << QString(QChar(0x2209));
    QTest::newRow("old name glued to letters") << "&ampere" << 4 << "&";
    QTest::newRow("unknown name") << "&nosuch;" << 0 << QString();
    QTest::newRow("new name needs its ;") << "&check" << 0 << QString();
    QTest::newRow("& alone") << "& b" << 0 << QString();
    QTest::newRow("& at the end") << "&" << 0 << QString();
    QTest::newRow("decimal") << "&#8364;" << 7 << QString(QChar(0x20AC));
    QTest::newRow("hexadecimal") << "&#x2713;" << 8 << QString(QChar(0x2713));
    QTest::newRow("capital X") << "&#X41;" << 6 << "A";
    QTest::newRow("without ;") << "&#65x" << 4 << "A";
    QTest::newRow("no digits") << "&#;" << 0 << QString();
    QTest::newRow("hexadecimal without digits") << "&#xg;" << 0 << QString();
    QTest::newRow("zero") << "&#0;" << 4 << QString(QChar(0xFFFD));
    QTest::newRow("surrogate") << "&#xD800;" << 8 << QString(QChar(0xFFFD));
    QTest::newRow("too large") << "&#x110000;" << 10 << QString(QChar(0xFFFD));
    QTest::newRow("far too large, all digits taken")
        << "&#99999999999999999999999;" << 26 << QString(QChar(0xFFFD));
    QTest::newRow("old Windows character") << "&#150;" << 6 << QString(QChar(0x2013));
    QTest::newRow("leading zeros") << "&#x000041;" << 10 << "A";
}

void TestCharacterReferences::matches()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, expected);
    std::optional<Reference> found = match_reference(text.toStdString());
    QCOMPARE(found ? int(found->length) : 0, length);
    QCOMPARE(found ? characters(found->first, found->second) : QString(), expected);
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

QTEST_APPLESS_MAIN(TestCharacterReferences)
#include "test_character_references.moc"
