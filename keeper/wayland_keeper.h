// SPDX-License-Identifier: MIT
// The keeper's selection source on a Wayland compositor: a copied text dies with the client
// that offered it, so the keeper offers it again through the wlr data-control protocol, which a
// client may use without a window or the keyboard focus. A compositor without that protocol
// leaves the keeper nothing to do.
#pragma once

#include <string>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

namespace keeper {

class WaylandClipboardKeeper {
public:
    // Connects to the compositor that WAYLAND_DISPLAY names; the text is UTF-8.
    explicit WaylandClipboardKeeper(std::string text);
    ~WaylandClipboardKeeper();
    WaylandClipboardKeeper(const WaylandClipboardKeeper &) = delete;
    WaylandClipboardKeeper &operator=(const WaylandClipboardKeeper &) = delete;

    // Connected, and the compositor offers data control on a seat.
    bool usable() const { return device != nullptr; }

    // Becomes the selection's source, but only while the selection still holds the handed-over
    // text (the program that copied it is waiting for us) or nothing (it has ended).
    bool take();

    // Answers requests until another client sets the selection or the compositor goes away.
    void serve();

    // Listener entry points of the protocol objects; not for other callers.
    void registry_global(
        wl_registry *registry, unsigned name, const char *interface, unsigned version);
    void device_data_offer(zwlr_data_control_offer_v1 *offer);
    void device_selection(zwlr_data_control_offer_v1 *offer);
    void device_finished();
    void offer_mime_type(zwlr_data_control_offer_v1 *offer, const char *mime_type);
    void source_send(const char *mime_type, int fd);
    void source_cancelled();

private:
    std::string current_selection_text();
    void forget_offer(zwlr_data_control_offer_v1 *&offer);

    std::string utf8;
    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    zwlr_data_control_manager_v1 *manager = nullptr;
    zwlr_data_control_device_v1 *device = nullptr;
    zwlr_data_control_source_v1 *source = nullptr;
    // The newest offer the compositor introduced, and the one that is the selection now.
    zwlr_data_control_offer_v1 *incoming = nullptr;
    zwlr_data_control_offer_v1 *selection = nullptr;
    // The text form each offers, best first of those we read; empty when it offers none.
    std::string incoming_mime;
    std::string selection_mime;
    bool selection_known = false;
    bool ended = false;
};

}
