# A size change, with no window manager and under one that reframes the
# window (openbox), at scale 1 and 2: every change, up and down, shows the
# whole window at the new size, and the keys are where they are drawn. A window drawn at the new scale
# but clipped to its old size leaves its bottom right corner unpainted, not
# the colour the bottom bar has there.
source "$(dirname "$0")/lib.sh"

mkdir -p "$XDG_CONFIG_HOME/Zarnab"
fdfile="$E2E_DIR/displayfd"
Xvfb -displayfd 3 -screen 0 2800x2000x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
wm_server=$!
trap 'kill $wm_server 2>/dev/null; [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; e2e_cleanup' EXIT
for _ in $(seq 1 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$fdfile" | tr -d '[:space:]')"
# The client's size at FACTOR (the environment's scale times the size
# chosen), within a pixel of the 100 % size scaled.
client_at() { # FACTOR
    local w h
    w=$(awk -v f="$1" 'BEGIN { printf "%d", 846 * f + 0.5 }')
    h=$(awk -v f="$1" 'BEGIN { printf "%d", 581 * f + 0.5 }')
    local win
    win=$(xdotool search --onlyvisible --pid "$APP_PID" --name 'Vozirod' | head -n 1) || return 1
    eval "$(xdotool getwindowgeometry --shell "$win")"
    (( WIDTH >= w - 1 && WIDTH <= w + 1 && HEIGHT >= h - 1 && HEIGHT <= h + 1 ))
}
# The colour the window shows near its bottom right corner, in the bottom bar.
corner_colour() {
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    "$ZARNAB_XTOOL" row "$WIN" "$((HEIGHT - HEIGHT / 100))" 2>/dev/null | sed -n "$((WIDTH - WIDTH / 100 + 1))p"
}
corner_is() { [ "$(corner_colour)" = "$1" ]; }
# Without a window manager first, then under openbox.
for setup in "bare 1" "bare 2" "openbox 1" "openbox 2"; do
    read -r manager scale <<<"$setup"
    if [ "$manager" = openbox ]; then start_window_manager; fi
    printf '[window]\nsize=100\n' >"$XDG_CONFIG_HOME/Zarnab/Zarnab.ini"
    QT_SCALE_FACTOR=$scale start_app
    wait_until 60 client_at "$scale" || fail "$manager, at scale $scale the window did not open at 100 %"
    wait_until 60 eval '[ -n "$(corner_colour)" ] && [ "$(corner_colour)" != "0 0 0" ]' \
        || fail "$manager, at scale $scale the window's bottom right corner is not drawn"
    corner=$(corner_colour)
    text=""
    for step in "equal 125" "equal 150" "minus 125" "minus 100"; do
        read -r key percent <<<"$step"
        factor=$(awk -v s="$scale" -v p="$percent" 'BEGIN { print s * p / 100 }')
        # Sent again while the window has not changed: the focus may reach
        # it late on a busy machine (see above).
        deadline=$((SECONDS + 60))
        until client_at "$factor"; do
            [ "$SECONDS" -lt "$deadline" ] || fail "$manager, at scale $scale, Ctrl+Alt+$key did not give $percent %"
            focus_window "$WIN"
            xdotool key "ctrl+alt+$key"
            wait_until 5 client_at "$factor" || true
        done
        WIN=$(xdotool search --onlyvisible --pid "$APP_PID" --name 'Vozirod' | head -n 1)
        wait_until 20 corner_is "$corner" \
            || fail "$manager, at scale $scale and $percent % the bottom right corner is $(corner_colour), not $corner: the window is not drawn whole"
        # beh, then fatha, where they are drawn now.
        click_at "$(awk -v f="$factor" 'BEGIN { printf "%d", (107 + 599 + 23) * f }')" \
            "$(awk -v f="$factor" 'BEGIN { printf "%d", (203 + 79 + 22) * f }')"
        click_at "$(awk -v f="$factor" 'BEGIN { printf "%d", (107 + 367 + 23) * f }')" \
            "$(awk -v f="$factor" 'BEGIN { printf "%d", (203 + 4 + 10) * f }')"
        text+="بَ"
        expect_text "$text" "$manager, at scale $scale and $percent %, the field"
    done
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
done
echo "PASS"
