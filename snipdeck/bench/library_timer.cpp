// SPDX-License-Identifier: MIT
// How long the browser takes over a large library: the load of 10,000 snippets (read, listed,
// first one shown), a Find step over the names and one over codes and comments, a Find that
// goes through every snippet without a match, showing a snippet with a 3 MB line, and copying
// it whole. Prints one "name median_ms max_ms" line per step.
//   library_timer [RUNS]
#include "snipdeck/main_window.h"

#include "bench/window_timing.h"
#include "common/row_list.h"
#include "common/testing/scripted_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using bench::report;
using bench::timed;

namespace {

constexpr int snippets = 10000;

// Snippets of a few lines each, as a hand-kept library has them; every hundredth name says
// "table", and one code in the middle holds a word that no name has. The last one is a picture
// as a data: address, one line of 3 MB.
QByteArray library()
{
    QByteArray file;
    for (int i = 0; i < snippets; ++i) {
        if (i > 0)
            file += "%\r\n";
        QByteArray n = QByteArray::number(i);
        file += (i % 100 == 0 ? "Table layout " : "Snippet ") + n + "\r\n<body>\r\nA comment on "
            + n + "\r\n<div class=\"box-" + n + "\">\r\n  <p>Some text " + n
            + (i == snippets / 2 ? " marmalade" : "") + "</p>\r\n</div>\r\n\r\n";
    }
    file += "%\r\nPicture\r\n<body>\r\na picture\r\n<img src=\"data:image/png;base64,"
        + QByteArray(3000000, 'A') + "\">\r\n";
    return file;
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    QTemporaryDir folder;
    const QString path = folder.filePath("codes.txt");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(library()) < 0)
            return 1;
    }
    const snipdeck::LibraryFiles files { QFile::encodeName(path).toStdString(),
        QFile::encodeName(folder.filePath("starter.txt")).toStdString() };
    std::vector<double> load, name_step, everywhere_step, no_match, no_match_everywhere, long_line,
        copy;
    for (int run = 0; run < runs; ++run) {
        common::testing::ScriptedMessages messages;
        std::unique_ptr<snipdeck::Form1> window;
        double loaded = 0;
        {
            QElapsedTimer clock;
            clock.start();
            window = std::make_unique<snipdeck::Form1>(messages, files, 15.0);
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get()))
                return 1;
            window->repaint();
            QCoreApplication::processEvents();
            loaded = double(clock.nsecsElapsed()) / 1e6;
        }
        load.push_back(loaded);
        auto *list = window->findChild<common::RowList *>(QStringLiteral("List1"));
        auto *search = window->findChild<QLineEdit *>(QStringLiteral("txtFind"));
        auto *find = window->findChild<QPushButton *>(QStringLiteral("cmdFind"));
        auto *everywhere = window->findChild<QCheckBox *>(QStringLiteral("chkFindInCode"));
        auto *copy_button = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        if (!list || !search || !find || !everywhere || !copy_button
            || list->count() != snippets + 1)
            return 1;

        // Steps through the names that hold "table", a hundred apart.
        search->setText(QStringLiteral("table"));
        for (int step = 0; step < 5; ++step)
            name_step.push_back(timed(*window, [&] { find->click(); }));
        everywhere->setChecked(true);
        search->setText(QStringLiteral("MARMALADE"));
        everywhere_step.push_back(timed(*window, [&] { find->click(); }));
        if (list->currentRow() != snippets / 2)
            return 1;
        search->setText(QStringLiteral("no such text"));
        messages.answer(common::MessageAnswer::Ok);
        no_match_everywhere.push_back(timed(*window, [&] { find->click(); }));
        everywhere->setChecked(false);
        search->setText(QStringLiteral("no such name"));
        messages.answer(common::MessageAnswer::Ok);
        no_match.push_back(timed(*window, [&] { find->click(); }));

        long_line.push_back(timed(*window, [&] { list->setCurrentRow(snippets); }));
        copy.push_back(timed(*window, [&] { copy_button->click(); }));
        if (QGuiApplication::clipboard()->text().size() < 3000000)
            return 1;
    }
    report("load 10,000 snippets, shown", load);
    report("Find step over names", name_step);
    report("Find step over codes, comments", everywhere_step);
    report("Find, no name matches", no_match);
    report("Find, nothing anywhere matches", no_match_everywhere);
    report("show a 3 MB line", long_line);
    report("copy the 3 MB line", copy);
    return 0;
}
