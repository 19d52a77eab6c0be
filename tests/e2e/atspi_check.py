"""Reads the running program through AT-SPI, as a screen reader does.

Every key and web button must be announced by its own name, with a
description; pressing keys through their accessible action must compose, and
the English translation entry is pressed last.

With "strip COMPLETIONS CANDIDATES" it reads the row under the field instead:
each completion of a word written with the keys and each spelling of a Latin
word typed must be a push button named by its word, announced when it comes,
and pressing one must write it.
Exits non-zero with a message on the first fault.
"""
import os
import subprocess
import sys
import time

import pyatspi

# (name, description) pairs that must be announced exactly so.
EXPECTED = [
    ("ARABIC LETTER BEH", "Appends U+0628 ARABIC LETTER BEH"),
    ("ARABIC LETTER KEHEH", "Appends U+06A9 ARABIC LETTER KEHEH"),
    ("ARABIC FATHA", "Appends U+064E ARABIC FATHA"),
    ("DIGIT ONE", "Appends U+0031 DIGIT ONE; the key shows ARABIC-INDIC DIGIT ONE"),
    ("Delete back", "Deletes the character before the caret, or the selection"),
    ("Select all", "Selects the whole text, ready to copy"),
    ("Translate into English", "Opens a translation of the text into English in the web browser"),
    ("Translate into Persian", "Opens a translation of the text into Persian in the web browser"),
    ("Search the web", "Searches the web with Google for the text"),
    ("Search YouTube", "Searches YouTube for the text"),
    ("Search Facebook", "Searches Facebook for the text"),
    ("About", "Shows the About dialog"),
    ("Persian keyboard page", "Opens the maker's Persian keyboard page"),
] + [tuple(arg.split("|", 1)) for arg in sys.argv[1:] if sys.argv[1] != "strip"]

# The 96 keys, nine translation entries, three search buttons, About, banner.
BUTTON_COUNT = 96 + 9 + 3 + 2


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and (app.name or "").lower() == "zarnab":
                return app
        time.sleep(0.1)
    fail("the program did not show up on the accessibility bus")


def descendants(acc):
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def main():
    app = find_app()
    nodes = list(descendants(app))
    buttons = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(buttons) < BUTTON_COUNT:
        fail("expected at least %d buttons, found %d" % (BUTTON_COUNT, len(buttons)))

    unnamed = [b for b in buttons if not b.name or not b.description]
    if unnamed:
        fail("%d button(s) without a name or description" % len(unnamed))

    by_name = {}
    for b in buttons:
        by_name.setdefault(b.name, b)
    for name, description in EXPECTED:
        button = by_name.get(name)
        if button is None:
            fail("no button announced as %r" % name)
        if button.description != description:
            fail("%r is described as %r, expected %r" % (name, button.description, description))

    fields = [n for n in nodes if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    if len(fields) != 1:
        fail("expected one text field, found %d" % len(fields))
    field = fields[0]
    if not field.name:
        fail("the text field has no name")

    # A screen-reader user presses keys through their default action.
    for name in ("Clear", "ARABIC LETTER BEH", "ARABIC FATHA"):
        action = by_name[name].queryAction()
        if action.nActions < 1:
            fail("%r has no action" % name)
        action.doAction(0)
    want = "\u0628\u064e"
    for _ in range(50):
        if text_of(field) == want:
            break
        time.sleep(0.1)
    if text_of(field) != want:
        fail("the field holds %r after pressing beh and fatha, expected %r" % (text_of(field), want))
    # And sends it to the translator the same way; the caller reads the address.
    by_name["Translate into English"].queryAction().doAction(0)
    print("PASS: %d buttons announced by name" % len(buttons))


def pump(seconds):
    """Lets the events that came in reach their listeners for a while."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def row_words(app, row_name):
    """The names of the segment buttons on the row under the field while it
    shows ROW_NAME, else None (also when they changed while being read: the
    segments of a row that changes are new objects)."""
    try:
        for node in descendants(app):
            if node.getRole() == pyatspi.ROLE_TOOL_BAR and node.name == row_name:
                return [(c.name, c) for c in node
                        if c is not None and c.getRole() == pyatspi.ROLE_PUSH_BUTTON
                        and c.name not in ("Menu", "Type into others", "Paste there")]
    except Exception:
        pass
    return None


def await_words(app, row_name, want):
    """Waits (the dictionary loads in the background) until the row shows
    the words WANT first, each a named and described button."""
    shown = None
    for _ in range(900):
        shown = row_words(app, row_name)
        if shown and [name for name, _ in shown[:len(want)]] == want:
            for name, button in shown:
                if not button.description:
                    fail("the button %r on the row has no description" % name)
            return dict(shown)
        pump(0.1)
    fail("the row %r shows %r, expected %r first" % (row_name, shown and [n for n, _ in shown], want))


def await_text(field, want, what):
    for _ in range(100):
        if text_of(field) == want:
            return
        time.sleep(0.1)
    fail("%s: the field holds %r, expected %r" % (what, text_of(field), want))


def strip_check(completions, candidates):
    app = find_app()
    announced = []

    def added(event):
        child = event.any_data
        try:
            if child is not None and child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                announced.append(child.name)
        except Exception:
            pass  # gone again already

    pyatspi.Registry.registerEventListener(added, "object:children-changed:add")
    pump(1)  # the program learns of the listener
    # Read again if the row changed while it was read: its old segments are gone.
    for attempt in range(20):
        try:
            by_name, fields = {}, []
            for n in descendants(app):
                role = n.getRole()
                if role == pyatspi.ROLE_PUSH_BUTTON:
                    by_name.setdefault(n.name, n)
                elif role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                    fields.append(n)
            break
        except Exception:
            if attempt == 19:
                raise
            pump(0.2)
    field = fields[0]
    if "Menu" not in by_name:
        fail("no menu button named on the row; buttons: %r" % sorted(by_name)[:20])

    # Completions of a word written with the keys, pressed as a reader would.
    for name in ("Clear", "ARABIC LETTER KEHEH", "ARABIC LETTER TEH", "ARABIC LETTER ALEF"):
        by_name[name].queryAction().doAction(0)
    want = completions.split()[:3]
    words = await_words(app, "Word completions", want)
    pump(0.5)
    if want[0] not in announced:
        fail("no completion announced as it came; announced: %r" % announced)
    words[want[1]].queryAction().doAction(0)
    await_text(field, want[1] + " ", "after pressing the completion %r" % want[1])

    # After the space the row offers the words likely to come next.
    for _ in range(50):
        if row_words(app, "Word completions"):
            break
        pump(0.1)
    else:
        fail("no next words on the row after the completion's space")

    # Spellings of a Latin word: the mode chosen from its button on the row,
    # which shows the typing modes in an empty field.
    by_name["Clear"].queryAction().doAction(0)
    await_text(field, "", "after Clear")
    modes = []
    for _ in range(50):
        modes = row_words(app, "Typing modes")
        if modes:
            break
        pump(0.1)
    if not modes:
        fail("no typing modes on the row under the field")
    mode = [b for name, b in modes if name.startswith("abc") and "\u0641\u0627\u0631\u0633\u06cc" in name]
    if not mode:
        fail("no Persian from Latin mode among %r" % [n for n, _ in modes])
    mode[0].queryAction().doAction(0)
    window = os.environ["WIN"]
    subprocess.run(["timeout", "10", "xdotool", "windowfocus", "--sync", window], check=False)
    want = candidates.split("\t")[:3]
    for _ in range(3):  # keys sent before the mode took effect are typed again
        subprocess.run(["xdotool", "type", "--window", window, "--delay", "40", "salam"], check=True)
        shown = None
        for _ in range(50):
            shown = row_words(app, "Spellings of the word being typed")
            if shown:
                break
            pump(0.1)
        if shown:
            break
        by_name["Clear"].queryAction().doAction(0)
        pump(1)
    words = await_words(app, "Spellings of the word being typed", want)
    words[want[1]].queryAction().doAction(0)
    await_text(field, want[1], "after pressing the spelling %r" % want[1])
    print("PASS: completions and spellings are buttons named by their words")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "strip":
        strip_check(sys.argv[2], sys.argv[3])
    else:
        main()
