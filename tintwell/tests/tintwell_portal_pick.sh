#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# In a Wayland session (as the program sees it: WAYLAND_DISPLAY set, drawn through XWayland's
# xcb) the screen cannot be grabbed: "Pick from screen" asks the desktop portal, here one that
# answers #336699, which Copy Color then copies. Without a portal it says so in a message box.
set -euo pipefail
source "$(dirname "$0")/../../common/testing/display.sh"
tintwell=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A session bus of its own that starts no services: no real portal answers in the test's place.
cat >"$work/bus.conf" <<CONF
<busconfig><type>session</type><listen>unix:tmpdir=$work</listen>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
CONF
on_display 800x600x24 dbus-run-session --config-file="$work/bus.conf" -- bash -c '
    set -e
    source "$2"
    /usr/bin/python3 "$3" 0.2 0.4 0.6 & portal=$!
    has_portal() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop | grep -q true; }
    eventually has_portal || { echo "the test portal did not start" >&2; end_children $portal; exit 1; }
    WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=xcb "$1" & pid=$!
    fail() { echo "$1" >&2; end_children $pid $portal 2>/dev/null; exit 1; }
    id=$(wait_for_visible Tintwell) || fail "no main window"
    click() { xdotool mousemove --window "$id" "$1" "$2" click 1; }

    click 68 324                               # Pick from screen
    # The answer comes over the bus: Copy Color until it is in.
    copied() { click 88 194; clipboard_holds "#336699"; }
    eventually copied || fail "after the portal'"'"'s pick Copy Color copied \"$(clipboard_text)\""

    end_children $portal
    wait $portal 2>/dev/null || true
    click 68 324
    two() { [ "$(xdotool search --onlyvisible --name "^Tintwell\$" | wc -l)" -eq 2 ]; }
    eventually two || fail "no message box without a portal"
    end_children $pid
' _ "$tintwell" "$(dirname "$0")/../../common/testing/display.sh" "$(dirname "$0")/fake_color_portal.py"
