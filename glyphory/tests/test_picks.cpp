// SPDX-License-Identifier: MIT
#include "glyphory/picks.h"

#include <QTest>

using namespace glyphory;

namespace {

using Entries = std::vector<std::string>;

Entries numbered(int n)
{
    Entries entries;
    for (int i = 0; i < n; ++i)
        entries.push_back("&#" + std::to_string(i) + ";");
    return entries;
}

}

class TestPicks : public QObject {
    Q_OBJECT
private slots:
    void an_entry_is_held_by_its_name_or_its_numbers();
    void recent_keeps_the_last_twenty_newest_first();
    void favourites_toggle();
    void stored_text_data();
    void stored_text();
};

void TestPicks::an_entry_is_held_by_its_name_or_its_numbers()
{
    QCOMPARE(pick_of("&lt;", Characters { U'<' }), std::string("&lt;"));
    // An old form without ";" as chars.txt may name it.
    QCOMPARE(pick_of("&amp", Characters { U'&' }), std::string("&amp"));
    QCOMPARE(pick_of("", Characters { U'\U0001F600' }), std::string("&#x1F600;"));
    QCOMPARE(pick_of("", Characters { U'=', U'\u20E5' }), std::string("&#x3D;&#x20E5;"));
    QCOMPARE(pick_of("", std::nullopt), std::string());
}

void TestPicks::recent_keeps_the_last_twenty_newest_first()
{
    Entries recent;
    remember_recent(recent, "&lt;");
    remember_recent(recent, "&#x1F600;");
    remember_recent(recent, "&lt;");
    QCOMPARE(recent, (Entries { "&lt;", "&#x1F600;" }));

    recent = numbered(20);
    remember_recent(recent, "&amp;");
    QCOMPARE(recent.size(), std::size_t(20));
    QCOMPARE(recent.front(), std::string("&amp;"));
    QCOMPARE(recent.back(), std::string("&#18;"));
    // A repeat in a full list moves up and drops nothing.
    remember_recent(recent, "&#18;");
    QCOMPARE(recent.size(), std::size_t(20));
    QCOMPARE(recent[1], std::string("&amp;"));
    QCOMPARE(recent.back(), std::string("&#17;"));
}

void TestPicks::favourites_toggle()
{
    Entries favourites;
    QVERIFY(toggle_favourite(favourites, "&hearts;"));
    QVERIFY(toggle_favourite(favourites, "&#x2603;"));
    QCOMPARE(favourites, (Entries { "&hearts;", "&#x2603;" }));
    QVERIFY(is_favourite(favourites, "&hearts;"));
    QVERIFY(!toggle_favourite(favourites, "&hearts;"));
    QCOMPARE(favourites, (Entries { "&#x2603;" }));
    QVERIFY(!is_favourite(favourites, "&hearts;"));

    favourites = numbered(int(favourites_limit));
    QVERIFY(!toggle_favourite(favourites, "&new;"));
    QCOMPARE(favourites.size(), favourites_limit);
}

void TestPicks::stored_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing stored (the key's default)") << "0" << QStringList {} << 20;
    QTest::newRow("names and numbers")
        << "&lt; &#x1F600; &amp" << QStringList { "&lt;", "&#x1F600;", "&amp" } << 20;
    QTest::newRow("a space and a backslash inside a name")
        << "&a\\sb; &c\\\\d;" << QStringList { "&a b;", "&c\\d;" } << 20;
    QTest::newRow("words that are no reference, doubled spaces, repeats")
        << "lt  &lt; &lt; x" << QStringList { "&lt;" } << 20;
    QTest::newRow("no more than the limit") << "&a; &b; &c;" << QStringList { "&a;", "&b;" } << 2;
}

void TestPicks::stored_text()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QFETCH(int, limit);
    Entries parsed = parse_picks(text.toStdString(), std::size_t(limit));
    QStringList got;
    for (const std::string &entry : parsed)
        got << QString::fromStdString(entry);
    QCOMPARE(got, entries);
    // What is stored reads back as it was.
    QCOMPARE(parse_picks(picks_text(parsed), std::size_t(limit)), parsed);
}

QTEST_MAIN(TestPicks)
#include "test_picks.moc"
