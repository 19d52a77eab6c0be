# The window's size: a size chosen scales the whole window at once, hit areas
# included, and is kept; until one is chosen, a screen too small for 100 %
# gets the largest size that fits, with the title bar on the screen.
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
# A size chosen applies at once, with no message and no new start, and is
# kept with the field's zoom (Ctrl++). The window's native window is made
# again at the new size, with a new id: the size keys go to the focused
# window, not to an id that is gone before the key is released. Shortcuts of
# the window need it to be
# the active one; on a busy machine the focus may take a moment to reach it,
# so the key is sent again until the window has the new size (a second key
# that arrives late only asks for the size it already has: 125 % is one step
# down from 150 %, and the key is sent while the window is still at 150 %).
client_is() { # WIDTH_MIN WIDTH_MAX HEIGHT_MIN HEIGHT_MAX
    local w
    w=$(xdotool search --onlyvisible --pid "$APP_PID" --name 'Vozirod' | head -n 1) || return 1
    eval "$(xdotool getwindowgeometry --shell "$w")"
    (( WIDTH >= $1 && WIDTH <= $2 && HEIGHT >= $3 && HEIGHT <= $4 ))
}
deadline=$((SECONDS + 60))
until client_is 1057 1058 726 727; do
    [ "$SECONDS" -lt "$deadline" ] || fail "Ctrl+Alt+- did not make the window smaller at once"
    if client_is 1268 1270 871 873; then
        xdotool windowfocus --sync "$WIN"
        xdotool key ctrl+alt+minus
    fi
    wait_until 5 client_is 1057 1058 726 727 || true
done
window_shown '^Size$' && fail "a message came with the new size"
WIN=$(xdotool search --onlyvisible --pid "$APP_PID" --name 'Vozirod' | head -n 1)
# The keys are where they are drawn at 125 %: beh and fatha again.
click_at $(((107 + 599 + 23) * 5 / 4)) $(((203 + 79 + 22) * 5 / 4))
click_at $(((107 + 367 + 23) * 5 / 4)) $(((203 + 4 + 10) * 5 / 4))
expect_text "بَبَ"
xdotool windowfocus --sync "$WIN"
xdotool key --window "$WIN" ctrl+equal
kept() {
    grep -qx 'size=125' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" && grep -qx 'zoom=110' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini"
}
wait_until 60 kept || true
grep -qx 'size=125' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" || fail "the size chosen was not kept: $(cat "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini")"
grep -qx 'zoom=110' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" || fail "the zoom was not kept: $(cat "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini")"

# Every size offered fits this 1280x1024 screen: Ctrl+Alt+= goes up to
# 150 %, and no further (200 % does not fit): the zoom asked for after the
# second Ctrl+Alt+= is kept once that key has been handled.
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+alt+equal
wait_until 60 client_is 1268 1270 871 873 || fail "Ctrl+Alt+= did not make the window larger at once"
WIN=$(xdotool search --onlyvisible --pid "$APP_PID" --name 'Vozirod' | head -n 1)
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+alt+equal ctrl+equal
zoomed() { grep -q '^zoom=' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" && ! grep -qx 'zoom=110' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini"; }
wait_until 60 zoomed || fail "the zoom after the last size key was not kept: $(cat "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini")"
client_is 1268 1270 871 873 || fail "the window went beyond 150 %: ${WIDTH}x${HEIGHT}"
(( X >= 0 && Y >= 0 && X + WIDTH + 8 <= 1280 && Y + HEIGHT + 40 <= 1024 )) \
    || fail "at 150 % the window is ${WIDTH}x${HEIGHT} at $X,$Y: it does not fit 1280x1024 with its frame"
grep -qx 'size=150' "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini" || fail "a size too large was kept: $(cat "$XDG_CONFIG_HOME/Zarnab/Zarnab.ini")"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
printf '[window]\nsize=125\n' >"$XDG_CONFIG_HOME/Zarnab/Zarnab.ini"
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
