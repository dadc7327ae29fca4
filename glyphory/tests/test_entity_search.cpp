// SPDX-License-Identifier: MIT
#include "glyphory/character_references.h"
#include "glyphory/entity_search.h"
#include "glyphory/reference_forms.h"
#include "glyphory/unicode_names.h"

#include <QTest>

using namespace glyphory;

namespace {

// A list as the window holds it: captions from chars.txt, old forms without ";", a second name
// for the same character, a code that is no reference, a reference of two characters.
const std::vector<SearchEntry> entries = {
    { "lt;", "less than", Characters { U'<' } }, // 0
    { "ntilde;", "n tilde", Characters { U'ñ' } }, // 1
    { "Ntilde;", "N tilde", Characters { U'Ñ' } }, // 2
    { "notin;", "not an element of", Characters { U'∉' } }, // 3
    { "not;", "not", Characters { U'¬' } }, // 4
    { "amp", "", Characters { U'&' } }, // 5
    { "amp;", "", Characters { U'&' } }, // 6
    { "rarr;", "right arrow", Characters { U'→' } }, // 7
    { "srarr;", "", Characters { U'→' } }, // 8
    { "custom;", "my own", std::nullopt }, // 9
    { "ndash;", "en dash", Characters { U'–' } }, // 10
    { "NotEqualTilde;", "", Characters { U'≂', 0x0338 } }, // 11
};

struct SearchRow {
    std::string query;
    Query::Kind kind;
    std::vector<std::size_t> matches;
};

// chars.txt's few entries and every name, for the choice between the two lists.
const std::vector<SearchEntry> chosen = {
    { "lt;", "less than", Characters { U'<' } },
    { "eacute;", "e acute", Characters { U'é' } },
};
const std::vector<SearchEntry> every = {
    { "amp;", "", Characters { U'&' } },
    { "eacute;", "", Characters { U'é' } },
    { "hearts;", "", Characters { U'♥' } },
    { "lt;", "", Characters { U'<' } },
};

struct ListsRow {
    std::string query;
    Listing listing; // shown before the search
    bool by_search; // and chosen by a search
    SearchOutcome::Kind kind;
    Listing then_listing;
    bool then_by_search;
    std::vector<std::size_t> matches {};
    char32_t character = 0;
};

struct NamedRow {
    std::string query;
    Listing then_listing; // from chars.txt's list, chosen by no search
    std::optional<std::size_t> row {}; // the first match's row in that list
    char32_t character;
};

struct FormRow {
    CodeForm form;
    std::string named_code;
    std::optional<Characters> characters;
    std::optional<std::string> code;
};

}

Q_DECLARE_METATYPE(SearchRow)
Q_DECLARE_METATYPE(FormRow)
Q_DECLARE_METATYPE(ListsRow)
Q_DECLARE_METATYPE(NamedRow)

class TestEntitySearch : public QObject {
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void both_lists_data();
    void both_lists();
    void unicode_names_data();
    void unicode_names();
    void forms_data();
    void forms();
    void numbers_at_their_limits_data();
    void numbers_at_their_limits();
    void the_charts_lists();
    void code_points();
    void unicode_facts();
};

void TestEntitySearch::search_data()
{
    using K = Query::Kind;
    QTest::addColumn<SearchRow>("row");
    auto row = [](const char *name, SearchRow r) { QTest::newRow(name) << r; };
    row("a whole name", { .query = "ntilde", .kind = K::Name, .matches = { 1 } });
    row("letter case as HTML has it", { .query = "Ntilde", .kind = K::Name, .matches = { 2 } });
    row("written as a reference", { .query = "&ntilde;", .kind = K::Name, .matches = { 1 } });
    row("white space at the ends", { .query = "  &lt \t", .kind = K::Name, .matches = { 0 } });
    // "notin" comes first in the list, but "not" is the whole name.
    row("whole name before longer ones", { .query = "not", .kind = K::Name, .matches = { 4, 3 } });
    row("a closed name is no prefix", { .query = "&not;", .kind = K::Name, .matches = { 4 } });
    row("the form with ; before the old one",
        { .query = "amp", .kind = K::Name, .matches = { 6, 5 } });
    row("prefix, then captions", { .query = "nt", .kind = K::Name, .matches = { 1, 3 } });
    row("a caption word", { .query = "right", .kind = K::Name, .matches = { 7 } });
    row("caption words with a space",
        { .query = "Right Arrow", .kind = K::Words, .matches = { 7 } });
    row("the character", { .query = "ñ", .kind = K::Character, .matches = { 1 } });
    row("every name of a character", { .query = "→", .kind = K::Character, .matches = { 7, 8 } });
    row("an ampersand alone", { .query = "&", .kind = K::Character, .matches = { 6, 5 } });
    row("two characters of one reference",
        { .query = "≂\u0338", .kind = K::Character, .matches = { 11 } });
    row("U+", { .query = "U+2192", .kind = K::CodePoint, .matches = { 7, 8 } });
    row("u+ in small letters", { .query = "u+2192", .kind = K::CodePoint, .matches = { 7, 8 } });
    row("decimal", { .query = "8594", .kind = K::CodePoint, .matches = { 7, 8 } });
    row("decimal reference", { .query = "&#8594;", .kind = K::CodePoint, .matches = { 7, 8 } });
    row("hex reference", { .query = "&#x2192;", .kind = K::CodePoint, .matches = { 7, 8 } });
    row("hex reference, capital X, open",
        { .query = "&#X2192", .kind = K::CodePoint, .matches = { 7, 8 } });
    // A page reads &#150; as the old Windows en dash; the number alone is U+0096.
    row("reference into 0x80 to 0x9F",
        { .query = "&#150;", .kind = K::CodePoint, .matches = { 10 } });
    row("number into 0x80 to 0x9F", { .query = "150", .kind = K::CodePoint, .matches = {} });
    row("past U+10FFFF", { .query = "U+110000", .kind = K::CodePoint, .matches = {} });
    row("a number too long for any type",
        { .query = "99999999999999999999999", .kind = K::CodePoint, .matches = {} });
    row("no such name", { .query = "zzz", .kind = K::Name, .matches = {} });
    row("empty", { .query = "", .kind = K::Nothing, .matches = {} });
    row("only white space", { .query = " \t ", .kind = K::Nothing, .matches = {} });
    row("reference begun", { .query = "&#", .kind = K::Nothing, .matches = {} });
    row("hex reference begun", { .query = "&#x", .kind = K::Nothing, .matches = {} });
    row("U+ begun", { .query = "U+", .kind = K::Nothing, .matches = {} });
    row("invalid UTF-8", { .query = "\xff\xfe", .kind = K::Words, .matches = {} });
}

void TestEntitySearch::search()
{
    QFETCH(SearchRow, row);
    Query query = parse_query(row.query);
    QCOMPARE(int(query.kind), int(row.kind));
    QCOMPARE(find_matches(query, SearchEntries(entries)), row.matches);
}

void TestEntitySearch::both_lists_data()
{
    using K = SearchOutcome::Kind;
    using L = Listing;
    QTest::addColumn<ListsRow>("row");
    auto row = [](const char *name, ListsRow r) { QTest::newRow(name) << r; };
    row("chars.txt has it",
        { .query = "lt",
            .listing = L::Chosen,
            .by_search = false,
            .kind = K::Found,
            .then_listing = L::Chosen,
            .then_by_search = false,
            .matches = { 0 } });
    row("only every name has it",
        { .query = "hearts",
            .listing = L::Chosen,
            .by_search = false,
            .kind = K::Found,
            .then_listing = L::Every,
            .then_by_search = true,
            .matches = { 2 } });
    row("chars.txt answers again",
        { .query = "lt",
            .listing = L::Every,
            .by_search = true,
            .kind = K::Found,
            .then_listing = L::Chosen,
            .then_by_search = false,
            .matches = { 0 } });
    row("the next name only every name has",
        { .query = "amp",
            .listing = L::Every,
            .by_search = true,
            .kind = K::Found,
            .then_listing = L::Every,
            .then_by_search = true,
            .matches = { 0 } });
    row("every name as the user asked",
        { .query = "lt",
            .listing = L::Every,
            .by_search = false,
            .kind = K::Found,
            .then_listing = L::Every,
            .then_by_search = false,
            .matches = { 3 } });
    row("nothing typed yet changes nothing",
        { .query = "&#",
            .listing = L::Every,
            .by_search = true,
            .kind = K::Nothing,
            .then_listing = L::Every,
            .then_by_search = true });
    row("no match changes nothing",
        { .query = "zzz",
            .listing = L::Every,
            .by_search = true,
            .kind = K::NoMatch,
            .then_listing = L::Every,
            .then_by_search = true });
    row("a character without a name",
        { .query = "U+4E00",
            .listing = L::Chosen,
            .by_search = false,
            .kind = K::Unnamed,
            .then_listing = L::Chosen,
            .then_by_search = false,
            .character = 0x4E00 });
    row("a character no reference gives",
        { .query = "150",
            .listing = L::Chosen,
            .by_search = false,
            .kind = K::NoReference,
            .then_listing = L::Chosen,
            .then_by_search = false,
            .character = 0x96 });
    row("a surrogate",
        { .query = "U+D800",
            .listing = L::Chosen,
            .by_search = false,
            .kind = K::NotCharacter,
            .then_listing = L::Chosen,
            .then_by_search = false });
}

void TestEntitySearch::both_lists()
{
    QFETCH(ListsRow, row);
    SearchOutcome outcome = search_lists(parse_query(row.query), SearchEntries(chosen),
        SearchEntries(every), row.listing, row.by_search);
    QCOMPARE(int(outcome.kind), int(row.kind));
    QCOMPARE(int(outcome.listing), int(row.then_listing));
    QCOMPARE(outcome.listing_by_search, row.then_by_search);
    QCOMPARE(outcome.matches, row.matches);
    QCOMPARE(outcome.characters.first, row.character);
}

void TestEntitySearch::unicode_names_data()
{
    QTest::addColumn<NamedRow>("row");
    auto row = [](const char *name, NamedRow r) { QTest::newRow(name) << r; };
    row("a whole name; only every name has it",
        { .query = "BLACK HEART SUIT",
            .then_listing = Listing::Every,
            .row = 2,
            .character = U'♥' });
    row("words in any order and case",
        { .query = "suit Heart black",
            .then_listing = Listing::Every,
            .row = 2,
            .character = U'♥' });
    row("one word, no HTML name: its numbers",
        { .query = "snowman", .then_listing = Listing::Chosen, .character = 0x2603 });
    row("a word of many names: the first by code point",
        { .query = "fraktur", .then_listing = Listing::Chosen, .character = 0x1D504 });
    row("chars.txt has it",
        { .query = "latin small letter e with acute",
            .then_listing = Listing::Chosen,
            .row = 1,
            .character = U'é' });
    row("prefixes of the words",
        { .query = "lat sma let e wit acu",
            .then_listing = Listing::Chosen,
            .row = 1,
            .character = U'é' });
    row("the fewest words beyond those typed first, before code point order",
        { .query = "greek small alpha", .then_listing = Listing::Chosen, .character = U'α' });
    row("the exact name before longer ones",
        { .query = "snowman without", .then_listing = Listing::Chosen, .character = 0x26C4 });
    row("a control by its alias",
        { .query = "line feed", .then_listing = Listing::Chosen, .character = 0x0A });
}

void TestEntitySearch::unicode_names()
{
    QFETCH(NamedRow, row);
    SearchOutcome outcome = search_lists(parse_query(row.query), SearchEntries(chosen),
        SearchEntries(every), Listing::Chosen, false);
    QCOMPARE(int(outcome.kind), int(SearchOutcome::Kind::Named));
    QCOMPARE(int(outcome.listing), int(row.then_listing));
    QVERIFY(!outcome.named.empty());
    QCOMPARE(outcome.named[0].characters.first, row.character);
    QCOMPARE(outcome.named[0].row, row.row);
}

void TestEntitySearch::forms_data()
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

void TestEntitySearch::forms()
{
    QFETCH(FormRow, row);
    QCOMPARE(code_in_form(row.form, row.named_code, row.characters), row.code);
}

void TestEntitySearch::numbers_at_their_limits_data()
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

void TestEntitySearch::numbers_at_their_limits()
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
void TestEntitySearch::the_charts_lists()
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

void TestEntitySearch::code_points()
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

void TestEntitySearch::unicode_facts()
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

QTEST_APPLESS_MAIN(TestEntitySearch)
#include "test_entity_search.moc"
