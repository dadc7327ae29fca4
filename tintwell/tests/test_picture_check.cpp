// SPDX-License-Identifier: MIT
#include "tintwell/picture_check.h"

#include <QTest>
#include <string>

using namespace tintwell;
using namespace std::string_literals;

namespace {

// The outline of each format, as much as the check reads of it.
const std::string jpeg_start = "\xFF\xD8\xFF\xE0"s + "JFIF header";
const std::string jpeg_scan = "\xFF\xDA"s + "scan data \xFF\x00 stuffed"s;
const std::string jpeg_end = "\xFF\xD9"s;
// An EXIF block with a whole thumbnail of its own, before the main picture.
const std::string exif_thumbnail = "\xFF\xE1"s + "Exif" + "\xFF\xD8\xFF\xDA" + "thumb" + "\xFF\xD9";

std::string little_endian(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string bmp(std::uint32_t stated, std::size_t actual)
{
    std::string bytes = "BM" + little_endian(stated);
    bytes.resize(actual, '\0');
    return bytes;
}

std::string webp(std::uint32_t stated, std::size_t actual)
{
    std::string bytes = "RIFF" + little_endian(stated - 8) + "WEBPVP8 ";
    bytes.resize(actual, 'x');
    return bytes;
}

const std::string png_start = "\x89PNG\r\n\x1A\n"s + "\0\0\0\x0DIHDR...."s;
const std::string png_end = "\0\0\0\0IEND\xAE\x42\x60\x82"s;

}

class TestPictureCheck : public QObject {
    Q_OBJECT
private slots:
    void truncation_data();
    void truncation();
    void pixel_limit();
};

void TestPictureCheck::truncation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("truncated");
    auto row = [](const char *name, const std::string &bytes, bool truncated) {
        QTest::newRow(name) << QByteArray(bytes.data(), qsizetype(bytes.size())) << truncated;
    };
    row("whole JPEG", jpeg_start + jpeg_scan + jpeg_end, false);
    row("JPEG with bytes after its end", jpeg_start + jpeg_scan + jpeg_end + "padding", false);
    row("JPEG cut in its scan", jpeg_start + jpeg_scan, true);
    row("JPEG cut before its scan", jpeg_start, true);
    row("JPEG cut after a thumbnail's end", jpeg_start + exif_thumbnail + jpeg_scan, true);
    row("whole JPEG with a thumbnail", jpeg_start + exif_thumbnail + jpeg_scan + jpeg_end, false);
    row("whole GIF", "GIF89a...frame...;", false);
    row("GIF cut short", "GIF89a...fra", true);
    row("whole PNG", png_start + "IDAT..." + png_end, false);
    row("PNG cut short", png_start + "IDAT...", true);
    row("whole BMP", bmp(100, 100), false);
    row("BMP cut short", bmp(100, 99), true);
    row("BMP whose header gives no length", bmp(0, 50), false);
    row("whole WebP", webp(60, 60), false);
    row("WebP cut short", webp(60, 40), true);
    row("another format is taken as whole", "<svg xmlns=\"http://www.w3.org/2000/svg\"", false);
}

void TestPictureCheck::truncation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, truncated);
    QCOMPARE(
        looks_truncated(std::string_view(bytes.constData(), std::size_t(bytes.size()))), truncated);
}

void TestPictureCheck::pixel_limit()
{
    QVERIFY(!too_many_pixels(12032, 9024)); // a 108 MP phone photo
    QVERIFY(!too_many_pixels(20000, 10000));
    QVERIFY(too_many_pixels(20000, 10001));
    // A header may claim sizes whose product overflows.
    QVERIFY(too_many_pixels(65535, 65535));
    QVERIFY(too_many_pixels(std::int64_t(1) << 31, std::int64_t(1) << 31));
    QVERIFY(!too_many_pixels(0, 0));
}

QTEST_MAIN(TestPictureCheck)
#include "test_picture_check.moc"
