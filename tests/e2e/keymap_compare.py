"""Compares keymap dumps (xkbcomp -xkb) taken while Zarnab types into another
program with the dump taken before.

A key that had symbols before must be the same in every dump, and nothing
outside the keys may change. Keys with no symbols before may be lent.
  keymap_compare.py BEFORE DUMP... [--lent=some|none]
--lent=some: at least one dump must show a lent key (else the check proved
nothing); --lent=none: no dump may show one (the layout had every letter).
Exits non-zero with a message on the first fault.
  keymap_compare.py --plant IN OUT
writes IN with the keys on either side of the longest run of empty keycodes
(lent first) made like the keypad's divide key (five levels, a type the core
protocol cannot carry), so that a write of the keycodes between two lent keys
would change one.
"""
import re
import sys

KEY = re.compile(r"^[ \t]*key <([^>]+)>\s*\{.*?\};[ \t]*\n", re.M | re.S)


def parse(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    keys = {m.group(1): m.group(0).strip() for m in KEY.finditer(text)}
    return KEY.sub("", text), keys


def plant(source, target):
    with open(source, encoding="utf-8") as f:
        text = f.read()
    codes = {m.group(1): int(m.group(2)) for m in re.finditer(r"^\s*<([^>]+)>\s*=\s*(\d+);", text, re.M)}
    _, keys = parse(source)
    with_symbols = {codes[name]: name for name in keys if name in codes}
    empty = sorted(c for c in codes.values() if c not in with_symbols)
    if not empty:
        sys.exit("FAIL: no empty key to lend")
    # The longest run of empty keys (the highest of equals), lent first.
    runs = []
    for c in empty:
        if runs and runs[-1][1] + 1 == c:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    first, last = max(runs, key=lambda r: (r[1] - r[0], r[0]))
    victims = [with_symbols[c] for c in (first - 1, last + 1) if c in with_symbols]
    if not victims:
        sys.exit("FAIL: no key with symbols next to the spare keys")
    for victim in victims:
        block = ('key <%s> { type= "CTRL+ALT", symbols[Group1]= '
                 "[ KP_Divide, KP_Divide, KP_Divide, KP_Divide, XF86Ungrab ] };" % victim)
        text = text.replace(keys[victim], block, 1)
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if sys.argv[1] == "--plant":
        plant(sys.argv[2], sys.argv[3])
        return
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    lent_rule = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--lent=")), "")
    rest_before, keys_before = parse(args[0])
    if not keys_before:
        sys.exit("FAIL: no keys in " + args[0])
    dumps = [d for d in args[1:]]
    lent_seen = set()
    read = 0
    for dump in dumps:
        rest, keys = parse(dump)
        if not keys:
            continue  # a dump cut short when the server was busy
        read += 1
        if rest != rest_before:
            sys.exit("FAIL: %s: the keymap changed outside its keys" % dump)
        for name, block in keys_before.items():
            if keys.get(name) != block:
                sys.exit("FAIL: %s: key <%s> changed: %r became %r" % (dump, name, block, keys.get(name)))
        lent_seen.update(set(keys) - set(keys_before))
    if read == 0:
        sys.exit("FAIL: no dump could be read")
    if lent_rule == "some" and not lent_seen:
        sys.exit("FAIL: no dump of %d showed a lent key: the check proved nothing" % read)
    if lent_rule == "none" and lent_seen:
        sys.exit("FAIL: keys were lent though the layout has the letters: %s" % sorted(lent_seen))
    print("%d dumps compared, lent keys seen: %s" % (read, " ".join(sorted(lent_seen)) or "none"))


main()
