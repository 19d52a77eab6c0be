"""Prints what a screen reader reads in the program's window named by the
first argument (a message box, say): the names of its parts, one a line.
Waits up to 60 seconds for the window; exits 1 if it never comes."""
import sys
import time

import pyatspi


def names(accessible, depth=0):
    if accessible is None or depth > 12:
        return []
    found = [accessible.name] if accessible.name else []
    for child in accessible:
        found += names(child, depth + 1)
    return found


def main():
    title = sys.argv[1]
    deadline = time.time() + 60
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == title:
                    print("\n".join(names(window)))
                    return 0
        time.sleep(0.2)
    print("no window named %r" % title, file=sys.stderr)
    return 1


sys.exit(main())
