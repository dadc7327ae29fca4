# SPDX-License-Identifier: MIT
# What the render reports share: the command line (WORK_FOLDER [--retry FILE]) and every
# rendering of every round so far, by page, read from the work folder's rendered*.jsonl files.
import json
import os
import sys


def arguments():
    work = sys.argv[1]
    retry = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--retry" else None
    return work, retry


def renderings(work):
    found = {}
    for name in sorted(os.listdir(work)):
        if name.startswith("rendered") and name.endswith(".jsonl"):
            for line in open(os.path.join(work, name)):
                r = json.loads(line)
                found.setdefault(r["path"], []).append(r)
    return found
