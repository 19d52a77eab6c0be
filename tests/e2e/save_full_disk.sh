# Saving the text (Ctrl+S) over a file on a full disk: the file stays byte
# for byte as it was, the window says it could not be saved and why, and the
# text stays in the field. The disk is a small tmpfs of the test's own, in a
# mount namespace of its own: root only, skipped (77) otherwise. The warning
# is read through AT-SPI, on a private session bus.
if [ -z "${ZARNAB_OWN_MOUNTS:-}" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "skipped: mounting a tmpfs needs root"; exit 77; }
    unshare -m --propagation private true 2>/dev/null || { echo "skipped: unshare -m refused"; exit 77; }
    ZARNAB_OWN_MOUNTS=1 exec unshare -m --propagation private dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/poll.sh"

unmount_full() { umount -l "$E2E_DIR/full" 2>/dev/null || true; }
ATSPI_ALSO_AT_EXIT=unmount_full
source "$(dirname "$0")/atspi.sh"

FULL="$E2E_DIR/full"
mkdir -p "$FULL"
mount -t tmpfs -o size=1m zarnab-full "$FULL" || { echo "skipped: the tmpfs could not be mounted"; exit 77; }
printf 'کتاب\u200cهای قدیمی\r\nold words\r\n' > "$FULL/kept.txt"
cp "$FULL/kept.txt" "$E2E_DIR/original.txt"
# Every byte taken, the last ones one at a time.
dd if=/dev/zero of="$FULL/filler" bs=64k 2>/dev/null || true
dd if=/dev/zero of="$FULL/filler-end" bs=1 2>/dev/null || true

start_app
xdotool type --window "$WIN" --delay 30 "new words" 2>/dev/null
wait_until 30 clipboard_is "new words" || fail "typed '$(xclip -o -selection clipboard)'"

xdotool key --window "$WIN" ctrl+s
wait_until 60 window_shown '^Save the text$' || fail "the save dialog did not open"
dialog=$(shown_window '^Save the text$')
focus_window "$dialog"
xdotool type --delay 20 "$FULL/kept.txt"
xdotool key Return
# Qt's dialog asks before it replaces a file, in a box of the same title:
# Yes, by its letter.
question() { xdotool search --onlyvisible --name '^Save the text$' 2>/dev/null | grep -vx "$dialog" | head -n 1; }
question_shown() { [ -n "$(question)" ]; }
wait_until 60 question_shown || fail "no question before replacing the file"
asked=$(question)
focus_window "$asked"
xdotool key --window "$asked" y

# The warning, by its title, read as a screen reader reads it.
wait_until 60 window_shown '^Zarnab$' || fail "no warning that the text was not saved"
warning=$(shown_window '^Zarnab$')
said=$(/usr/bin/python3 "$(dirname "$0")/atspi_texts.py" Zarnab) || fail "the warning cannot be read"
grep -q "could not be saved: No space left on device" <<<"$said" || fail "the warning says: $said"
cmp -s "$FULL/kept.txt" "$E2E_DIR/original.txt" || fail "the file on the full disk was changed: $(od -c "$FULL/kept.txt" | head -3)"
[ "$(ls -A "$FULL" | sort | tr '\n' ' ')" = "filler filler-end kept.txt " ] || fail "left beside it: $(ls -A "$FULL")"

focus_window "$warning"
xdotool key Return
wait_until 30 window_gone '^Zarnab$' || fail "the warning did not close"
focus_window "$WIN"
wait_until 30 clipboard_is "new words" || fail "the field now holds '$(xclip -o -selection clipboard)'"
echo "PASS"
