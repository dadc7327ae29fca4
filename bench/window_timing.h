// SPDX-License-Identifier: MIT
// What the window benches share: a step timed with everything it queued, painting included, and
// one "name median_ms max_ms" line per step.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

inline double timed(QWidget &window, const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    window.repaint();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

inline void report(const char *name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-34s %8.2f %8.2f\n", name, times[times.size() / 2], times.back());
}

}
