# Typing into a native Wayland program on KDE Plasma's compositor (KWin,
# headless) through Zarnab's IBus engine, with IBus as KWin's input method
# (ibus-wayland, as "IBus Wayland" in Plasma's Virtual Keyboard settings): a
# GTK 3 text view holds the focus while Zarnab's keys are clicked through
# Xwayland; it receives the text exactly (a vowel mark, a ZWNJ from the space
# bar's variants), "Paste there" sends the field whole, and it keeps the
# focus. Then, with no window, the engine alone turns "salam" and Space
# pressed on KWin's keyboard into سلام. Runs as an unprivileged user of its own, in its own mount and
# network namespaces (its Xwayland's socket apart from other servers'): root only,
# else skipped (77).
set -euo pipefail
: "${ZARNAB_BIN:?}" "${ZARNAB_IBUS_ENGINE:?}" "${ZARNAB_IBUS_COMPONENT:?}" "${ZARNAB_KWINKEYS:?}"

here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
    [ "$(id -u)" -eq 0 ] || { echo "skipped: needs root (a user and namespaces of its own)"; exit 77; }
    for tool in kwin_wayland Xwayland ibus-daemon ibus dbus-daemon xdotool xwininfo unshare runuser; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    [ -x /usr/libexec/ibus-wayland ] || { echo "skipped: ibus-wayland is not installed"; exit 77; }
    /usr/bin/python3 -c 'import gi' 2>/dev/null || { echo "skipped: python3-gi is not installed"; exit 77; }
    work=$(mktemp -d)
    chmod 755 "$work"
    cd "$work"
    user=zarnab-e2e
    id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" \
        || id -u "$user" >/dev/null
    trap 'rm -rf "$work"' EXIT
    # What the user runs, where the user can read it. KWin's binary carries a
    # file capability that a container may refuse to grant: the copy has none.
    cp "$ZARNAB_BIN" "$work/zarnab"
    cp "$ZARNAB_IBUS_ENGINE" "$work/zarnab-ibus-engine"
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    cp "$ZARNAB_KWINKEYS" "$work/kwinkeys"
    cp "$here/gtksink.py" "$here/wait.sh" "$here/fail_logs.sh" "$here/keys.sh" "$here/$(basename "$0")" "$work/"
    mkdir "$work/component"
    sed "s#<exec>[^<]*</exec>#<exec>$work/zarnab-ibus-engine --ibus</exec>#" \
        "$ZARNAB_IBUS_COMPONENT/zarnab.xml" >"$work/component/zarnab.xml"
    if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]] && [ -f "${BASH_REMATCH[1]}" ]; then
        cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}
    fi
    chmod -R a+rX "$work"
    chown "$user" "$work"
    status=0
    unshare -m -n bash -c 'mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix && ip link set lo up 2>/dev/null; exec runuser -u "$1" -- bash "$2/$3" --inside "$2"' \
        _ "$user" "$work" "$(basename "$0")" || status=$?
    exit "$status"
fi

# As the user, inside the namespaces.
work=$2
source "$work/wait.sh"
pids=()
source "$work/fail_logs.sh"
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null || true
    done
    [ -n "${spid:-}" ] && kill "$spid" 2>/dev/null || true
}
trap cleanup EXIT

export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache LC_ALL=C.UTF-8 LANGUAGE=en XDG_CURRENT_DESKTOP=KDE
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$work/sanitizer"
[ -n "${UBSAN_OPTIONS:-}" ] && export UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$work/sanitizer"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM GTK_IM_MODULE QT_IM_MODULE XMODIFIERS IBUS_ADDRESS XAUTHORITY
mkdir -m 700 "$XDG_RUNTIME_DIR"
read -r DBUS_SESSION_BUS_ADDRESS spid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
export DBUS_SESSION_BUS_ADDRESS

# IBus with Zarnab's Persian engine, then KWin with IBus as its input method.
export IBUS_COMPONENT_PATH=$work/component:/usr/share/ibus/component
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
engine_up() { [ -S "$XDG_RUNTIME_DIR/zarnab/ibus-engine" ]; }
wait_until 120 engine_up || fail "ibus-daemon did not start Zarnab's engine"
# Its fake input, for the keys the engine alone is given, only for a
# client allowed to use it: here, any.
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$work/kwin_wayland" --virtual --xwayland --width 1280 --height 1024 --socket wayland-kde \
    --inputmethod /usr/libexec/ibus-wayland >"$work/kwin.log" 2>&1 &
pids+=($!)
export WAYLAND_DISPLAY=wayland-kde
# Xwayland's display: the one socket in our own /tmp/.X11-unix. Its number
# is the first whose lock file in the shared /tmp is free, so not always 0.
xwayland_display() {
    local socket
    socket=$(ls /tmp/.X11-unix 2>/dev/null | grep -m1 '^X[0-9]*$') || return 1
    XWAYLAND_DISPLAY=":${socket#X}"
}
kwin_up() { [ -S "$XDG_RUNTIME_DIR/wayland-kde" ] && xwayland_display; }
wait_until 120 kwin_up || fail "KWin did not start with Xwayland"

SINK=$work/sink.txt
GDK_BACKEND=wayland /usr/bin/python3 "$work/gtksink.py" "$SINK" --maximize >"$work/sink.log" 2>&1 &
pids+=($!)
has_focus() { [ "$(tail -n 1 "$SINK.focus" 2>/dev/null)" = in ]; }
wait_until 60 has_focus || fail "the GTK program did not get the focus"
focus_lines=$(wc -l <"$SINK.focus")

# Zarnab through Xwayland, where its window refuses the focus.
export DISPLAY=$XWAYLAND_DISPLAY
# No QT_QPA_PLATFORM: Zarnab itself chooses Xwayland here.
"$work/zarnab" --type-into-others >"$work/zarnab.log" 2>&1 &
pids+=($!)
win_shown() { WIN=$(xdotool search --onlyvisible --name '^Vozirod gratuit' 2>/dev/null | head -n 1) && [ -n "$WIN" ]; }
wait_until 120 win_shown || fail "Zarnab's window did not appear"
origin() { xwininfo -id "$WIN" 2>/dev/null | awk '/Absolute upper-left/ {printf "%s ", $NF}'; }
placed() {
    local first
    first=$(origin) && sleep 0.3 && [ -n "$first" ] && [ "$(origin)" = "$first" ] && read -r WX WY <<<"$first"
}
wait_until 60 placed || fail "Zarnab's window has no place"

holds() { [ "$(cat "$SINK" 2>/dev/null; echo .)" = "$1." ]; }
expect_sink() {
    wait_until 60 holds "$1" \
        || fail "$2: the program holds '$(cat "$SINK" 2>/dev/null)' ($(od -An -tx1 "$SINK" 2>/dev/null | tr -d '\n')), expected '$1'"
}
ZARNAB_BIN=$work/zarnab KEYS_DIR=$work
source "$work/keys.sh"
PANEL_X=107 PANEL_Y=203
# xdotool clicks through Xwayland, where the window refuses the focus.
click_key() {   # left top width height, in the keyboard
    xdotool mousemove $((WX + PANEL_X + $1 + $3 / 2)) $((WY + PANEL_Y + $2 + $4 / 2)) click 1
    sleep 0.3
}
click_writing $'\u0628'
click_writing $'\u0627'
click_writing $'\u064e'
click_writing $'\u0628'
expect_sink $'\u0628\u0627\u064e\u0628' "the keys clicked"
# The space bar's variants, a right click away: the ZWNJ, second of five in
# a row above it.
read -r sl st sw sh <<<"$(key_place ' ')"
xdotool mousemove $((WX + PANEL_X + sl + sw / 2)) $((WY + PANEL_Y + st + sh / 2)) click 3
sleep 0.5
pw=$((8 + 5 * 40))
xdotool mousemove $((WX + PANEL_X + sl + sw / 2 - 1 - pw / 2 + 4 + 3 * 40 + 20)) $((WY + PANEL_Y + st - 1 - 48 + 24)) click 1
sleep 0.3
click_writing $'\u0647'
click_writing ' '
word=$'\u0628\u0627\u064e\u0628\u200c\u0647 '
expect_sink "$word" "a word with a ZWNJ"
# "Paste there": Zarnab's field, which shows what was sent, goes there whole.
xdotool mousemove $((WX + 182)) $((WY + 192)) click 1
expect_sink "$word$word" "Paste there"
[ "$(wc -l <"$SINK.focus")" -eq "$focus_lines" ] || fail "the GTK program lost the focus to a click: $(tr '\n' ' ' <"$SINK.focus")"
kill "${pids[-1]}"
status=0
wait "${pids[-1]}" || status=$?
unset 'pids[-1]'
# A clean end on SIGTERM ends by the signal, once the texts are saved.
[ "$status" -eq 0 ] || [ "$status" -eq 143 ] || fail "Zarnab ended with status $status"

# The engine alone: Latin letters and Space pressed on KWin's keyboard become
# a Persian word. Until the dictionary is read the word comes letter by
# letter; it is then taken back.
before=$word$word
ends() { [[ $(cat "$SINK") == *"$1" ]]; }
deadline=$((SECONDS + 240))
while [ "$SECONDS" -lt "$deadline" ]; do
    "$work/kwinkeys" 'salam ' || fail "KWin took no keys"
    wait_until 60 ends $'\u0644\u0627\u0645 ' || fail "the Latin word did not come as Persian: $(cat "$SINK")"
    ends $'\u0633\u0644\u0627\u0645 ' && break
    for _ in 1 2 3 4 5 6; do "$work/kwinkeys" -k 14; done
    wait_until 60 holds "$before" || fail "BackSpace did not take the word back"
done
expect_sink "$before"$'\u0633\u0644\u0627\u0645 ' "salam and Space"
# The engine's output goes where ibus-daemon puts it: under the sanitizers
# every report goes to files, and any there fails.
reports=$(cat "$work"/sanitizer.* 2>/dev/null || true)
[ -z "$reports" ] || fail "a sanitizer's report: $(head -c 3000 <<<"$reports")"
echo "PASS"
