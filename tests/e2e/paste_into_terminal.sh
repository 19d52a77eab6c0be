# "Paste into the previous window with Shift+Insert" into xterm, whose
# Shift+Insert pastes the primary selection: the text must arrive there.
# The menu entry is pressed through AT-SPI, on a private session bus.
if [ -z "${ZARNAB_A11Y_SESSION:-}" ]; then
    ZARNAB_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
command -v xterm >/dev/null || fail "xterm is not installed (scripts/setup.sh installs it)"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
BUS_PID=$!
WM_PID=""
TERM_PID=""
OUT="$E2E_DIR/terminal.txt"
terminal_cleanup() {
    [ -n "$TERM_PID" ] && kill "$TERM_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    kill "$BUS_PID" 2>/dev/null || true
    wait "$BUS_PID" 2>/dev/null || true
    e2e_cleanup
}
trap terminal_cleanup EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

wm_running() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME >/dev/null 2>&1
}
if ! wm_running; then
    openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 1 100); do
        wm_running && break
        sleep 0.1
    done
fi

# The terminal writes every byte it is given to a file, as soon as it comes.
LC_ALL=C.UTF-8 xterm -u8 -title 'Zarnab test terminal' -geometry 60x8+20+840 \
    -e sh -c "stty -icanon -echo; exec cat > '$OUT'" &
TERM_PID=$!
TERMWIN=""
for _ in $(seq 1 100); do
    TERMWIN=$(xdotool search --onlyvisible --name '^Zarnab test terminal$' 2>/dev/null | head -n 1 || true)
    [ -n "$TERMWIN" ] && [ -f "$OUT" ] && break
    sleep 0.1
done
[ -n "$TERMWIN" ] || fail "the terminal did not appear"
xdotool windowactivate --sync "$TERMWIN"

start_app
# The field takes the focus; the terminal becomes the previous window.
click_at 400 100
click_key 599 79 47 45    # beh
click_key 648 79 47 45    # alef
click_key 478 178 47 45   # heh
xdotool mousemove --window "$WIN" 400 100 click 3
/usr/bin/python3 "$(dirname "$0")/atspi_press.py" "Paste into the previous window with Shift+Insert" \
    || fail "could not press the menu entry"

want=$'\u0628\u0627\u0647'
for _ in $(seq 1 200); do
    [ "$(cat "$OUT")" = "$want" ] && break
    sleep 0.1
done
[ "$(cat "$OUT")" = "$want" ] || fail "the terminal got '$(cat "$OUT")', expected '$want'"
echo "PASS"
