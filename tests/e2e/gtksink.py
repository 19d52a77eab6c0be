#!/usr/bin/python3
# A GTK 3 text view in a window of its own, standing for "another program":
# whatever reaches it is written to the file given, after every change.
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
    window.add(view)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


main()
