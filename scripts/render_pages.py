#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Renders pages in headless Chromium, driven through the DevTools protocol on a pipe, and prints
# one JSON line per page: its body text (document.body.innerText) and a hash of its screenshot
# at a fixed viewport (the whole page, up to a height limit), the PNG saved beside when asked.
#   render_pages.py CHROMIUM PNG_FOLDER < list of file paths
import base64
import hashlib
import json
import os
import subprocess
import sys
import tempfile

WIDTH, HEIGHT, MAX_HEIGHT = 1024, 768, 16000


class Browser:
    def __init__(self, chromium):
        # Chromium reads commands from fd 3 and writes answers to fd 4, each ending in a NUL.
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        self.profile = tempfile.mkdtemp(prefix="render-check-")

        def wire():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        # The sandbox cannot start as root; anyone else keeps it.
        as_root = ["--no-sandbox"] if hasattr(os, "geteuid") and os.geteuid() == 0 else []
        self.process = subprocess.Popen(
            [chromium, "--headless", "--remote-debugging-pipe", "--disable-gpu",
             "--hide-scrollbars", "--mute-audio", "--no-first-run", "--disable-extensions",
             "--force-device-scale-factor=1", "--disable-background-networking",
             "--disable-quic", "--disable-component-update", "--disable-sync",
             "--allow-file-access-from-files", "--user-data-dir=" + self.profile,
             "--window-size=%d,%d" % (WIDTH, HEIGHT), "about:blank"] + as_root,
            pass_fds=(3, 4), preexec_fn=wire,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", session=True)
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False},
                  session=True)

    def read_message(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("the browser has gone")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=False):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self.read_message()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            self.events.append(answer)

    def wait_for(self, event):
        while True:
            for k, e in enumerate(self.events):
                if e.get("method") == event:
                    del self.events[: k + 1]
                    return
            self.events = []
            self.events.append(self.read_message())

    def render(self, path):
        self.events = []
        self.call("Page.navigate", {"url": "file://" + os.path.abspath(path)}, session=True)
        self.wait_for("Page.loadEventFired")
        self.call("Runtime.evaluate", {"expression": "document.fonts.ready.then(() => 1)",
                                       "awaitPromise": True}, session=True)
        text = self.call("Runtime.evaluate",
                         {"expression": "document.body ? document.body.innerText : ''",
                          "returnByValue": True}, session=True)["result"].get("value", "")
        height = self.call("Runtime.evaluate",
                           {"expression": "Math.max(document.documentElement ? "
                                          "document.documentElement.scrollHeight : 0, %d)" % HEIGHT,
                            "returnByValue": True}, session=True)["result"].get("value", HEIGHT)
        shot = self.call("Page.captureScreenshot",
                         {"format": "png", "captureBeyondViewport": True,
                          "clip": {"x": 0, "y": 0, "width": WIDTH,
                                   "height": min(int(height), MAX_HEIGHT), "scale": 1}},
                         session=True)["data"]
        return text, base64.b64decode(shot)

    def close(self):
        self.process.kill()
        self.process.wait()
        subprocess.run(["rm", "-rf", self.profile])


def main():
    browser = Browser(sys.argv[1])
    shots = sys.argv[2]
    try:
        for line in sys.stdin:
            path = line.rstrip("\n")
            try:
                text, png = browser.render(path)
            except RuntimeError as error:
                print(json.dumps({"path": path, "error": str(error)}), flush=True)
                continue
            digest = hashlib.sha256(png).hexdigest()
            shot = os.path.join(shots, digest + ".png")
            if not os.path.exists(shot):
                with open(shot, "wb") as f:
                    f.write(png)
            print(json.dumps({"path": path, "text": text, "shot": shot}), flush=True)
    finally:
        browser.close()


if __name__ == "__main__":
    main()
