"""Presses the program's accessible object of the given name (a button, or an
entry of an open menu) through its first action, as a screen reader user does.
  atspi_press.py NAME
Waits for the object to appear; exits non-zero with a message if it does not.
"""
import sys
import time

import pyatspi


def descendants(acc):
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def main():
    name = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(300):
        for app in desktop:
            if app is None or (app.name or "").lower() != "zarnab":
                continue
            for acc in descendants(app):
                if acc.name == name:
                    acc.queryAction().doAction(0)
                    return
        time.sleep(0.1)
    sys.exit("FAIL: no accessible object named %r" % name)


main()
