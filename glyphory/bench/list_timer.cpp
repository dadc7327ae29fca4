// SPDX-License-Identifier: MIT
// How long the chart takes to do what a user waits for: ticking "All HTML names" (2,231 rows
// filled and painted), scrolling that list a page at a time to its end (the time of one page),
// unticking it,
// and searches typed key by key. Prints one "name median_ms max_ms" line per step.
//   list_timer FOLDER_WITH_CHARS_TXT [RUNS]
#include "glyphory/main_window.h"

#include "bench/window_timing.h"
#include "common/settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using bench::report;
using bench::timed;

namespace {

void type(QLineEdit *box, const char *text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: list_timer FOLDER_WITH_CHARS_TXT [RUNS]\n");
        return 2;
    }
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    QTemporaryDir settings_folder;
    QTemporaryDir fallback;
    common::SettingsStore settings(settings_folder.path());
    std::vector<double> tick, scroll, untick, by_name, by_character, by_number;
    for (int run = 0; run < runs; ++run) {
        // A new window each run: the first tick also builds the list of every name.
        glyphory::Form1 window(QString::fromLocal8Bit(argv[1]), fallback.path(), 15, settings);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        auto *all_names = window.findChild<QCheckBox *>(QStringLiteral("chkAllNames"));
        auto *list = window.findChild<QListView *>(QStringLiteral("List1"));
        auto *search = window.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        tick.push_back(timed(window, [&] { QTest::mouseClick(all_names, Qt::LeftButton); }));
        if (list->model()->rowCount() != 2231)
            return 1;
        list->setFocus();
        int pages = 0;
        double whole = timed(window, [&] {
            while (list->currentIndex().row() < list->model()->rowCount() - 1) {
                QTest::keyClick(list, Qt::Key_PageDown);
                list->repaint();
                ++pages;
            }
        });
        scroll.push_back(whole / std::max(1, pages));
        untick.push_back(timed(window, [&] { QTest::mouseClick(all_names, Qt::LeftButton); }));
        by_name.push_back(timed(window, [&] { type(search, "NotEqualTilde;"); }));
        by_character.push_back(timed(window, [&] { type(search, "U+2192"); }));
        by_number.push_back(timed(window, [&] { type(search, "&#x1D504;"); }));
        window.close();
    }
    std::printf("%-28s %8s %8s\n", "glyphory step", "median ms", "max ms");
    report("tick All HTML names", tick);
    report("scroll one page down", scroll);
    report("untick All HTML names", untick);
    report("type NotEqualTilde; (14 keys)", by_name);
    report("type U+2192 (6 keys)", by_character);
    report("type &#x1D504; (9 keys)", by_number);
    return 0;
}
