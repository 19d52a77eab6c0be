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
click_at $(((107 + 367 + 23) * 3 / 2)) $(((203 + 4 + 10) * 3 / 2))
expect_text "بَ"
# Choices are kept: a smaller size (Ctrl+Alt+-, with a message that it
# applies from the next start) and the field's zoom (Ctrl++).
# Shortcuts of the window need it to be the active one; on a busy machine
# the focus may take a moment to reach it, so the key is sent again while
# the message does not come (once it is up, the modal message keeps a late
# key from the window).
deadline=$((SECONDS + 60))
until
    xdotool windowfocus --sync "$WIN"
    xdotool key --window "$WIN" ctrl+alt+minus
    wait_until 5 window_shown '^Size$'
do
    [ "$SECONDS" -lt "$deadline" ] || fail "no message about the new size"
done
msg=$(shown_window '^Size$')
# To the focused dialog, not to its window by id: the dialog is gone before
# the key is released, and xdotool would stop there with Return held down.
xdotool windowfocus --sync "$msg"
xdotool key Return
wait_until 60 window_gone '^Size$' || fail "Enter did not close the message"
xdotool windowfocus --sync "$WIN"
xdotool key --window "$WIN" ctrl+equal
kept() {
    grep -qx 'size=125' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" && grep -qx 'zoom=110' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini"
}
wait_until 60 kept || true
grep -qx 'size=125' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" || fail "the size chosen was not kept: $(cat "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini")"
grep -qx 'zoom=110' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" || fail "the zoom was not kept: $(cat "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini")"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
(( WIDTH >= 1268 && WIDTH <= 1270 )) || fail "the size changed before a new start: ${WIDTH}x${HEIGHT}"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
start_app
eval "$(xdotool getwindowgeometry --shell "$WIN")"
(( WIDTH >= 1057 && WIDTH <= 1058 && HEIGHT >= 726 && HEIGHT <= 727 )) \
    || fail "after choosing 125 % the client is ${WIDTH}x${HEIGHT}, expected about 1058x726"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""

# Every size kept opens with the whole window on this 1280x1024 screen: the
# sizes that fit as they are, the larger one at the largest that fits
# (150 %), the size kept still for a larger screen.
for kept in 75 100 125 150 200; do
    printf '[window]\nsize=%s\n' "$kept" >"$XDG_CONFIG_HOME/Zarnab/Zarnab.ini"
    start_app
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    (( X >= 0 && Y >= 0 && X + WIDTH + 8 <= 1280 && Y + HEIGHT + 40 <= 1024 )) \
        || fail "kept at $kept %, the window is ${WIDTH}x${HEIGHT} at $X,$Y: it does not fit 1280x1024 with its frame"
    if (( kept > 150 )); then
        (( WIDTH >= 1268 && WIDTH <= 1270 )) || fail "kept at $kept %, the client is ${WIDTH}x${HEIGHT}, not the 150 % size"
    fi
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
    grep -qx "size=$kept" "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" || fail "the size kept ($kept) was changed"
done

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
expect_text "ب"
echo "PASS"
