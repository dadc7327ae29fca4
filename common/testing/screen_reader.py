# SPDX-License-Identifier: MIT
# What the tests that read a program through the accessibility bus share: a wait with a
# deadline, the program's application object found by its name, and a walk over its objects.
import time

import pyatspi

DEADLINE = 10


def eventually(probe):
    end = time.monotonic() + DEADLINE
    while True:
        value = probe()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.05)


def application(name):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return eventually(find)


def descendants(node, parts_of=(pyatspi.ROLE_LIST,)):
    """Every object under node; the children of the roles in parts_of (a list's rows) are parts
    of their control and are not walked."""
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        if current.getRole() not in parts_of:
            stack.extend(current.getChildAtIndex(i) for i in range(current.childCount))
