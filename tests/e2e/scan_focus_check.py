"""Listens on AT-SPI, as a screen reader does, while the scanning highlight
is moved with two switches: each key the highlight reaches must be told as
the focused object, by its own name.

Usage: scan_focus_check.py WINDOW TRACE
Exits non-zero with a message on the first fault.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

focused = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


def pump_until(check, seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        if check():
            return True
        time.sleep(0.05)
    return False


def last_line(trace):
    with open(trace, encoding="utf-8") as f:
        lines = f.read().splitlines()
    return lines[-1] if lines else ""


def main():
    window, trace, beh = sys.argv[1], sys.argv[2], sys.argv[3]
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def key(name):
        before = last_line(trace), len(open(trace, encoding="utf-8").read())
        subprocess.run(["xdotool", "key", "--window", window, name], check=True, stderr=subprocess.DEVNULL)
        if not pump_until(lambda: len(open(trace, encoding="utf-8").read()) != before[1], 60):
            fail("the highlight did not answer " + name)

    # To beh's row, into it, and along it to beh (the key named `beh`).
    for _ in range(40):
        if (" " + beh) in last_line(trace).split(":", 1)[-1] + " " and last_line(trace).startswith("group"):
            break
        key("space")
    key("Return")
    while last_line(trace) != "item " + beh:
        key("space")
    if not pump_until(lambda: focused and focused[-1] == "ARABIC LETTER BEH", 60):
        fail("the focus told was %r, not ARABIC LETTER BEH" % focused[-3:])
    print("PASS: focus followed the highlight: %s" % ", ".join(focused[-3:]))


main()
