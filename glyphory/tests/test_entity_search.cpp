// SPDX-License-Identifier: MIT
// The search over the lists: what a query finds, in which list, and by Unicode names.
#include "entity_lists.h"

#include "glyphory/character_references.h"
#include "glyphory/entity_search.h"
#include "glyphory/reference_forms.h"
#include "glyphory/unicode_names.h"

#include <QTest>

using namespace glyphory;
using namespace glyphory::testing;

namespace {

struct SearchRow {
    std::string query;
    Query::Kind kind;
    std::vector<std::size_t> matches;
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

}

Q_DECLARE_METATYPE(SearchRow)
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

QTEST_APPLESS_MAIN(TestEntitySearch)
#include "test_entity_search.moc"
