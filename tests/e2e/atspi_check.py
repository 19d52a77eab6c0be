"""Reads the running program through AT-SPI, as a screen reader does.

Every key and web button must be announced by its own name, with a
description; pressing keys through their accessible action must compose, and
the English translation entry is pressed last.
Exits non-zero with a message on the first fault.
"""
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
] + [tuple(arg.split("|", 1)) for arg in sys.argv[1:]]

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


if __name__ == "__main__":
    main()
