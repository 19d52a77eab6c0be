# In Persian mode a US keyboard writes Persian, with the zero-width
# non-joiner on Shift+Space; the text read back through the clipboard.
source "$(dirname "$0")/lib.sh"

start_app
# Latin -> Arabic -> Persian. Keys by US keysym, so the server sends the
# keycodes of a US keyboard.
next_typing_mode 2
# m, y (farsi yeh), ZWNJ, r, v, m: "می‌روم"; space; s, l, a, m: "سلام".
xdotool key --window "$WIN" l d shift+space v comma l space s g h l 2>/dev/null

expected=$(printf 'م\xdb\x8c\xe2\x80\x8cروم سلام')
expect_text "$expected"

# Back to Latin, past the two modes that spell from Latin letters: keys type
# as the system layout says.
next_typing_mode 3
xdotool key --window "$WIN" ctrl+a BackSpace d 2>/dev/null
expect_text "d"
echo "PASS"
