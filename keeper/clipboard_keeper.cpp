// SPDX-License-Identifier: MIT
#include "clipboard_keeper.h"

#include "common/core/utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace keeper {

namespace {

    // An incremental transfer whose requestor has not taken the next piece for this long is
    // dropped.
    constexpr std::int64_t transfer_timeout_ms = 10000;

    std::int64_t now_ms()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

}

std::string latin1_from_utf8(std::string_view utf8)
{
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = common::utf8::next(utf8, at);
        latin1 += code <= 0xFF ? static_cast<char>(code) : '?';
    }
    return latin1;
}

bool fits_latin1(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();) {
        if (common::utf8::next(utf8, at) > 0xFF)
            return false;
    }
    return true;
}

ClipboardKeeper::ClipboardKeeper(xcb_connection_t *display, int screen_number, std::string text)
    : connection(display)
    , utf8(std::move(text))
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen_number && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    root = screens.data->root;
    // Pieces stay within the core protocol's request size, so no request needs BIG-REQUESTS;
    // 24 bytes are the ChangeProperty request's own.
    chunk_size = std::size_t { xcb_get_setup(connection)->maximum_request_length } * 4 - 24;

    window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    intern_atoms();
}

ClipboardKeeper::~ClipboardKeeper() { xcb_disconnect(connection); }

void ClipboardKeeper::intern_atoms()
{
    static constexpr const char *names[] = { "CLIPBOARD", "TARGETS", "MULTIPLE", "TIMESTAMP",
        "INCR", "ATOM_PAIR", "UTF8_STRING", "TEXT", "text/plain;charset=utf-8" };
    xcb_atom_t *slots[] = { &atoms.clipboard, &atoms.targets, &atoms.multiple, &atoms.timestamp,
        &atoms.incr, &atoms.atom_pair, &atoms.utf8_string, &atoms.text, &atoms.text_plain_utf8 };
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        *slots[i] = reply ? reply->atom : XCB_NONE;
        std::free(reply);
    }
}

// The server's present time, from the notice of an empty append to a property of our window:
// taking a selection at CurrentTime could let an older request win.
xcb_timestamp_t ClipboardKeeper::server_time()
{
    xcb_change_property(
        connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        bool ours = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<xcb_property_notify_event_t *>(event)->window == window;
        xcb_timestamp_t time = ours ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time
                                    : XCB_CURRENT_TIME;
        std::free(event);
        if (ours)
            return time;
    }
    return XCB_CURRENT_TIME;
}

bool ClipboardKeeper::take(xcb_window_t handed_from)
{
    if (atoms.clipboard == XCB_NONE)
        return false;
    owned_since = server_time();
    if (owned_since == XCB_CURRENT_TIME)
        return false;
    // The owner is checked and replaced while no other client can copy in between.
    xcb_grab_server(connection);
    xcb_get_selection_owner_reply_t *before = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atoms.clipboard), nullptr);
    bool still_ours = before
        && (handed_from == XCB_NONE || before->owner == handed_from || before->owner == XCB_NONE);
    std::free(before);
    if (still_ours)
        xcb_set_selection_owner(connection, window, atoms.clipboard, owned_since);
    xcb_ungrab_server(connection);
    if (!still_ours)
        return false;
    xcb_get_selection_owner_reply_t *after = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atoms.clipboard), nullptr);
    bool owns = after && after->owner == window;
    std::free(after);
    return owns;
}

void ClipboardKeeper::serve()
{
    pollfd socket { xcb_get_file_descriptor(connection), POLLIN, 0 };
    for (;;) {
        xcb_flush(connection);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            switch (event->response_type & 0x7F) {
            case XCB_SELECTION_CLEAR:
                // Another client owns the clipboard now: our text is no longer the one to paste.
                if (reinterpret_cast<xcb_selection_clear_event_t *>(event)->selection
                    == atoms.clipboard) {
                    std::free(event);
                    return;
                }
                break;
            case XCB_SELECTION_REQUEST:
                answer(*reinterpret_cast<xcb_selection_request_event_t *>(event));
                break;
            case XCB_PROPERTY_NOTIFY: {
                auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
                if (notify->state == XCB_PROPERTY_DELETE)
                    property_deleted(notify->window, notify->atom);
                break;
            }
            case XCB_DESTROY_NOTIFY:
                window_gone(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
                break;
            default: // errors from requests on requestor windows that have gone meanwhile
                break;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return; // the display has closed
        drop_stale_transfers();
        xcb_flush(connection);
        ::poll(&socket, 1, transfers.empty() ? -1 : 1000);
    }
}

void ClipboardKeeper::answer(const xcb_selection_request_event_t &request)
{
    // A requestor from before the ICCCM names no property: the target then names it.
    xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
    bool in_time = request.time == XCB_CURRENT_TIME
        || static_cast<std::int32_t>(request.time - owned_since) >= 0;
    bool done = false;
    if (request.selection == atoms.clipboard && request.owner == window && in_time) {
        if (request.target == atoms.multiple)
            done = request.property != XCB_NONE && convert_multiple(request.requestor, property);
        else
            done = convert(request.requestor, request.target, property);
    }

    xcb_selection_notify_event_t notify {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = done ? property : XCB_NONE;
    char event[32] {};
    std::memcpy(event, &notify, std::min(sizeof notify, sizeof event));
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
}

bool ClipboardKeeper::convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
{
    if (target == atoms.targets) {
        const xcb_atom_t offered[] = { atoms.targets, atoms.multiple, atoms.timestamp,
            atoms.utf8_string, atoms.text_plain_utf8, XCB_ATOM_STRING, atoms.text };
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM,
            32, std::size(offered), offered);
    } else if (target == atoms.timestamp) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property,
            XCB_ATOM_INTEGER, 32, 1, &owned_since);
    } else if (target == atoms.utf8_string || target == atoms.text_plain_utf8) {
        put_text(requestor, property, target, utf8);
    } else if (target == XCB_ATOM_STRING) {
        put_text(requestor, property, XCB_ATOM_STRING, latin1());
    } else if (target == atoms.text) {
        // TEXT leaves the encoding to the owner: Latin-1 where it holds the text, else UTF-8.
        if (fits_latin1(utf8))
            put_text(requestor, property, XCB_ATOM_STRING, latin1());
        else
            put_text(requestor, property, atoms.utf8_string, utf8);
    } else {
        return false;
    }
    return true;
}

// MULTIPLE: the property holds pairs of target and property; each is converted in turn, and a
// pair that fails gets None as its property.
bool ClipboardKeeper::convert_multiple(xcb_window_t requestor, xcb_atom_t property)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(
            connection, 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, chunk_size / 4),
        nullptr);
    if (!reply || reply->format != 32) {
        std::free(reply);
        return false;
    }
    int count = xcb_get_property_value_length(reply) / 4;
    std::vector<xcb_atom_t> pairs(static_cast<const xcb_atom_t *>(xcb_get_property_value(reply)),
        static_cast<const xcb_atom_t *>(xcb_get_property_value(reply)) + count);
    std::free(reply);
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i + 1] == XCB_NONE)
            continue;
        if (pairs[i] == atoms.multiple || !convert(requestor, pairs[i], pairs[i + 1]))
            pairs[i + 1] = XCB_NONE;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, atoms.atom_pair, 32,
        pairs.size(), pairs.data());
    return true;
}

void ClipboardKeeper::put_text(
    xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, const std::string &data)
{
    if (data.size() <= chunk_size) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
            data.size(), data.data());
        return;
    }
    // Too large for one request: the requestor takes the text in pieces (INCR), deleting the
    // property after each one; we follow its deletions on its window.
    for (std::size_t i = transfers.size(); i-- > 0;)
        if (transfers[i].window == requestor && transfers[i].property == property)
            transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(i));
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, requestor, XCB_CW_EVENT_MASK, &events);
    auto size = static_cast<std::uint32_t>(std::min<std::size_t>(data.size(), UINT32_MAX));
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, requestor, property, atoms.incr, 32, 1, &size);
    transfers.push_back({ requestor, property, type, &data, 0, now_ms() });
}

void ClipboardKeeper::property_deleted(xcb_window_t requestor, xcb_atom_t property)
{
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        Transfer &transfer = transfers[i];
        if (transfer.window != requestor || transfer.property != property)
            continue;
        std::size_t piece = std::min(chunk_size, transfer.data->size() - transfer.offset);
        // The last piece is empty: it tells the requestor that the text is complete.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, transfer.type,
            8, piece, transfer.data->data() + transfer.offset);
        if (piece == 0) {
            forget_transfer(i);
        } else {
            transfer.offset += piece;
            transfer.last_activity_ms = now_ms();
        }
        return;
    }
}

void ClipboardKeeper::window_gone(xcb_window_t requestor)
{
    std::erase_if(transfers, [requestor](const Transfer &t) { return t.window == requestor; });
}

void ClipboardKeeper::forget_transfer(std::size_t index)
{
    xcb_window_t requestor = transfers[index].window;
    transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(index));
    bool more = std::any_of(transfers.begin(), transfers.end(),
        [requestor](const Transfer &t) { return t.window == requestor; });
    if (!more) {
        const std::uint32_t none = 0;
        xcb_change_window_attributes(connection, requestor, XCB_CW_EVENT_MASK, &none);
    }
}

void ClipboardKeeper::drop_stale_transfers()
{
    std::int64_t now = now_ms();
    for (std::size_t i = transfers.size(); i-- > 0;)
        if (now - transfers[i].last_activity_ms > transfer_timeout_ms)
            forget_transfer(i);
}

const std::string &ClipboardKeeper::latin1()
{
    if (!latin1_text)
        latin1_text = latin1_from_utf8(utf8);
    return *latin1_text;
}

}
