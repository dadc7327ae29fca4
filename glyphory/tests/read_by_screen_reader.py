#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Drives a running glyphory as a screen reader does, through the accessibility bus: finds the
# Search box by its name, puts queries into it and reads back the code box, the selected list
# entry and the labels beside them. Exits 1 with the reason on the first difference.
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../common/testing"))
import screen_reader  # noqa: E402
from screen_reader import descendants, eventually  # noqa: E402


def application():
    return screen_reader.application("glyphory")


def named(app, role, name):
    for node in descendants(app):
        if node.getRole() == role and node.name == name:
            return node
    sys.exit(f"nothing named {name!r}")


def labels(app):
    return {node.description: node.name for node in descendants(app)
            if node.getRole() == pyatspi.ROLE_LABEL and node.description}


def search_result(app):
    # The status line, named by what it tells and what it says.
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Search result"):
            return node.name
    return None


def selected(entries):
    return [entries.getChildAtIndex(i).name for i in range(entries.childCount)
            if entries.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)]


def text_of(node):
    return node.queryText().getText(0, -1)


def main():
    app = application()
    if app is None:
        sys.exit("glyphory is not on the accessibility bus")
    search = named(app, pyatspi.ROLE_TEXT, "Search")
    code = named(app, pyatspi.ROLE_TEXT, "Entity code")
    entries = named(app, pyatspi.ROLE_LIST, "Entities")
    rows = [
        # query, code box, selected entry, code point, Unicode name, search result
        ("eacute", "&eacute;", ["e acute"], "U+00E9", "LATIN SMALL LETTER E WITH ACUTE",
         "Search result: 1 of 1, e acute"),
        ("\u2665", "&hearts;", ["hearts"], "U+2665", "BLACK HEART SUIT",
         "Search result: 1 of 1, hearts"),
        ("&#xAD;", "&shy;", ["soft hyphen"], "U+00AD, invisible", "SOFT HYPHEN",
         "Search result: 1 of 1, soft hyphen"),
        ("U+4E00", "&#19968;", [], "U+4E00", "CJK UNIFIED IDEOGRAPH-4E00",
         "Search result: No name; its numbers"),
    ]
    for query, want_code, want_entry, want_point, want_name, want_result in rows:
        search.queryEditableText().setTextContents(query)
        shown = eventually(lambda: text_of(code) == want_code)
        facts = labels(app)
        got = (text_of(code), selected(entries), facts.get("Code point"), facts.get("Unicode name"),
               search_result(app))
        want = (want_code, want_entry, want_point, want_name, want_result)
        if not shown or got != want:
            sys.exit(f"search {query!r}: read {got}, expected {want}")
    search.queryEditableText().setTextContents("nosuchname")
    if not eventually(lambda: search_result(app) == "Search result: No match"):
        sys.exit(f"no match read as {search_result(app)!r}")


main()
