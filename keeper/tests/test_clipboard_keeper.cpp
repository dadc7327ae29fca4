// SPDX-License-Identifier: MIT
#include "keeper/clipboard_keeper.h"

#include <QTest>

class TestClipboardKeeper : public QObject {
    Q_OBJECT
private slots:
    void latin1_data();
    void latin1();
};

void TestClipboardKeeper::latin1_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("latin1");
    QTest::addColumn<bool>("fits");
    QTest::newRow("ASCII, CR LF kept")
        << QByteArray("#FF0000\r\n") << QByteArray("#FF0000\r\n") << true;
    QTest::newRow("two-byte, up to U+00FF")
        << QByteArray("\xC3\xA9\xC3\xBF") << QByteArray("\xE9\xFF") << true;
    QTest::newRow("U+0100 does not fit") << QByteArray("a\xC4\x80z") << QByteArray("a?z") << false;
    QTest::newRow("three-byte, one ?") << QByteArray("\xE2\x82\xAC") << QByteArray("?") << false;
    QTest::newRow("four-byte, one ?")
        << QByteArray("\xF0\x9F\x98\x80!") << QByteArray("?!") << false;
    QTest::newRow("cut short at the end") << QByteArray("a\xC3") << QByteArray("a?") << false;
    QTest::newRow("cut short by a letter") << QByteArray("\xE2\x82z") << QByteArray("?z") << false;
    QTest::newRow("lone continuation byte") << QByteArray("\x80z") << QByteArray("?z") << false;
    QTest::newRow("overlong NUL is no NUL") << QByteArray("\xC0\x80") << QByteArray("??") << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xE0\x81\x81") << QByteArray("?") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("?") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("?") << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << true;
}

void TestClipboardKeeper::latin1()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, latin1);
    QFETCH(bool, fits);
    std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    QCOMPARE(QByteArray::fromStdString(keeper::latin1_from_utf8(text)), latin1);
    QCOMPARE(keeper::fits_latin1(text), fits);
}

QTEST_APPLESS_MAIN(TestClipboardKeeper)
#include "test_clipboard_keeper.moc"
