// SPDX-License-Identifier: MIT
// Times a program from its start to its first painted frame on the X display: the first damage
// of one of its top-level windows, which the server reports once the program has put pixels
// there (a window mapped blank, before its first paint, does not count). Reads the program's
// peak memory at that moment and then ends it. Prints
// "<ms to first paint> <peak KiB> <ms to first map> <processor ms>", the last its user and system
// time until it was ended (every thread's, those that ended before included), which the load
// of the machine moves less than the first.
//   startup_timer PROGRAM [ARG...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long peak_kib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_timer PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_timer: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "startup_timer: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    auto start = std::chrono::steady_clock::now();
    auto since_start = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double mapped_ms = -1;
    double painted_ms = -1;
    long peak = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Every new top-level window is watched from its making, before it can be drawn.
            auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY && mapped_ms < 0) {
            mapped_ms = since_start();
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            painted_ms = since_start();
            peak = peak_kib(child);
            std::free(event);
            break;
        }
        std::free(event);
    }
    kill(child, SIGTERM);
    rusage used {};
    wait4(child, nullptr, 0, &used);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    std::printf(
        "%.1f %ld %.1f %.1f\n", painted_ms, peak, mapped_ms, ms(used.ru_utime) + ms(used.ru_stime));
    xcb_disconnect(connection);
    return 0;
}
