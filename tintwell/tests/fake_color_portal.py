#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A desktop portal that answers a colour pick with one colour, on the session bus, for the test
# of a Wayland session's screen picker:  fake_color_portal.py RED GREEN BLUE  (0 to 1 each).
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
XML = """<node><interface name="org.freedesktop.portal.Screenshot">
  <method name="PickColor"><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
    <arg type="o" direction="out"/></method>
</interface></node>"""
color = tuple(float(c) for c in sys.argv[1:4])


def called(connection, sender, path, interface, method, args, invocation):
    token = args[1]["handle_token"] if "handle_token" in args[1] else "t"
    request = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
    invocation.return_value(GLib.Variant("(o)", (request,)))
    results = {"color": GLib.Variant("(ddd)", color)}
    connection.emit_signal(sender, request, "org.freedesktop.portal.Request", "Response",
                           GLib.Variant("(ua{sv})", (0, results)))


def acquired(connection, name):
    connection.register_object(PATH, Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0], called)


Gio.bus_own_name(Gio.BusType.SESSION, SERVICE, Gio.BusNameOwnerFlags.NONE, acquired, None, None)
GLib.MainLoop().run()
