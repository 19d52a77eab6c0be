# A history file that cannot be read is kept aside as it was, never written
# over; the window says so at the start, and a new history goes on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/poll.sh"

DATA="$XDG_DATA_HOME/Zarnab/Zarnab"
mkdir -p "$DATA"
printf '{"texts":[{"text":"precious words","date":"2024-01-0' > "$DATA/history.json"
cp "$DATA/history.json" "$E2E_DIR/original.json"

start_app
wait_until 60 notice_shown || fail "no notice of the damaged history"
aside=$(ls "$DATA"/history.json.damaged-* 2>/dev/null | head -n 1)
[ -n "$aside" ] || fail "the damaged history was not set aside: $(ls "$DATA")"
cmp -s "$aside" "$E2E_DIR/original.json" || fail "the file set aside differs from the damaged one"

xdotool type --window "$WIN" --delay 30 "after the damage" 2>/dev/null
wait_until 30 clipboard_is "after the damage" || fail "typed '$(xclip -o -selection clipboard)'"
"$ZARNAB_XTOOL" close "$WIN"
wait_app_exit
grep -qF "after the damage" "$DATA/history.json" || fail "no new history"
cmp -s "$aside" "$E2E_DIR/original.json" || fail "the file set aside was changed"

# Told once: the next start has nothing to say, even once the history has
# been read (its text taken back from Recent texts).
start_app
take_recent_text
wait_until 30 clipboard_is "after the damage" || fail "Recent texts gave back '$(xclip -o -selection clipboard)'"
notice_shown && fail "the notice came again at the next start"
echo "PASS"
