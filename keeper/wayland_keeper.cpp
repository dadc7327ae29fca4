// SPDX-License-Identifier: MIT
#include "wayland_keeper.h"

#include "clipboard_keeper.h"

#include "common/core/posix_io.h"

#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

namespace keeper {

namespace {

    // How long a reader or the program that hands the text over may keep us waiting.
    constexpr int transfer_timeout_ms = 10000;

    // The text forms offered, and read back from the selection in this order of preference.
    // STRING is Latin-1, as on X11; the others are UTF-8.
    constexpr const char *utf8_types[]
        = { "text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT" };
    constexpr const char *latin1_type = "STRING";

    int preference(const char *mime_type)
    {
        for (std::size_t i = 0; i < std::size(utf8_types); ++i)
            if (std::strcmp(mime_type, utf8_types[i]) == 0)
                return static_cast<int>(i);
        return -1;
    }

    bool write_all(int fd, std::string_view data)
    {
        while (!data.empty()) {
            pollfd ready { fd, POLLOUT, 0 };
            if (::poll(&ready, 1, transfer_timeout_ms) <= 0)
                return false;
            ssize_t written = ::write(fd, data.data(), data.size());
            if (written < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (written <= 0)
                return false;
            data.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    template <typename Keeper> Keeper *self(void *data) { return static_cast<Keeper *>(data); }

    const wl_registry_listener registry_listener = {
        [](void *data, wl_registry *registry, uint32_t name, const char *interface,
            uint32_t version) {
            self<WaylandClipboardKeeper>(data)->registry_global(registry, name, interface, version);
        },
        [](void *, wl_registry *, uint32_t) {},
    };

    const zwlr_data_control_offer_v1_listener offer_listener = {
        [](void *data, zwlr_data_control_offer_v1 *offer, const char *mime_type) {
            self<WaylandClipboardKeeper>(data)->offer_mime_type(offer, mime_type);
        },
    };

    const zwlr_data_control_device_v1_listener device_listener = {
        [](void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer) {
            self<WaylandClipboardKeeper>(data)->device_data_offer(offer);
        },
        [](void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer) {
            self<WaylandClipboardKeeper>(data)->device_selection(offer);
        },
        [](void *data, zwlr_data_control_device_v1 *) {
            self<WaylandClipboardKeeper>(data)->device_finished();
        },
        // The primary selection is not ours to keep.
        [](void *, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer) {
            if (offer)
                zwlr_data_control_offer_v1_destroy(offer);
        },
    };

    const zwlr_data_control_source_v1_listener source_listener = {
        [](void *data, zwlr_data_control_source_v1 *, const char *mime_type, int32_t fd) {
            self<WaylandClipboardKeeper>(data)->source_send(mime_type, fd);
        },
        [](void *data, zwlr_data_control_source_v1 *) {
            self<WaylandClipboardKeeper>(data)->source_cancelled();
        },
    };

}

WaylandClipboardKeeper::WaylandClipboardKeeper(std::string text)
    : utf8(std::move(text))
{
    display = wl_display_connect(nullptr);
    if (!display)
        return;
    registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, this);
    if (wl_display_roundtrip(display) < 0 || !seat || !manager)
        return;
    device = zwlr_data_control_manager_v1_get_data_device(manager, seat);
    zwlr_data_control_device_v1_add_listener(device, &device_listener, this);
    // The compositor answers the new device with the present selection.
    if (wl_display_roundtrip(display) < 0 || !selection_known) {
        zwlr_data_control_device_v1_destroy(device);
        device = nullptr;
    }
}

WaylandClipboardKeeper::~WaylandClipboardKeeper()
{
    if (!display)
        return;
    forget_offer(incoming);
    forget_offer(selection);
    if (source)
        zwlr_data_control_source_v1_destroy(source);
    if (device)
        zwlr_data_control_device_v1_destroy(device);
    if (manager)
        zwlr_data_control_manager_v1_destroy(manager);
    if (seat)
        wl_seat_destroy(seat);
    if (registry)
        wl_registry_destroy(registry);
    wl_display_flush(display);
    wl_display_disconnect(display);
}

void WaylandClipboardKeeper::registry_global(
    wl_registry *from, unsigned name, const char *interface, unsigned version)
{
    // The first seat: the one whose clipboard the tools copied to, on every common desktop.
    if (!seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        seat = static_cast<wl_seat *>(wl_registry_bind(from, name, &wl_seat_interface, 1));
    } else if (!manager
        && std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        manager = static_cast<zwlr_data_control_manager_v1 *>(wl_registry_bind(
            from, name, &zwlr_data_control_manager_v1_interface, std::min(version, 1U)));
    }
}

void WaylandClipboardKeeper::device_data_offer(zwlr_data_control_offer_v1 *offer)
{
    forget_offer(incoming);
    incoming = offer;
    incoming_mime.clear();
    zwlr_data_control_offer_v1_add_listener(offer, &offer_listener, this);
}

void WaylandClipboardKeeper::offer_mime_type(
    zwlr_data_control_offer_v1 *offer, const char *mime_type)
{
    if (offer != incoming)
        return;
    int rank = preference(mime_type);
    if (rank >= 0 && (incoming_mime.empty() || rank < preference(incoming_mime.c_str())))
        incoming_mime = mime_type;
}

void WaylandClipboardKeeper::device_selection(zwlr_data_control_offer_v1 *offer)
{
    forget_offer(selection);
    selection_known = true;
    selection = offer;
    selection_mime.clear();
    if (offer && offer == incoming) {
        selection_mime = incoming_mime;
        incoming = nullptr;
    }
    // Our own source set as the selection is announced to us as well; only someone else's
    // replaces it, and that comes as the source's cancel.
}

void WaylandClipboardKeeper::device_finished()
{
    ended = true;
    if (device) {
        zwlr_data_control_device_v1_destroy(device);
        device = nullptr;
    }
}

void WaylandClipboardKeeper::forget_offer(zwlr_data_control_offer_v1 *&offer)
{
    if (offer)
        zwlr_data_control_offer_v1_destroy(offer);
    offer = nullptr;
}

// The selection's text, read from the client that offers it; empty when it offers no text.
std::string WaylandClipboardKeeper::current_selection_text()
{
    std::string text;
    if (!selection || selection_mime.empty())
        return text;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return text;
    common::posix::FileDescriptor reading(ends[0]);
    zwlr_data_control_offer_v1_receive(selection, selection_mime.c_str(), ends[1]);
    wl_display_flush(display);
    ::close(ends[1]);
    char buffer[65536];
    for (;;) {
        pollfd ready { reading.get(), POLLIN, 0 };
        if (::poll(&ready, 1, transfer_timeout_ms) <= 0)
            return {};
        ssize_t got = ::read(reading.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {};
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        // A text longer than ours is not ours.
        if (text.size() > utf8.size())
            return text;
    }
}

bool WaylandClipboardKeeper::take()
{
    if (!device)
        return false;
    if (selection && current_selection_text() != utf8)
        return false; // someone copied meanwhile: that text stays
    source = zwlr_data_control_manager_v1_create_data_source(manager);
    zwlr_data_control_source_v1_add_listener(source, &source_listener, this);
    for (const char *type : utf8_types)
        zwlr_data_control_source_v1_offer(source, type);
    zwlr_data_control_source_v1_offer(source, latin1_type);
    zwlr_data_control_device_v1_set_selection(device, source);
    return wl_display_roundtrip(display) >= 0 && source && !ended;
}

void WaylandClipboardKeeper::serve()
{
    while (source && !ended && wl_display_dispatch(display) >= 0) { }
}

void WaylandClipboardKeeper::source_send(const char *mime_type, int fd)
{
    common::posix::FileDescriptor target(fd);
    // The reader may have asked for a non-blocking pipe; the writes wait for it themselves.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    if (std::strcmp(mime_type, latin1_type) == 0)
        (void)write_all(fd, latin1_from_utf8(utf8));
    else if (preference(mime_type) >= 0)
        (void)write_all(fd, utf8);
}

void WaylandClipboardKeeper::source_cancelled()
{
    // Another client set the selection: our text is no longer the one to paste.
    if (source) {
        zwlr_data_control_source_v1_destroy(source);
        source = nullptr;
    }
}

}
