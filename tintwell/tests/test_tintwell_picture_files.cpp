// SPDX-License-Identifier: MIT
// The picture files the picture window opens, each known by its bytes, and those it cannot.
#include "picture_tool.h"

using namespace tintwell::testing;

class TestTintwellPictureFiles : public QObject {
    Q_OBJECT
private slots:
    void unreadable_pictures_data();
    void unreadable_pictures();
    void a_picture_by_its_bytes_not_its_name();
    void truncated_picture_opens_with_a_note();
    void a_36_megapixel_photo_opens();
    void cancelled_open();
};

void TestTintwellPictureFiles::unreadable_pictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an empty file") << "empty"
                                   << "the file is empty";
    QTest::newRow("not a picture") << "not a picture"
                                   << "it is not a picture in a format this program reads "
                                      "(BMP, GIF, JPEG, PNG, WebP, SVG)";
    QTest::newRow("a PNG cut short") << "cut PNG"
                                     << "the picture is cut short";
    QTest::newRow("a bomb: its header asks for 900 million pixels")
        << "bomb"
        << "the picture is too large: 30000 x 30000 pixels, more than 200 million";
    QTest::newRow("a file larger than any picture taken (sparse, no disk used)")
        << "huge"
        << "is larger than 1024 MiB, the most this file may hold";
    QTest::newRow("a folder") << "folder"
                              << "Is a directory";
    QTest::newRow("no permission") << "locked"
                                   << "Permission denied";
}

void TestTintwellPictureFiles::unreadable_pictures()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Picture picture;
    frmGetFromFile &w = *picture.form;
    picture.open(picture.saved(orange_and_blue(QSize(2000, 16))));
    child<QScrollBar>(w, "h")->setValue(2000);
    const QPoint scrolled = child<PictureBox>(w, "picMain")->pos();
    QVERIFY(scrolled.x() < 0);

    QString path = picture.folder.filePath("bad");
    QFile file(path);
    if (kind == "not a picture") {
        path = data_file("not_a_picture.gif");
    } else if (kind == "folder") {
        QDir(picture.folder.path()).mkdir("bad");
    } else {
        QByteArray bytes;
        if (kind == "cut PNG") {
            QFile whole(picture.saved(orange_and_blue(QSize(200, 200)), "PNG"));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            bytes = whole.readAll().left(300);
        } else if (kind == "bomb") {
            bytes = png_header(30000, 30000);
        }
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (kind == "huge")
            QVERIFY(QFile::resize(path, qint64(2) << 30));
        if (kind == "locked") {
            file.setPermissions({});
            if (QFileInfo(path).isReadable())
                QSKIP("the file's permissions do not bind this user (root)");
        }
    }
    picture.messages.answer(common::MessageAnswer::Ok);
    picture.open(path);

    QCOMPARE(picture.messages.shown.size(), 1);
    const auto &box = picture.messages.shown[0];
    QCOMPARE(box.text, "The picture could not be opened.\n" + path + ": " + reason);
    QCOMPARE(box.title, QString("Tintwell"));
    QCOMPARE(box.icon, common::MessageIcon::Warning);
    QCOMPARE(box.owner, static_cast<QWidget *>(&w));
    // The earlier picture stays as it was, where it was.
    QCOMPARE(child<PictureBox>(w, "picMain")->size(), QSize(2000, 16));
    QCOMPARE(child<PictureBox>(w, "picMain")->pos(), scrolled);
    QCOMPARE(w.windowTitle(), QString("Get color from a picture"));
}

void TestTintwellPictureFiles::a_picture_by_its_bytes_not_its_name()
{
    Picture picture;
    QString disguised = picture.folder.filePath("really_a_bmp.jpg");
    QFile::copy(picture.saved(orange_and_blue(QSize(20, 20))), disguised);
    picture.open(disguised);
    QCOMPARE(child<PictureBox>(*picture.form, "picMain")->size(), QSize(20, 20));
}

void TestTintwellPictureFiles::truncated_picture_opens_with_a_note()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    // Enough detail that most of the file is the scan, which the cut ends in.
    QImage detailed(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            detailed.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    QFile whole(picture.saved(detailed, "JPEG"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QByteArray bytes = whole.readAll();
    QFile cut(picture.folder.filePath("cut.jpg"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() * 2 / 3));
    cut.close();

    picture.open(cut.fileName());
    QCOMPARE(picture.messages.shown.size(), 0);
    QCOMPARE(child<PictureBox>(w, "picMain")->size(), QSize(256, 256));
    QCOMPARE(w.windowTitle(), QString("Get color from a picture (incomplete picture)"));
    picture.hover(QPoint(4, 4));
    QVERIFY(w.windowTitle().endsWith(" (incomplete picture)"));
    // What goes to the main window is the code alone.
    QString code = w.windowTitle().left(7);
    QTest::mouseClick(child<PictureBox>(w, "picMain"), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(picture.text(), code);

    // A whole one after it drops the note.
    Picture again;
    again.open(whole.fileName());
    QCOMPARE(again.form->windowTitle(), QString("Get color from a picture"));
}

void TestTintwellPictureFiles::a_36_megapixel_photo_opens()
{
    Picture picture;
    QImage photo(6000, 6000, QImage::Format_RGB32);
    photo.fill(qRgb(0x12, 0x34, 0x56));
    photo.setPixel(5999, 5999, orange);
    QString path = picture.saved(photo, "PNG");
    photo = QImage();
    picture.open(path);
    QCOMPARE(picture.messages.shown.size(), 0);
    auto *shown = child<PictureBox>(*picture.form, "picMain");
    QCOMPARE(shown->size(), QSize(6000, 6000));
    // Its last pixel can be scrolled to and read.
    child<QScrollBar>(*picture.form, "h")->triggerAction(QAbstractSlider::SliderToMaximum);
    child<QScrollBar>(*picture.form, "v")->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(shown->geometry().bottomRight(),
        QPoint(child<QScrollBar>(*picture.form, "h")->width() - 1,
            child<QScrollBar>(*picture.form, "v")->height() - 1));
    picture.hover(QPoint(5999, 5999));
    QCOMPARE(picture.form->windowTitle(), QString("#FF8000"));
}

void TestTintwellPictureFiles::cancelled_open()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    QRect empty_view = child<PictureBox>(w, "picMain")->geometry();
    picture.dialogs.cancel();
    child<QAction>(w, "mnuOpenFile")->trigger();
    QCOMPARE(child<PictureBox>(w, "picMain")->geometry(), empty_view);

    // After a choice, a cancel loads the same file again: the view is back at its corner.
    picture.open(picture.saved(orange_and_blue(QSize(2000, 16))));
    child<QScrollBar>(w, "h")->setValue(2000);
    picture.dialogs.cancel();
    child<QAction>(w, "mnuOpenFile")->trigger();
    QCOMPARE(child<PictureBox>(w, "picMain")->pos(), QPoint(0, 0));
    QCOMPARE(picture.dialogs.unexpected, 0);
}

QTEST_MAIN(TestTintwellPictureFiles)
#include "test_tintwell_picture_files.moc"
