# The window's size: a size chosen earlier scales the whole window, hit areas
# included; until one is chosen, a screen too small for 100 % gets the
# largest size that fits, with the title bar on the screen.
source "$(dirname "$0")/lib.sh"

mkdir -p "$XDG_CONFIG_HOME/Zarnab"
printf '[window]\nsize=150\n' >"$XDG_CONFIG_HOME/Zarnab/Zarnab.ini"
start_app
eval "$(xdotool getwindowgeometry --shell "$WIN")"
(( WIDTH >= 1268 && WIDTH <= 1270 && HEIGHT >= 871 && HEIGHT <= 873 )) \
    || fail "at 150 % the client is ${WIDTH}x${HEIGHT}, expected about 1269x872"
# beh, then fatha, clicked where they are drawn at 150 %.
click_at $(((107 + 599 + 23) * 3 / 2)) $(((203 + 79 + 22) * 3 / 2))
sleep 0.1
click_at $(((107 + 367 + 23) * 3 / 2)) $(((203 + 4 + 10) * 3 / 2))
sleep 0.1
got=$(read_text_via_clipboard)
[ "$got" = "بَ" ] || fail "at 150 % the keys composed '$got', expected 'بَ'"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# A small screen of its own (1024x600, a netbook), nothing chosen yet.
rm -f "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini"
fdfile="$E2E_DIR/displayfd"
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
small_server=$!
trap 'kill $small_server 2>/dev/null; e2e_cleanup' EXIT
for _ in $(seq 1 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$fdfile" | tr -d '[:space:]')"
start_app
eval "$(xdotool getwindowgeometry --shell "$WIN")"
(( WIDTH >= 634 && WIDTH <= 635 && HEIGHT >= 435 && HEIGHT <= 436 )) \
    || fail "on 1024x600 the client is ${WIDTH}x${HEIGHT}, expected the 75 % size, about 635x436"
(( X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT <= 600 )) \
    || fail "on 1024x600 the window lies at $X,$Y, off the screen"
click_at $(((107 + 599 + 23) * 3 / 4)) $(((203 + 79 + 22) * 3 / 4))
sleep 0.1
got=$(read_text_via_clipboard)
[ "$got" = "ب" ] || fail "at 75 % the key composed '$got', expected 'ب'"
echo "PASS"
