// SPDX-License-Identifier: MIT
// The keeper's selection owner: serves one text on the CLIPBOARD selection straight over the X
// protocol, so the background program carries no toolkit (a few MiB instead of twenty).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace keeper {

// The text as ISO Latin-1, for the STRING target: a character that Latin-1 cannot hold, and a
// byte that is not UTF-8, becomes '?'.
std::string latin1_from_utf8(std::string_view utf8);

// True when every character of the UTF-8 text is in Latin-1.
bool fits_latin1(std::string_view utf8);

class ClipboardKeeper {
public:
    // Takes the connection; the text is UTF-8.
    ClipboardKeeper(xcb_connection_t *connection, int screen_number, std::string text);
    ~ClipboardKeeper();
    ClipboardKeeper(const ClipboardKeeper &) = delete;
    ClipboardKeeper &operator=(const ClipboardKeeper &) = delete;

    // Becomes the clipboard's owner, but only while the clipboard still holds the handed-over
    // text: its owner is still the window `handed_from` (the program that copied it, waiting
    // for us) or nobody (that program has ended). A text someone copied since is never replaced.
    // With XCB_NONE as `handed_from`, takes the clipboard from whoever holds it.
    bool take(xcb_window_t handed_from);

    // Answers requests until another client takes the clipboard or the display goes away.
    void serve();

private:
    struct Transfer {
        xcb_window_t window;
        xcb_atom_t property;
        xcb_atom_t type;
        const std::string *data;
        std::size_t offset;
        std::int64_t last_activity_ms;
    };

    void intern_atoms();
    xcb_timestamp_t server_time();
    void answer(const xcb_selection_request_event_t &request);
    bool convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    bool convert_multiple(xcb_window_t requestor, xcb_atom_t property);
    void put_text(
        xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, const std::string &data);
    void property_deleted(xcb_window_t requestor, xcb_atom_t property);
    void window_gone(xcb_window_t requestor);
    void forget_transfer(std::size_t index);
    void drop_stale_transfers();
    const std::string &latin1();

    xcb_connection_t *connection;
    xcb_window_t window = XCB_NONE;
    xcb_window_t root = XCB_NONE;
    std::string utf8;
    std::optional<std::string> latin1_text;
    xcb_timestamp_t owned_since = XCB_CURRENT_TIME;
    std::size_t chunk_size = 0;
    std::vector<Transfer> transfers;

    struct Atoms {
        xcb_atom_t clipboard, targets, multiple, timestamp, incr, atom_pair, utf8_string, text,
            text_plain_utf8;
    } atoms {};
};

}
