// SPDX-License-Identifier: MIT
#include "common/app_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Layout {
    const char *name;
    const char *program_folder; // relative to the root
    QStringList files; // relative to the root; a trailing "/" makes a folder
    const char *found_in; // relative to the root
};

}

class TestAppPaths : public QObject {
    Q_OBJECT
private slots:
    void data_file_lookup();
};

void TestAppPaths::data_file_lookup()
{
    const Layout layouts[] = {
        { .name = "build tree: beside the program",
            .program_folder = "bin",
            .files = { "bin/colors.txt" },
            .found_in = "bin" },
        { .name = "beside the program wins over the data folder",
            .program_folder = "libexec/handtools",
            .files = { "libexec/handtools/colors.txt", "share/handtools/colors.txt" },
            .found_in = "libexec/handtools" },
        { .name = "installed: the data folder two levels up",
            .program_folder = "libexec/handtools",
            .files = { "share/handtools/colors.txt" },
            .found_in = "share/handtools" },
        { .name = "a program one level below the prefix",
            .program_folder = "bin",
            .files = { "share/handtools/colors.txt" },
            .found_in = "share/handtools" },
        { .name = "a folder of the file's name is no file",
            .program_folder = "libexec/handtools",
            .files = { "libexec/handtools/colors.txt/", "share/handtools/colors.txt" },
            .found_in = "share/handtools" },
        { .name = "nowhere: the program's own folder",
            .program_folder = "libexec/handtools",
            .files = { "share/handtools/chars.txt" },
            .found_in = "libexec/handtools" },
    };
    for (const Layout &layout : layouts) {
        QTemporaryDir root;
        QDir dir(root.path());
        QVERIFY(dir.mkpath(layout.program_folder));
        for (const QString &file : layout.files) {
            if (file.endsWith('/')) {
                QVERIFY(dir.mkpath(file));
                continue;
            }
            QVERIFY(dir.mkpath(QFileInfo(file).path()));
            QFile data(dir.filePath(file));
            QVERIFY(data.open(QIODevice::WriteOnly));
        }
        const QString found
            = common::data_folder("colors.txt", dir.filePath(layout.program_folder));
        QVERIFY2(found == dir.filePath(layout.found_in),
            qPrintable(QString("%1: %2").arg(layout.name, found)));
    }
}

QTEST_GUILESS_MAIN(TestAppPaths)
#include "test_app_paths.moc"
