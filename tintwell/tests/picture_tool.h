// SPDX-License-Identifier: MIT
// The picture window on a picture made for the test or kept in tests/data, for the picture window's
// tests.
#pragma once

#include "tintwell/picture_box.h"
#include "tintwell/picture_window.h"

#include "tintwell_tool.h"

#include <QAction>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tintwell;
using namespace tintwell::testing;

namespace tintwell::testing {

inline constexpr QRgb orange = qRgb(0xFF, 0x80, 0x00);
inline constexpr QRgb blue = qRgb(0x00, 0x00, 0xFF);

inline QString data_file(const char *name)
{
    return QStringLiteral(TINTWELL_TEST_DATA "/") + QLatin1String(name);
}

// Two 16-pixel squares side by side: orange, then blue. Blocks of 16 keep JPEG's colours close
// to what was drawn.
inline QImage orange_and_blue(QSize size = QSize(32, 16))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(blue);
    for (int y = 0; y < std::min(16, size.height()); ++y)
        for (int x = 0; x < std::min(16, size.width()); ++x)
            image.setPixel(x, y, orange);
    return image;
}

inline std::uint32_t crc32(const QByteArray &bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A PNG file whose header chunk gives this size, with next to no pixel data.
inline QByteArray png_header(quint32 width, quint32 height)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    QByteArray bytes("\x89PNG\r\n\x1A\n", 8);
    QDataStream file(&bytes, QIODevice::Append);
    for (auto [type, data] : { std::pair { "IHDR", header },
             std::pair { "IDAT", QByteArray(16, 'x') }, std::pair { "IEND", QByteArray() } }) {
        QByteArray chunk = QByteArray(type) + data;
        file << quint32(data.size());
        file.writeRawData(chunk.constData(), int(chunk.size()));
        file << crc32(chunk);
    }
    return bytes;
}

// The main window with the picture window opened by its button.
struct Picture : Tool {
    Picture()
    {
        window->show();
        child<QPushButton>(*window, "cmdFromFile")->click();
        form = top_level<frmGetFromFile>();
        exposed = QTest::qWaitForWindowExposed(form);
    }
    // "Open a file..." answered with this path.
    void open(const QString &path)
    {
        dialogs.accept(path);
        child<QAction>(*form, "mnuOpenFile")->trigger();
    }
    QString saved(const QImage &image, const char *format = "BMP")
    {
        QString path
            = folder.filePath(QStringLiteral("picture.") + QString::fromLatin1(format).toLower());
        image.save(path, format, 100);
        return path;
    }
    void hover(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at,
            child<PictureBox>(*form, "picMain")->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(child<PictureBox>(*form, "picMain"), &move);
    }
    QColor shown_in_lblColor() const
    {
        return child<QLabel>(*form, "lblColor")->palette().color(QPalette::Window);
    }
    QTemporaryDir folder;
    QPointer<frmGetFromFile> form;
    bool exposed = false;
};

}
