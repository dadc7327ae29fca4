#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The report of make render-check: each page's renderings after --safe and after the default
# options against the original's, with the bytes saved. Exit status 1 when --safe changed one.
#   render_report.py WORK_FOLDER
import json, os, subprocess, sys
work = sys.argv[1]
rendered = {}
seen = {}
for line in open(os.path.join(work, "rendered.jsonl")):
    r = json.loads(line)
    key = r["path"]
    seen[key] = seen.get(key, 0) + 1
    rendered[(key, seen[key])] = r
pages = [p.rstrip("\n") for p in open(os.path.join(work, "pages"))]

def pixels_apart(a, b):
    # ImageMagick counts the pixels that differ; sizes that differ count as all.
    run = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    try:
        return int(float(run.stderr.split()[0]))
    except (ValueError, IndexError):
        return -1

def difference(original, other):
    if "error" in original or "error" in other:
        return "not rendered: " + original.get("error", other.get("error", ""))
    causes = []
    if original["text"] != other["text"]:
        causes.append("body text differs")
    if original["shot"] != other["shot"]:
        apart = pixels_apart(original["shot"], other["shot"])
        if apart != 0:
            causes.append("%s pixels differ" % ("the sizes" if apart < 0 else apart))
    return "; ".join(causes)

size = lambda path: os.path.getsize(path)
unstable, results = [], {"safe": [], "default": []}
total = {"original": 0, "safe": 0, "default": 0}
for page in pages:
    first, second = rendered.get((page, 1)), rendered.get((page, 2))
    if not first or not second or difference(first, second):
        unstable.append(page)
        continue
    total["original"] += size(page)
    for way in ("safe", "default"):
        total[way] += size(page + "." + way + ".html")
        other = rendered.get((page + "." + way + ".html", 1), {"error": "missing"})
        cause = difference(first, other)
        if cause:
            results[way].append((page, cause))

checked = len(pages) - len(unstable)
short = lambda p: os.path.relpath(p, os.path.join(work, "corpus"))
print("render-check: %d pages (%d from installed documentation, %d generated); %d left out as "
      "they render differently on their own" % (len(pages),
      sum(1 for p in pages if "/corpus/doc/" in p), sum(1 for p in pages if "/generated/" in p),
      len(unstable)))
for p in unstable:
    print("  unstable: " + short(p))
o = total["original"]
for way, label in (("safe", "--safe"), ("default", "default options")):
    print("%-16s %d of %d identical; %d bytes of %d (%.2f%% saved)" % (label, checked - len(results[way]),
          checked, total[way], o, 100.0 * (o - total[way]) / o if o else 0))
    for page, cause in results[way][:40]:
        print("  changed: %s: %s" % (short(page), cause))
    if len(results[way]) > 40:
        print("  ... and %d more" % (len(results[way]) - 40))
d = total["default"]
print("--safe against the default options: %d bytes against %d (%+.2f%%)" % (total["safe"], d,
      100.0 * (total["safe"] - d) / d if d else 0))
sys.exit(1 if results["safe"] else 0)
