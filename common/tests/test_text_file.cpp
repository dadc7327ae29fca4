// SPDX-License-Identifier: MIT
#include "common/core/text_file.h"
#include "common/core/utf8.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace common::text_file;

namespace {

QStringList as_list(const std::vector<std::string_view> &lines)
{
    QStringList list;
    for (std::string_view line : lines)
        list << QString::fromUtf8(line.data(), qsizetype(line.size()));
    return list;
}

}

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void utf8_steps_data();
    void utf8_steps();
    void utf8_never_reads_past_the_text();
    void line_ends_written();
    void disk_edge();
};

void TestTextFile::split_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList { "a", "b" };
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList { "a", "b" };
    QTest::newRow("last line without its end") << QByteArray("a\r\nb") << QStringList { "a", "b" };
    QTest::newRow("CR before CR LF belongs to the line")
        << QByteArray("a\r\r\nb") << QStringList { "a\r", "b" };
    QTest::newRow("lone CR is a character") << QByteArray("a\rb\r\n") << QStringList { "a\rb" };
    QTest::newRow("CR at the very end is a character")
        << QByteArray("a\r") << QStringList { "a\r" };
    QTest::newRow("empty lines kept") << QByteArray("\r\n\na\r\n") << QStringList { "", "", "a" };
    QTest::newRow("empty text") << QByteArray() << QStringList {};
}

void TestTextFile::split()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QCOMPARE(as_list(split_lines(text.toStdString())), lines);
}

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("latin1");
    QTest::newRow("ASCII") << QByteArray("lt") << "lt" << false;
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("caf\xC3\xA9")
                           << false;
    QTest::newRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBFx") << "x" << false;
    QTest::newRow("Latin-1") << QByteArray("caf\xE9") << QString::fromUtf8("caf\xC3\xA9") << true;
    QTest::newRow("overlong form is not UTF-8")
        << QByteArray("\xC0\xAF") << QString::fromUtf8("\xC3\x80\xC2\xAF") << true;
    QTest::newRow("cut sequence at the end is not UTF-8")
        << QByteArray("a\xE2\x82") << QString::fromUtf8("a\xC3\xA2\xC2\x82") << true;
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, latin1);
    Decoded decoded = common::text_file::decode(bytes.toStdString());
    QCOMPARE(QString::fromStdString(decoded.text), text);
    QCOMPARE(decoded.encoding == Encoding::Latin1, latin1);
}

void TestTextFile::encode_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("latin1");
    QTest::newRow("ASCII") << QByteArray("a <b>") << QByteArray("a <b>");
    QTest::newRow("Latin-1 letter") << QByteArray("caf\xC3\xA9") << QByteArray("caf\xE9");
    QTest::newRow("the last Latin-1 letter") << QByteArray("\xC3\xBF") << QByteArray("\xFF");
    QTest::newRow("the first past Latin-1") << QByteArray("\xC4\x80") << QByteArray("&#256;");
    QTest::newRow("euro sign as a reference")
        << QByteArray("\xE2\x82\xAC 5") << QByteArray("&#8364; 5");
    QTest::newRow("beyond the BMP") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("&#128512;");
    // Text that came from a Latin-1 file already: its bytes go back as they were.
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("d\xE9j\xE0 vu") << QByteArray("d\xE9j\xE0 vu");
}

void TestTextFile::encode()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, latin1);
    const std::string text = utf8.toStdString();
    QCOMPARE(QByteArray::fromStdString(common::text_file::encode(text, Encoding::Latin1)), latin1);
    QCOMPARE(common::text_file::encode(text, Encoding::Utf8), text);
}

void TestTextFile::utf8_steps_data()
{
    // Each step as "U+XXXX/length", or "bad/length" for bytes that form no character.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("ASCII, two and four bytes") << QByteArray(
        "a\xC3\xA9\xF0\x9F\x98\x80") << QStringList { "U+0061/1", "U+00E9/2", "U+1F600/4" };
    QTest::newRow("cut short by a letter: the lead and its one continuation byte")
        << QByteArray("\xE2\x82z") << QStringList { "bad/2", "U+007A/1" };
    QTest::newRow("cut short at the end") << QByteArray("\xF0\x9F") << QStringList { "bad/2" };
    QTest::newRow("lone continuation byte, C0 and F5 leads")
        << QByteArray("\x80\xC0\xF5") << QStringList { "bad/1", "bad/1", "bad/1" };
    QTest::newRow("overlong form, surrogate, past U+10FFFF: one step each") << QByteArray(
        "\xE0\x81\x81\xED\xA0\x80\xF4\x90\x80\x80") << QStringList { "bad/3", "bad/3", "bad/4" };
}

void TestTextFile::utf8_steps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, steps);
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    QStringList seen;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t code = common::utf8::next(text, at);
        const QString what = code == common::utf8::invalid
            ? QStringLiteral("bad")
            : "U+" + QString::number(uint(code), 16).rightJustified(4, '0').toUpper();
        seen << what + "/" + QString::number(at - start);
    }
    QCOMPARE(seen, steps);
    QCOMPARE(common::utf8::valid(text), !steps.join(' ').contains("bad"));
}

void TestTextFile::utf8_never_reads_past_the_text()
{
    // The text ends inside a character whose other bytes follow in memory.
    const std::string_view whole("\xF0\x9F\x98\x80", 4);
    const std::string_view cut = whole.substr(0, 2);
    std::size_t at = 0;
    QCOMPARE(common::utf8::next(cut, at), common::utf8::invalid);
    QCOMPARE(at, std::size_t(2));
    QVERIFY(!common::utf8::valid(cut));
}

void TestTextFile::line_ends_written()
{
    QCOMPARE(with_crlf("a\nb\r\nc\n"), std::string("a\r\nb\r\nc\r\n"));
    QCOMPARE(with_crlf("\n"), std::string("\r\n"));
    QCOMPARE(join_crlf({ "a", "", "b" }), std::string("a\r\n\r\nb"));
    QCOMPARE(join_crlf({}), std::string());
    QVERIFY(ends_inside_line("a\r\nb"));
    QVERIFY(ends_inside_line("a\r"));
    QVERIFY(!ends_inside_line("a\n"));
    QVERIFY(!ends_inside_line(""));
}

void TestTextFile::disk_edge()
{
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("t.txt").toStdString();
    QVERIFY(!read_bytes(path));
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBFone\r\ncaf\xC3\xA9");
    file.close();
    std::optional<std::string> bytes = read_bytes(path);
    QVERIFY(bytes);
    // Taken over whole: the byte order mark goes, the text stays.
    Decoded decoded = common::text_file::decode(std::move(*bytes));
    QCOMPARE(decoded.encoding, Encoding::Utf8);
    QCOMPARE(decoded.text, std::string("one\r\ncaf\xC3\xA9"));
    // Not a regular file: nothing, at once.
    QVERIFY(!read_bytes(folder.path().toStdString()));
    QVERIFY(!read_bytes("/dev/zero"));
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "test_text_file.moc"
