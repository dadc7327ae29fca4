// SPDX-License-Identifier: MIT
// Serves a text on the clipboard after the tool that copied it has ended, until another
// program copies or the display closes.
//   handtools-clipboard FILE [WINDOW]
//   handtools-clipboard --wayland FILE
// FILE holds the text as UTF-8, private to the user; it is deleted once read, so the text never
// shows on a command line. WINDOW is the clipboard owner that hands the text over: the keeper
// takes the clipboard only while that window, or nobody, still owns it. With --wayland it
// serves the text on the Wayland compositor instead, while the selection still holds that text
// or nothing; it ends at once, with status 3, where the compositor offers no data control.
#include "clipboard_keeper.h"
#include "wayland_keeper.h"

#include "common/core/posix_io.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The keeper outlives the program that started it: it must hold no terminal, no pipe of a shell
// or test harness that waits for its end, and no folder that someone may want to unmount.
void detach()
{
    std::signal(SIGPIPE, SIG_IGN); // a closed display shows as an error of the connection
    std::signal(SIGHUP, SIG_IGN);
    ::setsid();
    common::posix::FileDescriptor null(::open("/dev/null", O_RDWR));
    if (null.valid()) {
        for (int fd = 0; fd <= 2; ++fd)
            ::dup2(null.get(), fd);
        // Opened as 0, 1 or 2 itself, it stays open as that stream.
        if (null.get() <= 2)
            (void)null.release();
    }
    if (::close_range(3, ~0U, 0) != 0) {
        long last = ::sysconf(_SC_OPEN_MAX);
        for (int fd = 3; fd < (last > 0 ? last : 1024); ++fd)
            ::close(fd);
    }
}

std::optional<std::string> take_hand_over_file(const char *path)
{
    common::posix::FileDescriptor fd(::open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    struct stat status { };
    std::optional<std::string> text;
    if (::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode)) {
        text.emplace();
        text->reserve(static_cast<std::size_t>(status.st_size) + 1);
        if (common::posix::read_all(fd.get(), *text) != 0)
            text.reset();
    }
    fd.reset();
    ::unlink(path);
    return text;
}

int serve_on_wayland(const char *file)
{
    detach();
    std::optional<std::string> text = take_hand_over_file(file);
    if (!text)
        return 1;
    if (::chdir("/") != 0)
        return 1;
    keeper::WaylandClipboardKeeper keeper(std::move(*text));
    if (!keeper.usable())
        return 3;
    if (!keeper.take())
        return 0;
    keeper.serve();
    return 0;
}

}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--wayland") == 0)
        return serve_on_wayland(argv[2]);
    if (argc < 2 || argc > 3)
        return 2;
    xcb_window_t handed_from = XCB_NONE;
    if (argc == 3) {
        char *end = nullptr;
        unsigned long id = std::strtoul(argv[2], &end, 0);
        if (end == argv[2] || *end != '\0' || id > UINT32_MAX)
            return 2;
        handed_from = static_cast<xcb_window_t>(id);
    }
    detach();
    std::optional<std::string> text = take_hand_over_file(argv[1]);
    if (!text)
        return 1;
    if (::chdir("/") != 0)
        return 1;

    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return 1;
    }
    keeper::ClipboardKeeper keeper(connection, screen, std::move(*text));
    if (!keeper.take(handed_from))
        return 0; // someone copied meanwhile: that text stays
    keeper.serve();
    return 0;
}
