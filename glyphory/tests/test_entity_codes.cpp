// SPDX-License-Identifier: MIT
// A character's codes: the forms of a reference, numbers at their limits, the charts' lists,
// code points and the facts Unicode gives.
#include "entity_lists.h"

#include "glyphory/character_references.h"
#include "glyphory/entity_search.h"
#include "glyphory/reference_forms.h"
#include "glyphory/unicode_names.h"

#include <QTest>

using namespace glyphory;
using namespace glyphory::testing;

namespace {

struct FormRow {
    CodeForm form;
    std::string named_code;
    std::optional<Characters> characters;
    std::optional<std::string> code;
};

}

Q_DECLARE_METATYPE(FormRow)

class TestEntityCodes : public QObject {
    Q_OBJECT
private slots:
    void forms_data();
    void forms();
    void numbers_at_their_limits_data();
    void numbers_at_their_limits();
    void the_charts_lists();
    void code_points();
    void unicode_facts();
};

void TestEntityCodes::forms_data()
{
    QTest::addColumn<FormRow>("row");
    auto row = [](const char *name, FormRow r) { QTest::newRow(name) << r; };
    const Characters e_acute { 0xE9 };
    row("name, as the list has it",
        { .form = CodeForm::Name,
            .named_code = "&eacute;",
            .characters = e_acute,
            .code = "&eacute;" });
    row("decimal",
        { .form = CodeForm::Decimal,
            .named_code = "&eacute;",
            .characters = e_acute,
            .code = "&#233;" });
    row("hex in capitals",
        { .form = CodeForm::Hex,
            .named_code = "&eacute;",
            .characters = e_acute,
            .code = "&#xE9;" });
    row("hex past the BMP",
        { .form = CodeForm::Hex,
            .named_code = "&Afr;",
            .characters = Characters { 0x1D504 },
            .code = "&#x1D504;" });
    row("two characters, decimal",
        { .form = CodeForm::Decimal,
            .named_code = "&NotEqualTilde;",
            .characters = Characters { 0x2242, 0x338 },
            .code = "&#8770;&#824;" });
    row("a code that is no reference keeps its name",
        { .form = CodeForm::Name, .named_code = "&;", .characters = std::nullopt, .code = "&;" });
    row("and has no numbers",
        { .form = CodeForm::Hex,
            .named_code = "&;",
            .characters = std::nullopt,
            .code = std::nullopt });
    row("a character without a name",
        { .form = CodeForm::Name,
            .named_code = "",
            .characters = Characters { 0x4E00 },
            .code = std::nullopt });
    row("its number",
        { .form = CodeForm::Decimal,
            .named_code = "",
            .characters = Characters { 0x4E00 },
            .code = "&#19968;" });
    // &#150; would give an en dash, not U+0096.
    row("no number gives a C1 control",
        { .form = CodeForm::Decimal,
            .named_code = "",
            .characters = Characters { 0x96 },
            .code = std::nullopt });
    row("nor any other control",
        { .form = CodeForm::Hex,
            .named_code = "",
            .characters = Characters { 0x01 },
            .code = std::nullopt });
    row("nor a noncharacter",
        { .form = CodeForm::Hex,
            .named_code = "",
            .characters = Characters { 0xFFFE },
            .code = std::nullopt });
    row("a tab has its numbers",
        { .form = CodeForm::Decimal,
            .named_code = "&Tab;",
            .characters = Characters { 0x09 },
            .code = "&#9;" });
}

void TestEntityCodes::forms()
{
    QFETCH(FormRow, row);
    QCOMPARE(code_in_form(row.form, row.named_code, row.characters), row.code);
}

void TestEntityCodes::numbers_at_their_limits_data()
{
    using K = SearchOutcome::Kind;
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("character");
    QTest::addColumn<QString>("decimal");
    // The last character there is, the first past it, the ends of the surrogates and of the
    // noncharacters, and the ends of the block a page reads as old Windows characters.
    const struct {
        const char *query;
        K kind;
        char32_t character;
        const char *decimal; // the number the window offers for it; "" for none
    } rows[] = {
        { "U+10FFFD", K::Unnamed, 0x10FFFD, "&#1114109;" },
        { "U+10FFFF", K::NoReference, 0x10FFFF, "" },
        { "&#1114111;", K::NoReference, 0x10FFFF, "" },
        { "U+110000", K::NotCharacter, 0, "" },
        { "&#x110000;", K::NotCharacter, 0, "" },
        { "&#1114112;", K::NotCharacter, 0, "" },
        { "U+0", K::NotCharacter, 0, "" },
        { "U+D7FF", K::Unnamed, 0xD7FF, "&#55295;" },
        { "U+D800", K::NotCharacter, 0, "" },
        { "U+DFFF", K::NotCharacter, 0, "" },
        { "U+E000", K::Unnamed, 0xE000, "&#57344;" },
        { "U+FDCF", K::Unnamed, 0xFDCF, "&#64975;" },
        { "U+FDD0", K::NoReference, 0xFDD0, "" },
        { "U+FDEF", K::NoReference, 0xFDEF, "" },
        { "U+FDF0", K::Unnamed, 0xFDF0, "&#65008;" },
        { "U+FFFD", K::Unnamed, 0xFFFD, "&#65533;" },
        { "U+1FFFE", K::NoReference, 0x1FFFE, "" },
        { "U+1F", K::NoReference, 0x1F, "" },
        { "32", K::Unnamed, 0x20, "&#32;" },
        { "126", K::Unnamed, 0x7E, "&#126;" },
        { "127", K::NoReference, 0x7F, "" },
        { "&#128;", K::Unnamed, 0x20AC, "&#8364;" },
        { "&#159;", K::Unnamed, 0x178, "&#376;" },
        { "&#160;", K::Unnamed, 0xA0, "&#160;" },
        { "U+000000E9", K::Found, 0, "" },
        { "U+0000000E9", K::NoMatch, 0, "" },
        { "&#x0000E9;", K::Found, 0, "" },
    };
    for (const auto &row : rows)
        QTest::newRow(row.query) << QString::fromUtf8(row.query) << int(row.kind)
                                 << uint(row.character) << QString::fromUtf8(row.decimal);
}

void TestEntityCodes::numbers_at_their_limits()
{
    QFETCH(QString, query);
    QFETCH(int, kind);
    QFETCH(uint, character);
    QFETCH(QString, decimal);
    SearchOutcome outcome = search_lists(parse_query(query.toStdString()), SearchEntries(chosen),
        SearchEntries(every), Listing::Chosen, false);
    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(uint(outcome.characters.first), character);
    if (kind == int(SearchOutcome::Kind::Found))
        QCOMPARE(outcome.matches, std::vector<std::size_t> { 1 });
    const std::optional<std::string> number
        = code_in_form(CodeForm::Decimal, {}, Characters { char32_t(character) });
    if (character != 0)
        QCOMPARE(QString::fromStdString(number.value_or("")), decimal);
}

// The window's two lists as the search reads them: chars.txt, whose entries give their
// characters only when asked, and every name of HTML.
void TestEntityCodes::the_charts_lists()
{
    EntityTable table = parse_entity_list(
        "less than=lt\r\nbroken=nosuch\r\nright arrow=rarr\r\nampersand=amp\r\n");
    EntitySearchList chosen(table);
    QCOMPARE(chosen.size(), std::size_t(4));
    SearchEntry arrow = chosen.entry(2, true);
    QCOMPARE(arrow.key, std::string_view("rarr;"));
    QCOMPARE(arrow.caption, std::string_view("right arrow"));
    QCOMPARE(arrow.characters, std::optional(Characters { U'→' }));
    QCOMPARE(chosen.entry(2, false).characters, std::nullopt);
    QCOMPARE(chosen.entry(1, true).characters, std::nullopt);
    auto found = [&](const char *query) { return find_matches(parse_query(query), chosen); };
    QCOMPARE(found("→"), std::vector<std::size_t> { 2 });
    QCOMPARE(found("&#x3C;"), std::vector<std::size_t> { 0 });
    QCOMPARE(found("nosuch"), std::vector<std::size_t> { 1 });
    QCOMPARE(found("ARROW"), std::vector<std::size_t> { 2 });

    EveryNameList every;
    QCOMPARE(every.size(), named_references().size());
    auto index_of = [](const char *name) {
        return std::size_t(find_named_reference(name) - named_references().data());
    };
    SearchEntry hearts = every.entry(index_of("hearts;"), false);
    QCOMPARE(hearts.key, std::string_view("hearts;"));
    QCOMPARE(hearts.caption, std::string_view());
    QCOMPARE(hearts.characters, std::optional(Characters { U'♥' }));
    QCOMPARE(find_matches(parse_query("♥"), every),
        (std::vector<std::size_t> { index_of("hearts;"), index_of("heartsuit;") }));
    QCOMPARE(find_matches(parse_query("amp"), every),
        (std::vector<std::size_t> { index_of("amp;"), index_of("amp") }));
}

void TestEntityCodes::code_points()
{
    QCOMPARE(code_point_text({ 0xE9 }), std::string("U+00E9"));
    QCOMPARE(code_point_text({ 0x1D504 }), std::string("U+1D504"));
    QCOMPARE(code_point_text({ 0x2242, 0x338 }), std::string("U+2242 U+0338"));
    QCOMPARE(utf8_of({ 0x2242, 0x338 }), std::string("≂\u0338"));

    QCOMPARE(characters_of_code("&lt;"), std::optional(Characters { U'<' }));
    QCOMPARE(characters_of_code("&#233;"), std::optional(Characters { 0xE9 }));
    QCOMPARE(characters_of_code("&amp"), std::optional(Characters { U'&' }));
    QCOMPARE(characters_of_code("&lt;x"), std::nullopt);
    QCOMPARE(characters_of_code("&;"), std::nullopt);
    QCOMPARE(characters_of_code("&unknown;"), std::nullopt);
}

void TestEntityCodes::unicode_facts()
{
    QCOMPARE(unicode_name(0xE9), std::string("LATIN SMALL LETTER E WITH ACUTE"));
    QCOMPARE(unicode_name(0xAD), std::string("SOFT HYPHEN"));
    QCOMPARE(unicode_name(0x1D504), std::string("MATHEMATICAL FRAKTUR CAPITAL A"));
    // Controls have no name of their own.
    QCOMPARE(unicode_name(0x09), std::string("CHARACTER TABULATION"));
    QVERIFY(!unicode_name(0x80).empty());
    QCOMPARE(unicode_name(0x110000), std::string());

    for (char32_t c : { 0xAD, 0xA0, 0x09, 0x200B, 0x2061, 0x3164 })
        QVERIFY2(is_invisible(c), qPrintable(QString::number(c, 16)));
    for (char32_t c : { U'a', U'é', U'♥', U'-', char32_t(0x0301) })
        QVERIFY2(!is_invisible(c), qPrintable(QString::number(c, 16)));
    QVERIFY(is_combining(0x0338));
    QVERIFY(!is_combining(U'a'));
}

QTEST_APPLESS_MAIN(TestEntityCodes)
#include "test_entity_codes.moc"
