// SPDX-License-Identifier: MIT
// A build step: renders one of the suite's SVG icons as PNG files of the usual theme sizes, for
// desktops that do not read SVG icons.
//   handtools-icon-render ICON.svg OUT_FOLDER NAME SIZE...  ->  OUT_FOLDER/SIZExSIZE/NAME.png
// Or a picture on white, as a window draws it at each scale, for a program to show at start-up
// without drawing it (its text would open faces first), as raw pixels: QImage::Format_RGB32,
// row after row, in this machine's byte order.
//   handtools-icon-render --pixels PICTURE.svg OUT WIDTH HEIGHT SCALE...  ->  OUT@SCALEx.rgb32
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int render_pixels(int argc, char *argv[])
{
    if (argc < 7) {
        std::fprintf(stderr,
            "usage: handtools-icon-render --pixels PICTURE.svg OUT WIDTH HEIGHT SCALE...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[2]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "handtools-icon-render: cannot read %s\n", argv[2]);
        return 1;
    }
    const QSize size(QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt());
    for (int i = 6; i < argc; ++i) {
        const int scale = QByteArray(argv[i]).toInt();
        QImage image(size * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        svg.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        const QString path
            = QStringLiteral("%1@%2x.rgb32").arg(QString::fromLocal8Bit(argv[3])).arg(scale);
        QFile out(path);
        const auto bytes = qsizetype(image.sizeInBytes());
        if (!out.open(QIODevice::WriteOnly)
            || out.write(reinterpret_cast<const char *>(image.constBits()), bytes) != bytes
            || !out.flush()) {
            std::fprintf(stderr, "handtools-icon-render: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

}

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--pixels") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return render_pixels(argc, argv);
    }
    if (argc < 5) {
        std::fprintf(stderr, "usage: handtools-icon-render ICON.svg OUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "handtools-icon-render: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        int size = QByteArray(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        QString folder = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        QDir().mkpath(folder);
        QString path
            = folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");
        if (!image.save(path)) {
            std::fprintf(stderr, "handtools-icon-render: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
