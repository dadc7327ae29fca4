#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Reads colour values back through headless Chromium and compares them with what a tool says
# they are. Each input line: a label, the CSS colour text and the expected colour
# ("R G B ALPHA", channels 0-255 and alpha 0-1), or "unknown" where the tool takes the value
# for one a browser drops; tab-separated. For every value Chromium gives its own sRGB channels
# (color-mix() into sRGB, unrounded) and the pixel it paints on a canvas (opaque values only);
# both must land on the expected channels (a value with no alpha paints nothing, whatever its
# channels). A value the tool calls unknown that Chromium takes (calc()) is counted apart: the
# tool says it cannot tell, which is no wrong colour; nor is a channel that computes to exactly
# half a step and is painted either way. Prints each mismatch and a summary line,
# and exits 1 on any mismatch.
#   render_colors.py CHROMIUM NAME < lines
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render_pages import Browser  # noqa: E402

READ_BACK = r"""
(() => {
  const values = %s, out = [];
  const probe = document.getElementById('probe');
  const canvas = document.getElementById('canvas').getContext('2d', {willReadFrequently: true});
  for (const text of values) {
    if (!CSS.supports('color', text)) { out.push(null); continue; }
    probe.style.color = '';
    probe.style.color = 'color-mix(in srgb, ' + text + ' 100%%, transparent 0%%)';
    const mixed = getComputedStyle(probe).color;
    canvas.clearRect(0, 0, 1, 1);
    canvas.fillStyle = '#000';
    canvas.fillStyle = text;
    canvas.fillRect(0, 0, 1, 1);
    out.push([mixed, Array.from(canvas.getImageData(0, 0, 1, 1).data)]);
  }
  return out;
})()
"""


def parse_mixed(text):
    # color(srgb R G B) or color(srgb R G B / A); channels may be none.
    inner = text[text.index("srgb") + 4:text.rindex(")")]
    alpha = 1.0
    if "/" in inner:
        inner, a = inner.split("/")
        alpha = float(a)
    channels = [0.0 if v == "none" else float(v) for v in inner.split()]
    return channels, alpha


def rounded(channel):  # as Chromium paints: clamped, halves up
    return max(0, min(255, int(channel * 255 + 0.5)))


def main():
    chromium, name = sys.argv[1], sys.argv[2]
    rows = [line.rstrip("\n").split("\t") for line in sys.stdin if line.strip()]
    folder = tempfile.mkdtemp(prefix="render-colors-")
    page = os.path.join(folder, "colors.html")
    with open(page, "w") as f:
        f.write("<!doctype html><canvas id=canvas width=1 height=1></canvas><div id=probe></div>")
    browser = Browser(chromium)
    mismatches = 0
    untold = 0
    halves = 0
    closest = 0.5  # the smallest distance of Chromium's channel (in steps) from a rounding boundary
    try:
        browser.call("Page.navigate", {"url": "file://" + page}, session=True)
        browser.wait_for("Page.loadEventFired")
        for start in range(0, len(rows), 2000):
            batch = rows[start:start + 2000]
            answer = browser.call("Runtime.evaluate", {
                "expression": READ_BACK % json.dumps([r[1] for r in batch]),
                "returnByValue": True}, session=True)["result"]["value"]
            for (label, text, expected), got in zip(batch, answer):
                problem = None
                if expected == "unknown" and got is not None:
                    untold += 1
                elif expected == "unknown" or got is None:
                    if (expected == "unknown") != (got is None):
                        problem = "Chromium drops it"
                else:
                    want = expected.split()
                    want_rgb, want_alpha = [int(v) for v in want[:3]], float(want[3])
                    channels, alpha = parse_mixed(got[0])
                    # The computed value has six digits: a channel within a thousandth of a step
                    # of a boundary may round either way there, and the painted pixel decides.
                    near = [abs(c * 255 - int(c * 255) - 0.5) < 1e-3 for c in channels]
                    computed = all(n or rounded(c) == w for c, w, n in zip(channels, want_rgb, near))
                    if alpha == 0 and want_alpha == 0:
                        pass  # nothing is painted
                    elif not computed or abs(alpha - want_alpha) > 0.002:
                        problem = "Chromium computes %s" % got[0]
                    elif alpha == 1 and got[1][:3] != want_rgb:
                        # A channel that computes to a half step exactly is painted by the
                        # browser's own single-precision noise, either way.
                        if all(p == w or (n and abs(p - w) == 1)
                               for p, w, n in zip(got[1][:3], want_rgb, near)):
                            halves += 1
                        else:
                            problem = "Chromium paints %s" % got[1]
                    for c in channels:
                        if 0 < c < 1:
                            closest = min(closest, 0.5 - abs(c * 255 - round(c * 255)))
                if problem:
                    mismatches += 1
                    print("%s: %s %s (expected %s): %s" % (name, label, text, expected, problem))
    finally:
        browser.close()
        os.remove(page)
        os.rmdir(folder)
    print("%s: %d values read back in Chromium, %d mismatches, %d it calls unknown that Chromium "
          "takes, %d painted a step off on an exact half step; closest to a rounding boundary: "
          "%.4f of a step" % (name, len(rows), mismatches, untold, halves, closest))
    sys.exit(1 if mismatches else 0)


if __name__ == "__main__":
    main()
