#!/usr/bin/python3
# A GTK 3 text view in a window of its own, standing for "another program":
# whatever reaches it is written to the file given, after every change; each
# time the window gains or loses the focus, "in" or "out" is added to FILE.focus.
# With --maximize after the file, the window fills the screen.
import os
import sys

import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def main():
    path = sys.argv[1]
    window = Gtk.Window(title="Zarnab GTK sink")
    window.set_default_size(500, 150)
    window.move(560, 840)
    view = Gtk.TextView()
    buffer = view.get_buffer()

    def changed(_buffer):
        start, end = buffer.get_bounds()
        with open(path + ".part", "w", encoding="utf-8") as f:
            f.write(buffer.get_text(start, end, True))
        os.replace(path + ".part", path)

    buffer.connect("changed", changed)

    def focus(_window, _event, state):
        with open(path + ".focus", "a", encoding="utf-8") as f:
            f.write(state + "\n")
        return False

    def active(_window, _param):
        focus(None, None, "in" if window.is_active() else "out")

    window.connect("notify::is-active", active)
    window.add(view)
    window.connect("destroy", Gtk.main_quit)
    if sys.argv[2:] == ["--maximize"]:
        window.maximize()
    window.show_all()
    Gtk.main()


main()
