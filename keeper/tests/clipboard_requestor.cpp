// SPDX-License-Identifier: MIT
// Asks the clipboard's owner for the requests that xclip cannot make, and checks the answers
// against the expected text (UTF-8, all of it Latin-1 but for one '—'):
//   clipboard_requestor TEXT LATIN1
// MULTIPLE with a failing pair, TIMESTAMP, a requestor that names no property, a request
// dated before the owner took the clipboard, and an unknown target.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *connection;
xcb_window_t window;
int failures = 0;

void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "clipboard_requestor: %s\n", what);
        ++failures;
    }
}

xcb_atom_t atom(const char *name)
{
    auto *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    xcb_atom_t found = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return found;
}

template <typename Event> Event wait_for(std::uint8_t type)
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7F) == type) {
            Event found = *reinterpret_cast<Event *>(event);
            std::free(event);
            return found;
        }
        std::free(event);
    }
    std::fprintf(stderr, "clipboard_requestor: the display went away\n");
    std::exit(1);
}

struct Property {
    xcb_atom_t type = XCB_NONE;
    int format = 0;
    std::string bytes;
};

Property take_property(xcb_atom_t property)
{
    Property result;
    auto *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
        nullptr);
    if (reply) {
        result.type = reply->type;
        result.format = reply->format;
        result.bytes.assign(static_cast<const char *>(xcb_get_property_value(reply)),
            xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return result;
}

// Sends one request and gives the property that the answer names (None when refused).
xcb_atom_t convert(
    xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property, xcb_timestamp_t time)
{
    xcb_convert_selection(connection, window, selection, target, property, time);
    xcb_flush(connection);
    return wait_for<xcb_selection_notify_event_t>(XCB_SELECTION_NOTIFY).property;
}

}

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const std::string text = argv[1], latin1 = argv[2];
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_change_property(
        connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t now = wait_for<xcb_property_notify_event_t>(XCB_PROPERTY_NOTIFY).time;

    xcb_atom_t clipboard = atom("CLIPBOARD"), multiple = atom("MULTIPLE"),
               utf8_string = atom("UTF8_STRING"), timestamp = atom("TIMESTAMP"),
               unknown = atom("image/x-handtools-none"), pairs_property = atom("HT_PAIRS"),
               p1 = atom("HT_P1"), p2 = atom("HT_P2"), p3 = atom("HT_P3"), p4 = atom("HT_P4");

    // MULTIPLE: each pair is answered on its own property; the unknown target's becomes None.
    const xcb_atom_t pairs[] = { utf8_string, p1, XCB_ATOM_STRING, p2, timestamp, p3, unknown, p4 };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, pairs_property,
        atom("ATOM_PAIR"), 32, std::size(pairs), pairs);
    check(convert(clipboard, multiple, pairs_property, now) == pairs_property,
        "MULTIPLE was refused");
    Property answered = take_property(pairs_property);
    std::vector<xcb_atom_t> got(answered.bytes.size() / 4);
    std::memcpy(got.data(), answered.bytes.data(), got.size() * 4);
    check(got
            == std::vector<xcb_atom_t> { utf8_string, p1, XCB_ATOM_STRING, p2, timestamp, p3,
                unknown, XCB_NONE },
        "MULTIPLE's pairs came back wrong");
    Property p1_value = take_property(p1);
    check(
        p1_value.type == utf8_string && p1_value.bytes == text, "MULTIPLE's UTF8_STRING is wrong");
    Property p2_value = take_property(p2);
    check(
        p2_value.type == XCB_ATOM_STRING && p2_value.bytes == latin1, "MULTIPLE's STRING is wrong");
    Property p3_value = take_property(p3);
    std::uint32_t since = 0;
    if (p3_value.bytes.size() == 4)
        std::memcpy(&since, p3_value.bytes.data(), 4);
    check(p3_value.type == XCB_ATOM_INTEGER && p3_value.format == 32 && since != 0
            && static_cast<std::int32_t>(now - since) >= 0,
        "MULTIPLE's TIMESTAMP is not a time before this request");

    // A requestor from before the ICCCM names no property: the answer goes on the target's.
    check(convert(clipboard, utf8_string, XCB_NONE, XCB_CURRENT_TIME) == utf8_string,
        "a request without a property was refused");
    check(take_property(utf8_string).bytes == text,
        "a request without a property got the wrong text");

    check(convert(clipboard, utf8_string, p1, since - 1) == XCB_NONE,
        "a request dated before the owner took the clipboard was answered");
    check(convert(clipboard, unknown, p1, now) == XCB_NONE, "an unknown target was answered");
    xcb_disconnect(connection);
    return failures == 0 ? 0 : 1;
}
