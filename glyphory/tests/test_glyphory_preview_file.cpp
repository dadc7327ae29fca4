// SPDX-License-Identifier: MIT
// The preview file is the tool's own: a link planted at its name is replaced, never followed,
// and a disk that fills up leaves the last preview and no temporary file.
#include "glyphory/main_window.h"

#include "common/testing/file_faults.h"
#include "common/testing/temp_settings.h"

#include <QFileInfo>
#include <QListView>
#include <QTest>

#include <cstring>

#include <sys/stat.h>

using namespace common::testing;

namespace {

const QString preview_name = QStringLiteral("glyphory.tmp.html");

struct Tool {
    Tool()
    {
        write_bytes(app.filePath("chars.txt"), "less than=lt\r\nampersand=amp\r\n");
        window = std::make_unique<glyphory::Form1>(app.path(), fallback.path(), 15, settings.store);
        list = window->findChild<QListView *>("List1");
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    // A click on the row.
    void select(int row) const
    {
        QModelIndex index = list->model()->index(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    QTemporaryDir app;
    QTemporaryDir fallback;
    TempSettings settings;
    std::unique_ptr<glyphory::Form1> window;
    QListView *list = nullptr;
};

}

class TestGlyphoryPreviewFile : public QObject {
    Q_OBJECT
private slots:
    void planted_link_is_replaced_not_followed();
    void full_disk_leaves_the_last_preview_data();
    void full_disk_leaves_the_last_preview();
};

void TestGlyphoryPreviewFile::planted_link_is_replaced_not_followed()
{
    Tool tool;
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath("notes.txt");
    const QByteArray before = "a file of the user's\r\n";
    QVERIFY(write_bytes(theirs, before));
    const QString preview = tool.app.filePath(preview_name);
    QVERIFY(QFile::link(theirs, preview));

    tool.select(1);
    QCOMPARE(bytes_of(theirs), before);
    QVERIFY(!QFileInfo(preview).isSymLink());
    QCOMPARE(bytes_of(preview), QByteArray("&amp;\r\n"));
    struct stat st { };
    QVERIFY(::stat(QFile::encodeName(preview).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(entries(tool.app.path()), QStringList({ "chars.txt", preview_name }));
    QCOMPARE(entries(elsewhere.path()), QStringList { "notes.txt" });
}

void TestGlyphoryPreviewFile::full_disk_leaves_the_last_preview_data()
{
    add_write_fault_columns();
    add_write_fault_rows(std::strlen("&amp;\r\n"));
}

void TestGlyphoryPreviewFile::full_disk_leaves_the_last_preview()
{
    QFETCH(qulonglong, budget);
    QFETCH(int, error);
    Tool tool;
    tool.select(0);
    const QString preview = tool.app.filePath(preview_name);
    QCOMPARE(bytes_of(preview), QByteArray("&lt;\r\n"));
    {
        FaultedWrites faults(budget, error);
        tool.select(1);
    }
    QCOMPARE(bytes_of(preview), QByteArray("&lt;\r\n"));
    QCOMPARE(entries(tool.app.path()), QStringList({ "chars.txt", preview_name }));
    QCOMPARE(entries(tool.fallback.path()), QStringList {});
}

QTEST_MAIN(TestGlyphoryPreviewFile)
#include "test_glyphory_preview_file.moc"
