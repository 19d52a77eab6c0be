# Typing into a native Wayland program on KDE Plasma's compositor (KWin,
# headless) through Zarnab's IBus engine, with IBus as KWin's input method
# (ibus-wayland, as "IBus Wayland" in Plasma's Virtual Keyboard settings): a
# GTK 3 text view holds the focus while Zarnab's keys are clicked through
# Xwayland, and receives the text exactly; then, with no window, the engine
# alone turns "salam" and Space pressed on KWin's keyboard into سلام. See
# desktop_lib.sh for where it runs and what it needs: root, else skipped (77).
set -euo pipefail
: "${ZARNAB_BIN:?}" "${ZARNAB_IBUS_ENGINE:?}" "${ZARNAB_IBUS_COMPONENT:?}" "${ZARNAB_KWINKEYS:?}"

source "$(dirname "$0")/desktop_lib.sh"
if [ "${1:-}" != --inside ]; then
    desktop_need kwin_wayland ibus-daemon ibus
    [ -x /usr/libexec/ibus-wayland ] || { echo "skipped: ibus-wayland is not installed"; exit 77; }
    # KWin's binary carries a file capability that a container may refuse to
    # grant: the copy has none.
    desktop_enter "$(command -v kwin_wayland)" "$ZARNAB_KWINKEYS"
fi

# As the user, inside the namespaces.
work=$2
desktop_inside KDE

# IBus with Zarnab's Persian engine, then KWin with IBus as its input method.
ibus-daemon --panel disable >"$work/ibus.log" 2>&1 &
pids+=($!)
# "ibus engine NAME" also runs setxkbmap, which fails with no X server, and
# says so in its status: what counts is the engine it then reports.
ibus_up() {
    IBUS_ADDRESS=$(ibus address 2>>"$work/ibus-cli.log") && [ -n "$IBUS_ADDRESS" ] || return 1
    ibus engine zarnab-fa 2>>"$work/ibus-cli.log" || true
    [ "$(ibus engine 2>>"$work/ibus-cli.log")" = zarnab-fa ]
}
wait_until 60 ibus_up || fail "ibus-daemon did not start, or has no engine zarnab-fa"
export IBUS_ADDRESS
wait_until 120 engine_up || fail "ibus-daemon did not start Zarnab's engine"
# KWin, with IBus's Wayland client as its input method and its fake input
# (for the keys the engine alone is given) for any client. The input method
# connects to ibus-daemon once, as it starts: on a busy machine it has been
# seen to give up ("Cannot connect to ibus-daemon"), and KWin is then
# started again, with the program that holds the focus.
export WAYLAND_DISPLAY=wayland-kde
kwin_up() { [ -S "$XDG_RUNTIME_DIR/wayland-kde" ] && xwayland_display; }
im_gave_up() { grep -q 'Cannot connect to ibus-daemon' "$work/kwin.log"; }
for try in 1 2 3; do
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$work/kwin_wayland" --virtual --xwayland --width 1280 --height 1024 \
        --socket wayland-kde --inputmethod /usr/libexec/ibus-wayland >"$work/kwin.log" 2>&1 &
    kwin=$!
    pids+=($kwin)
    wait_until 120 kwin_up || fail "KWin did not start with Xwayland"
    start_sink
    wait_until 60 sink_has_focus || fail "the GTK program did not get the focus"
    im_gave_up || break
    [ "$try" -lt 3 ] || fail "IBus's Wayland input method could not reach ibus-daemon, three times"
    kill "${pids[-1]}" "$kwin"
    wait "$kwin" 2>/dev/null || true
    pids=("${pids[@]:0:${#pids[@]}-2}") # KWin and the program
    wait_until 30 eval '! kwin_up' || fail "KWin did not end"
    rm -f "$SINK" "$SINK.focus"
done

export DISPLAY=$XWAYLAND_DISPLAY
start_zarnab
# xdotool clicks through Xwayland, where the window refuses the focus.
click_at() { xdotool mousemove "$1" "$2" click "${3:-1}"; }
type_keys_and_paste
stop_zarnab

# The engine alone, the keys pressed on KWin's keyboard.
type_word() { "$work/zarnab_kwinkeys" "$1" || fail "KWin took no keys"; }
type_backspace() { "$work/zarnab_kwinkeys" -k 14; }
expect_engine_word "$WORD$WORD"
no_sanitizer_reports
echo "PASS"
