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
# Its fake input, for the keys the engine alone is given, only for a
# client allowed to use it: here, any.
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$work/kwin_wayland" --virtual --xwayland --width 1280 --height 1024 --socket wayland-kde \
    --inputmethod /usr/libexec/ibus-wayland >"$work/kwin.log" 2>&1 &
pids+=($!)
export WAYLAND_DISPLAY=wayland-kde
kwin_up() { [ -S "$XDG_RUNTIME_DIR/wayland-kde" ] && xwayland_display; }
wait_until 120 kwin_up || fail "KWin did not start with Xwayland"

start_sink
wait_until 60 sink_has_focus || fail "the GTK program did not get the focus"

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
