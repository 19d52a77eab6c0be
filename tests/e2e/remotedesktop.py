#!/usr/bin/python3
# Mutter's RemoteDesktop for the headless GNOME test: one session, whose
# virtual devices are the seat's keyboard and pointer for as long as it
# runs. Reads commands from standard input, one a line, and after each one
# adds a line to the file given:
#   move X Y     move the pointer to (X, Y)
#   click X Y    move the pointer to (X, Y) and click there
#   rclick X Y   the same with the right button
#   keys TEXT    type TEXT's ASCII characters, key by key
#   keysym HEX   press and release one keysym
# The pointer moves by relative motion only: first far to the bottom left
# (clear of the top-left hot corner), then up and right to the point.
import sys
import time

from gi.repository import Gio, GLib

HEIGHT = 1024
BTN_LEFT = 0x110
BTN_RIGHT = 0x111
IFACE = "org.gnome.Mutter.RemoteDesktop.Session"


def main():
    done = sys.argv[1]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(path, iface, method, args=None, signature=None):
        return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, iface, method,
                             GLib.Variant(signature, args) if signature else None,
                             None, Gio.DBusCallFlags.NONE, 5000, None)

    session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                   "CreateSession").unpack()[0]
    call(session, IFACE, "Start")

    def keysym(value):
        call(session, IFACE, "NotifyKeyboardKeysym", (value, True), "(ub)")
        call(session, IFACE, "NotifyKeyboardKeysym", (value, False), "(ub)")
        time.sleep(0.05)

    for line in sys.stdin:
        words = line.split(" ", 1)
        what, rest = words[0].strip(), (words[1].rstrip("\n") if len(words) > 1 else "")
        if what in ("move", "click", "rclick"):
            x, y = (float(v) for v in rest.split())
            call(session, IFACE, "NotifyPointerMotionRelative", (-5000.0, 5000.0), "(dd)")
            call(session, IFACE, "NotifyPointerMotionRelative", (x, y - (HEIGHT - 1)), "(dd)")
            time.sleep(0.1)
        if what in ("click", "rclick"):
            button = BTN_LEFT if what == "click" else BTN_RIGHT
            call(session, IFACE, "NotifyPointerButton", (button, True), "(ib)")
            call(session, IFACE, "NotifyPointerButton", (button, False), "(ib)")
        elif what == "keys":
            for c in rest:
                keysym(ord(c))
        elif what == "keysym":
            keysym(int(rest, 16))
        with open(done, "a", encoding="utf-8") as f:
            f.write(what + "\n")
    call(session, IFACE, "Stop")


main()
