#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Tabs through the running program's window as a keyboard user does and reads, through the
# accessibility bus, which control has the focus after each key: every control that takes input
# (a box, a list, a button, a check box, a slider, an option through its group) must be reached,
# each by its name, so that no control is for the mouse alone and no box keeps the focus; then
# Shift+Tab must walk the same round backwards. The window itself is a frame (or a dialog), by
# which a screen reader announces it. With a button and a title, the round is walked in the
# window that the button opens.
#   keyboard_round.py APPLICATION_NAME [BUTTON WINDOW_TITLE frame|dialog]
import os
import re
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../common/testing"))
import screen_reader  # noqa: E402
from screen_reader import application, eventually  # noqa: E402

INPUT_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
}


def descendants(node):
    # A list's rows and a combo box's menu are parts of the control, not stops of the round.
    return screen_reader.descendants(node, (pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX))


def active_window(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window.getState().contains(pyatspi.STATE_ACTIVE):
            return window
    return app.getChildAtIndex(0) if app.childCount else None


def label(node):
    return f"{node.getRoleName()} \"{node.name}\""


def stops(window):
    found = []
    for node in descendants(window):
        state = node.getState()
        # A picture that takes keys (a pick point moved over it) is a control as well.
        takes_input = node.getRole() in INPUT_ROLES or (
            node.getRole() == pyatspi.ROLE_IMAGE and state.contains(pyatspi.STATE_FOCUSABLE))
        if (takes_input
                and state.contains(pyatspi.STATE_SENSITIVE)
                and state.contains(pyatspi.STATE_SHOWING)):
            found.append(node)
    return found


def focused(window):
    for node in descendants(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def opened(app, button, title):
    """The window titled so, once the named button of the active window has opened it and it
    has the focus."""
    main_window = eventually(lambda: active_window(app))
    pressed = [node for node in descendants(main_window)
               if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == button]
    if not pressed:
        sys.exit(f"{sys.argv[1]}: no button named {button!r}")
    actions = pressed[0].queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("Press"))
    found = eventually(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
        capture_output=True, text=True).stdout.split())
    if not found:
        sys.exit(f"{sys.argv[1]}: {button!r} opened no window titled {title!r}")
    subprocess.run(["xdotool", "windowfocus", found[0]], check=True)
    return eventually(lambda: (lambda w: w if w is not None and w.name == title else None)(
        active_window(app)))


def main():
    app = application(sys.argv[1])
    if app is None:
        sys.exit(f"{sys.argv[1]} is not on the accessibility bus")
    if len(sys.argv) > 2:
        window, role = opened(app, sys.argv[2], sys.argv[3]), sys.argv[4]
    else:
        window, role = eventually(lambda: active_window(app)), "frame"
    if window is None:
        sys.exit(f"{sys.argv[1]} shows no window")
    if window.getRoleName() != role:
        sys.exit(f"{sys.argv[1]}: its window {window.name!r} is a {window.getRoleName()}, not a {role}")
    expected = stops(window)
    if not expected:
        sys.exit(f"{sys.argv[1]}: no focusable control")
    def round_of(key, steps):
        visited = []
        for _ in range(steps):
            before = focused(window)
            subprocess.run(["xdotool", "key", key], check=True)
            now = eventually(lambda: (lambda f: f if f is not None and f != before else None)(focused(window)))
            if now is None:
                # A window of one stop keeps the focus where it is: that is its round.
                if not visited and len(expected) == 1 and focused(window) == expected[0]:
                    visited.append(expected[0])
                break
            visited.append(now)
        return visited

    reached = round_of("Tab", 2 * len(expected) + 4)
    # Shift+Tab walks the same round the other way: each step goes to the control from which
    # Tab came to the one it leaves.
    came_from = {}
    for previous, current in zip(reached, reached[1:]):
        came_from.setdefault(current, previous)
    start = reached[-1] if reached else None
    backward = round_of("shift+Tab", len(set(reached)) + 1)
    wrong_way = []
    for current in backward:
        if start in came_from and came_from[start] != current:
            wrong_way.append(f"{label(start)} to {label(current)}")
        start = current
    if wrong_way or set(backward) != set(reached):
        print(f"{sys.argv[1]}: Shift+Tab reached {', '.join(label(n) for n in backward)}",
              file=sys.stderr)
        if wrong_way:
            print(f"  not the way back: {', '.join(wrong_way)}", file=sys.stderr)
        sys.exit(1)
    # Tab reaches one option of a group and the arrow keys the others, as on every desktop.
    reached_groups = {node.parent for node in reached if node.getRole() == pyatspi.ROLE_RADIO_BUTTON}
    missing = [label(node) for node in expected if node not in reached
               and not (node.getRole() == pyatspi.ROLE_RADIO_BUTTON and node.parent in reached_groups)]
    unnamed = sorted({label(node) for node in reached if not node.name.strip()})
    if missing or unnamed:
        print(f"{sys.argv[1]}: Tab reached {', '.join(label(n) for n in reached)}", file=sys.stderr)
        if missing:
            print(f"  never reached: {', '.join(missing)}", file=sys.stderr)
        if unnamed:
            print(f"  reached without a name: {', '.join(unnamed)}", file=sys.stderr)
        sys.exit(1)
    where = f" of {window.name!r}" if len(sys.argv) > 2 else ""
    print(f"{sys.argv[1]}: {len(expected)} controls{where}, each reached by Tab and by Shift+Tab")


if __name__ == "__main__":
    main()
