#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The report of make render-check: for each page, are its renderings after --safe and after
# the default options the same as the original's (body text and every pixel), and how many
# bytes each saves. A page may render a little differently from one load to the next (fonts,
# timing); a variant counts as the same when one of its renderings equals one of the
# original's, from every round rendered so far.
#   render_report.py WORK_FOLDER [--retry FILE]
# With --retry, writes the pages whose pictures alone still differ to FILE (a render list) and
# prints nothing.
# Exit status 1 when --safe changed a page.
import os
import subprocess
import sys

import render_rounds

work, retry = render_rounds.arguments()
renderings = render_rounds.renderings(work)
pages = [p.rstrip("\n") for p in open(os.path.join(work, "pages"))]
apart_cache = {}


def pixels_apart(a, b):
    # ImageMagick counts the pixels that differ; sizes that differ count as all.
    if (a, b) not in apart_cache:
        run = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                             text=True)
        try:
            apart_cache[(a, b)] = int(float(run.stderr.split()[0]))
        except (ValueError, IndexError):
            apart_cache[(a, b)] = -1
    return apart_cache[(a, b)]


def difference(originals, others):
    """None when some rendering of each is the same; else the cause, from the closest pair."""
    originals = [r for r in originals if "error" not in r]
    others = [r for r in others if "error" not in r]
    if not originals or not others:
        return "not rendered"
    causes = []
    for o in originals:
        for r in others:
            cause = []
            if o["text"] != r["text"]:
                cause.append("body text differs")
            if o["shot"] != r["shot"]:
                apart = pixels_apart(o["shot"], r["shot"])
                if apart != 0:
                    cause.append("%s pixels differ" % ("the sizes" if apart < 0 else apart))
            if not cause:
                return None
            causes.append("; ".join(cause))
    return min(causes, key=len)


ways = (("safe", "--safe"), ("default", "default options"))
total = {"original": 0, "safe": 0, "default": 0}
changed = {"safe": [], "default": []}
unstable = 0
for page in pages:
    originals = renderings.get(page, [])
    if len({(r.get("text"), r.get("shot")) for r in originals}) > 1:
        unstable += 1
    total["original"] += os.path.getsize(page)
    for way, _ in ways:
        variant = page + "." + way + ".html"
        total[way] += os.path.getsize(variant)
        cause = difference(originals, renderings.get(variant, []))
        if cause:
            changed[way].append((page, cause))

if retry:
    with open(retry, "w") as f:
        # A changed body text is a change, however often it is loaded.
        for page in sorted({p for way, _ in ways for p, c in changed[way] if "text" not in c}):
            f.write("\n".join([page, page] + [page + "." + w + ".html" for w, _ in ways] * 2) + "\n")
    sys.exit(0)

short = lambda p: os.path.relpath(p, os.path.join(work, "corpus"))
print("render-check: %d pages (%d from installed documentation, %d generated); %d of them "
      "rendered differently from one load to the next, so each was loaded again"
      % (len(pages), sum(1 for p in pages if "/corpus/doc/" in p),
         sum(1 for p in pages if "/generated/" in p), unstable))
o = total["original"]
for way, label in ways:
    print("%-16s %d of %d identical; %d bytes of %d (%.2f%% saved)"
          % (label, len(pages) - len(changed[way]), len(pages), total[way], o,
             100.0 * (o - total[way]) / o if o else 0))
    for page, cause in changed[way][:40]:
        print("  changed: %s: %s" % (short(page), cause))
    if len(changed[way]) > 40:
        print("  ... and %d more" % (len(changed[way]) - 40))
d = total["default"]
print("--safe against the default options: %d bytes against %d (%+.2f%%)"
      % (total["safe"], d, 100.0 * (total["safe"] - d) / d if d else 0))
sys.exit(1 if changed["safe"] else 0)
