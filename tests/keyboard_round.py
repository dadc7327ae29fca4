#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Tabs through the running program's window as a keyboard user does and reads, through the
# accessibility bus, which control has the focus after each key: every control that takes input
# (a box, a list, a button, a check box, a slider, an option through its group) must be reached,
# each by its name, so that no control is for the mouse alone and no box keeps the focus; then
# Shift+Tab must walk the same round backwards. The window itself is a frame, by which a screen
# reader announces it.
#   keyboard_round.py APPLICATION_NAME
import os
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
        if (node.getRole() in INPUT_ROLES
                and state.contains(pyatspi.STATE_SENSITIVE)
                and state.contains(pyatspi.STATE_SHOWING)):
            found.append(node)
    return found


def focused(window):
    for node in descendants(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def main():
    app = application(sys.argv[1])
    if app is None:
        sys.exit(f"{sys.argv[1]} is not on the accessibility bus")
    window = eventually(lambda: active_window(app))
    if window is None:
        sys.exit(f"{sys.argv[1]} shows no window")
    if window.getRole() != pyatspi.ROLE_FRAME:
        sys.exit(f"{sys.argv[1]}: its window is a {window.getRoleName()}, not a frame")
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
    print(f"{sys.argv[1]}: {len(expected)} controls, each reached by Tab and by Shift+Tab")


if __name__ == "__main__":
    main()
