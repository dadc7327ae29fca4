#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# What a screen reader hears of a running program, read from the accessibility bus as one
# reads it: the events the program sends while it is driven by keys and the pointer, and the
# groups its options stand in.
#   screen_reader_hears.py APPLICATION_NAME
import os
import subprocess
import sys
import threading
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../common/testing"))
from screen_reader import DEADLINE, application, descendants, eventually  # noqa: E402

heard = []  # (event type, detail1, role, name, focusable), in the order they came
lock = threading.Lock()


def listen(event):
    try:
        source = event.source
        entry = (event.type, event.detail1, source.getRoleName(), source.name,
                 source.getState().contains(pyatspi.STATE_FOCUSABLE))
    except Exception:  # an object gone before it was read
        return
    with lock:
        heard.append(entry)


def name_changes():
    with lock:
        return [e for e in heard if e[0] == "object:property-change:accessible-name"]


def focus_moves():
    with lock:
        return [e for e in heard if e[0] == "object:state-changed:focused" and e[1] == 1]


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def wait_for(what, probe):
    if not eventually(probe):
        raise AssertionError(f"not heard: {what}; heard {heard[-12:]}")


def glyphory(app):
    keys("ctrl+f")
    subprocess.run(["xdotool", "type", "amp"], check=True)
    # The result is told as it changes, on a line that Tab reaches.
    wait_for("the search result", lambda: [
        e for e in name_changes() if e[2] == "label" and e[4]
        and e[3].startswith("Search result: 1 of ") and "ampersand" in e[3]])
    keys("Tab")
    wait_for("the focus on the search result", lambda: focus_moves()
             and focus_moves()[-1][3].startswith("Search result: 1 of "))


def stylarc(app):
    # From Selector past the font-family box into its list, heard by what it is for with its
    # text as its value, never named by the value.
    keys("Tab", "Tab")
    wait_for("the font-family list by its name", lambda: focus_moves()
             and focus_moves()[-1][2:4] == ("combo box", "font-family"))
    window = eventually(lambda: app.getChildAtIndex(0) if app.childCount else None)
    focused = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_COMBO_BOX
               and node.getState().contains(pyatspi.STATE_FOCUSED)]
    told = [child.queryText().getText(0, -1) for child in
            (focused[0].getChildAtIndex(i) for i in range(focused[0].childCount))
            if child.getRole() == pyatspi.ROLE_TEXT] if focused else []
    if told != ["Helvetica,Arial,sans-serif"]:
        raise AssertionError(f"the focused list tells {told!r} as its text")


def slimtag(app):
    window = eventually(lambda: app.getChildAtIndex(0) if app.childCount else None)
    groups = {node.name: node for node in descendants(window)
              if node.getRole() == pyatspi.ROLE_PANEL and node.name}
    for caption, option in (("Instead of line breaks:", "Insert space"),
                            ("Write optimized code:", "To another file"),
                            ("Remove:", "Pair spaces")):
        group = groups.get(caption)
        if group is None:
            raise AssertionError(f"no group named {caption!r}; groups {sorted(groups)}")
        if option not in [group.getChildAtIndex(i).name for i in range(group.childCount)]:
            raise AssertionError(f"{option!r} is not in the group {caption!r}")
    if "Options" not in groups:
        raise AssertionError(f"no group named 'Options'; groups {sorted(groups)}")


def tintwell(app):
    window = eventually(lambda: app.getChildAtIndex(0) if app.childCount else None)
    pick = [node for node in descendants(window)
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Pick from screen"]
    if not pick:
        raise AssertionError("no button named 'Pick from screen'")
    pick[0].queryAction().doAction(0)
    # The colour under the cross-hair, told as the pointer moves.
    for x in (40, 60):
        subprocess.run(["xdotool", "mousemove", str(x), "30"], check=True)
        time.sleep(0.2)
    wait_for("the colour under the cross-hair", lambda: [
        e for e in name_changes() if e[2] == "label"
        and e[3].startswith("Color under the cross-hair: #")])
    keys("Escape")
    contrast(window)
    picture(window)
    wizard(window)


def contrast(window):
    start = [node for node in descendants(window)
             if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.startswith("Contrast")]
    if not start:
        raise AssertionError("no button named 'Contrast...'")
    start[0].queryAction().doAction(0)
    focus_window("Contrast")
    # The text colour's box has the focus; the figure is told as it changes.
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "#777777"], check=True)
    wait_for("the contrast ratio", lambda: [
        e for e in name_changes() if e[2] == "label" and e[4]
        and e[3] == "Contrast ratio: 4.48:1, AA large text only"])
    keys("Escape")
    focus_window("Tintwell")


def picture(window):
    start = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
             and node.name.startswith("Get color from file")]
    if not start:
        raise AssertionError("no button named 'Get color from file or clipboard...'")
    start[0].queryAction().doAction(0)
    focus_window("Get color from a picture")
    # An orange picture, pasted; the picture has the focus, and the first arrow key shows the
    # pick point, whose colour is told.
    shot = os.path.join(os.environ.get("XDG_RUNTIME_DIR", "/tmp"), "orange.png")
    subprocess.run(["convert", "-size", "40x30", "xc:#FF8000", shot], check=True)
    copier = subprocess.Popen(["xclip", "-selection", "clipboard", "-t", "image/png", "-i", shot])
    try:
        time.sleep(0.3)
        keys("ctrl+v", "Right")
        wait_for("the colour under the pick point", lambda: [
            e for e in name_changes() if e[2] == "image" and e[4]
            and e[3] == "Picture: #FF8000"])
    finally:
        copier.terminate()
        copier.wait()
    keys("Escape")
    focus_window("Tintwell")


def focus_window(title):
    found = eventually(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
        capture_output=True, text=True).stdout.split())
    if not found:
        raise AssertionError(f"no window titled {title!r}")
    subprocess.run(["xdotool", "windowfocus", found[0]], check=True)


def wizard(window):
    start = [node for node in descendants(window)
             if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.startswith("Wizard")]
    if not start:
        raise AssertionError("no button named 'Wizard...'")
    start[0].queryAction().doAction(0)
    focus_window("Color Wizard")
    # F1: the background colour, in the colour dialog, made white through its code box.
    keys("F1")
    app = window.getApplication()
    code = eventually(lambda: [node for node in descendants(app)
                               if node.getRole() == pyatspi.ROLE_TEXT and node.name == "HTML:"
                               and node.getState().contains(pyatspi.STATE_SHOWING)])
    if not code:
        raise AssertionError("the colour dialog shows no code box")
    # Typed, as the dialog takes only what is typed there.
    code[0].queryComponent().grabFocus()
    eventually(lambda: code[0].getState().contains(pyatspi.STATE_FOCUSED))
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "#ffffff"], check=True)
    keys("Return")
    wait_for("the contrast strip", lambda: [
        e for e in name_changes() if e[2] == "label" and e[4]
        and e[3].startswith("Text contrast: ") and e[3].endswith(", fails")])


CHECKS = {"glyphory": glyphory, "stylarc": stylarc, "slimtag-window": slimtag,
          "tintwell": tintwell}


def main():
    name = sys.argv[1]
    app = application(name)
    if app is None:
        sys.exit(f"{name} is not on the accessibility bus")
    for kind in ("object:property-change:accessible-name", "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(listen, kind)
    outcome = []

    def drive():
        try:
            CHECKS[name](app)
            outcome.append(None)
        except Exception as error:  # reported once the bus loop has stopped
            outcome.append(error)
        finally:
            pyatspi.Registry.stop()

    threading.Thread(target=drive, daemon=True).start()
    watchdog = threading.Timer(6 * DEADLINE, pyatspi.Registry.stop)
    watchdog.start()
    pyatspi.Registry.start()
    watchdog.cancel()
    if not outcome or outcome[0] is not None:
        sys.exit(f"{name}: {outcome[0] if outcome else 'no outcome'}")
    print(f"{name}: heard as a screen reader hears it")


if __name__ == "__main__":
    main()
