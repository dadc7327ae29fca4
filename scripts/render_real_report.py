#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The report of make render-real, per generator: pages sampled, pages whose own renderings
# agree (only those prove anything), how many of them --safe and the default options leave
# pixel for pixel and word for word the same, and the bytes each saves on the sample. A
# rendering counts as the same when it equals one of the original's, from every round so far.
#   render_real_report.py WORK_FOLDER [--retry FILE]
# With --retry, writes a render list of the steady pages that --safe changed, to load them
# again, and prints nothing. Exit status 1 when --safe changed a steady
# page.
import os
import sys

import render_rounds

work, retry = render_rounds.arguments()
renderings = render_rounds.renderings(work)
pages = [line.rstrip("\n").split("\t", 1) for line in open(os.path.join(work, "pages"))]
ways = ("safe", "default")


def looks(path):
    return [(r["text"], r["shot"]) for r in renderings.get(path, []) if "error" not in r]


def steady(page):
    # The first two loads of the original agree.
    first = looks(page)[:2]
    return len(first) == 2 and first[0] == first[1]


def same(page, variant):
    # Identical screenshots are identical files: the PNGs are named by their hash.
    originals = set(looks(page))
    return any(look in originals for look in looks(variant))


rows = {}
changed = []
again = []
for generator, page in pages:
    row = rows.setdefault(generator, {"pages": 0, "steady": 0, "bytes": 0,
                                      "safe": 0, "default": 0, "safe same": 0, "default same": 0})
    row["pages"] += 1
    row["bytes"] += os.path.getsize(page)
    for way in ways:
        row[way] += os.path.getsize(page + "." + way + ".html")
    if not steady(page):
        continue
    row["steady"] += 1
    for way in ways:
        if same(page, page + "." + way + ".html"):
            row[way + " same"] += 1
        elif way == "safe":
            changed.append((generator, page))
            again.append(page)

if retry:
    with open(retry, "w") as f:
        for page in again:
            f.write("\n".join([page, page] + [page + "." + w + ".html" for w in ways] * 2) + "\n")
    sys.exit(0)

print("render-real: %d pages of Debian documentation, rendered before and after" % len(pages))
print("%-13s %5s %6s | %13s %9s | %15s %9s" % ("generator", "pages", "steady", "--safe same",
                                               "saved", "default same", "saved"))
total = {}
for generator in sorted(rows):
    row = rows[generator]
    for key, value in row.items():
        total[key] = total.get(key, 0) + value
for generator, row in sorted(rows.items()) + [("all", total)]:
    saved = lambda way: 100.0 * (row["bytes"] - row[way]) / row["bytes"] if row["bytes"] else 0
    print("%-13s %5d %6d | %6d of %4d %8.2f%% | %8d of %4d %8.2f%%"
          % (generator, row["pages"], row["steady"], row["safe same"], row["steady"],
             saved("safe"), row["default same"], row["steady"], saved("default")))
print("(saved: bytes of the whole sample, %d bytes before)" % total.get("bytes", 0))
short = lambda p: os.path.relpath(p, os.path.join(work, "tree"))
for generator, page in changed:
    print("  --safe changed (%s): %s" % (generator, short(page)))
sys.exit(1 if changed else 0)
