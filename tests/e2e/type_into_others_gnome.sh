# Typing into a native Wayland program on GNOME Shell (headless) through
# Zarnab's IBus engine: a GTK 3 text view holds the focus while Zarnab's keys
# are clicked with the pointer (Mutter's RemoteDesktop); it receives the
# text exactly (a vowel mark, a ZWNJ from a key's variants) and keeps the
# focus. Then, with no window, the engine alone
# turns "salam" and Space typed there into سلام. Runs as an unprivileged
# user of its own, in its own mount and network namespaces (its Xwayland's
# socket apart from other servers'): root only, else skipped (77).
set -euo pipefail
: "${ZARNAB_BIN:?}" "${ZARNAB_IBUS_ENGINE:?}" "${ZARNAB_IBUS_COMPONENT:?}"

here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
    [ "$(id -u)" -eq 0 ] || { echo "skipped: needs root (a user and namespaces of its own)"; exit 77; }
    for tool in gnome-shell Xwayland gdbus gsettings dbus-daemon xdotool unshare runuser; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    /usr/bin/python3 -c 'import dbusmock, gi' 2>/dev/null || { echo "skipped: python3-dbusmock is not installed"; exit 77; }
    work=$(mktemp -d)
    chmod 755 "$work"
    cd "$work"
    user=zarnab-e2e
    id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" \
        || id -u "$user" >/dev/null
    trap 'rm -rf "$work"' EXIT
    # What the user runs, where the user can read it.
    cp "$ZARNAB_BIN" "$work/zarnab"
    cp "$ZARNAB_IBUS_ENGINE" "$work/zarnab-ibus-engine"
    cp "$here/gtksink.py" "$here/remotedesktop.py" "$here/wait.sh" "$here/fail_logs.sh" "$here/$(basename "$0")" "$work/"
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
    local p
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null || true
    done
    [ -n "${spid:-}" ] && kill "$spid" "$ypid" 2>/dev/null || true
}
trap cleanup EXIT

export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache LC_ALL=C.UTF-8 LANGUAGE=en XDG_CURRENT_DESKTOP=GNOME
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$work/sanitizer"
[ -n "${UBSAN_OPTIONS:-}" ] && export UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$work/sanitizer"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM GTK_IM_MODULE QT_IM_MODULE XMODIFIERS IBUS_ADDRESS XAUTHORITY
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A session bus, and a second one standing for the system bus, where logind
# and upower are mocked.
read -r DBUS_SESSION_BUS_ADDRESS spid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
read -r DBUS_SYSTEM_BUS_ADDRESS ypid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
export DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS
/usr/bin/python3 -m dbusmock --template logind --system >"$work/logind.log" 2>&1 &
pids+=($!)
/usr/bin/python3 -m dbusmock --template upower --system >"$work/upower.log" 2>&1 &
pids+=($!)
on_system_bus() { gdbus introspect --system --dest "$1" --object-path / >/dev/null 2>&1; }
wait_until 60 on_system_bus org.freedesktop.login1 || fail "logind's mock did not start"
wait_until 60 on_system_bus org.freedesktop.UPower || fail "upower's mock did not start"

gsettings set org.gnome.desktop.input-sources sources "[('ibus', 'zarnab-fa')]"
gsettings set org.gnome.desktop.input-sources mru-sources "[('ibus', 'zarnab-fa')]"
export IBUS_COMPONENT_PATH=$work/component:/usr/share/ibus/component
gnome-shell --headless --wayland --virtual-monitor 1280x1024 >"$work/shell.log" 2>&1 &
pids+=($!)
shell_up() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive >/dev/null 2>&1
}
wait_until 120 shell_up || fail "GNOME Shell did not start"
export WAYLAND_DISPLAY=wayland-0
# It starts in the overview, and goes there once more at the end of its
# start-up animation.
overview_off() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive '<false>' >/dev/null
    sleep 0.5
    [ "$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive)" = '(<false>,)' ]
}
engine_up() { [ -S "$XDG_RUNTIME_DIR/zarnab/ibus-engine" ]; }
wait_until 120 engine_up || fail "GNOME Shell did not start Zarnab's engine"
# The seat's keyboard and pointer: a RemoteDesktop session's, for the
# whole test. Each command waits until the session has carried it out.
mkfifo "$work/rd.fifo"
/usr/bin/python3 "$work/remotedesktop.py" "$work/rd.done" <"$work/rd.fifo" >"$work/rd.log" 2>&1 &
pids+=($!)
exec 3>"$work/rd.fifo"
rd_count=0
rd_done() { [ "$(wc -l <"$work/rd.done" 2>/dev/null || echo 0)" -ge "$rd_count" ]; }
rd() {
    echo "$*" >&3
    rd_count=$((rd_count + 1))
    wait_until 60 rd_done || fail "RemoteDesktop did not carry out: $*"
}
rd keysym ffe1

SINK=$work/sink.txt
GDK_BACKEND=wayland /usr/bin/python3 "$work/gtksink.py" "$SINK" --maximize >"$work/sink.log" 2>&1 &
pids+=($!)
has_focus() { overview_off && [ "$(tail -n 1 "$SINK.focus" 2>/dev/null)" = in ]; }
# Filling the screen, it is where Zarnab's window will not be.
focus_sink() { rd click 1240 600; wait_until 5 has_focus; }
wait_until 60 focus_sink || fail "the GTK program did not get the focus"
focus_lines=$(wc -l <"$SINK.focus")

# Zarnab through Xwayland, where its window refuses the focus.
# Xwayland's display: the one socket in our own /tmp/.X11-unix. Its number
# is the first whose lock file in the shared /tmp is free, so not always 0.
xwayland_display() {
    local socket
    socket=$(ls /tmp/.X11-unix 2>/dev/null | grep -m1 '^X[0-9]*$') || return 1
    DISPLAY=":${socket#X}"
}
wait_until 60 xwayland_display || fail "Xwayland did not start"
export DISPLAY
auth_found() { XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1) && [ -n "$XAUTHORITY" ]; }
wait_until 60 auth_found || fail "Xwayland's authority file did not appear"
export XAUTHORITY
# No QT_QPA_PLATFORM: Zarnab itself chooses Xwayland here.
"$work/zarnab" --type-into-others >"$work/zarnab.log" 2>&1 &
pids+=($!)
win_shown() { WIN=$(xdotool search --onlyvisible --name '^Vozirod gratuit' 2>/dev/null | head -n 1) && [ -n "$WIN" ]; }
wait_until 120 win_shown || fail "Zarnab's window did not appear"
# Where the window's client area is on the screen, once the window manager
# has put it in place (the same twice running).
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
PANEL_X=107 PANEL_Y=203
click_key() {   # left top width height, in the keyboard
    rd click $((WX + PANEL_X + $1 + $3 / 2)) $((WY + PANEL_Y + $2 + $4 / 2))
    sleep 0.3
}
click_key 599 79 47 45    # beh
click_key 648 79 47 45    # alef
click_key 367 4 47 21     # fatha
click_key 599 79 47 45    # beh
expect_sink $'\u0628\u0627\u064e\u0628' "the keys clicked"
# The space bar's variants: the ZWNJ, second of five in a row above it.
rd rclick $((WX + PANEL_X + 279 + 123)) $((WY + PANEL_Y + 229 + 22))
sleep 0.5
pw=$((8 + 5 * 40))
rd click $((WX + PANEL_X + 279 + 122 - pw / 2 + 4 + 3 * 40 + 20)) $((WY + PANEL_Y + 229 - 1 - 48 + 24))
sleep 0.3
click_key 478 178 47 45   # heh
click_key 279 229 246 45  # space
expect_sink $'\u0628\u0627\u064e\u0628\u200c\u0647 ' "a word with a ZWNJ"
# "Paste there": Zarnab's field, which shows what was sent, goes there whole.
word=$'\u0628\u0627\u064e\u0628\u200c\u0647 '
rd click $((WX + 182)) $((WY + 192))
expect_sink "$word$word" "Paste there"
[ "$(wc -l <"$SINK.focus")" -eq "$focus_lines" ] || fail "the GTK program lost the focus to a click: $(tr '\n' ' ' <"$SINK.focus")"
# Closed: it ends cleanly.
kill "${pids[-1]}"
status=0
wait "${pids[-1]}" || status=$?
unset 'pids[-1]'
# A clean end on SIGTERM ends by the signal, once the texts are saved.
[ "$status" -eq 0 ] || [ "$status" -eq 143 ] || fail "Zarnab ended with status $status"

# The engine alone: Latin letters and Space become a Persian word. Until the
# dictionary is read the word comes letter by letter; it is then taken back.
before=$word$word
ends() { [[ $(cat "$SINK") == *"$1" ]]; }
deadline=$((SECONDS + 240))
while [ "$SECONDS" -lt "$deadline" ]; do
    rd keys 'salam '
    wait_until 60 ends $'\u0644\u0627\u0645 ' || fail "the Latin word did not come as Persian: $(cat "$SINK")"
    ends $'\u0633\u0644\u0627\u0645 ' && break
    for _ in 1 2 3 4 5 6; do rd keysym ff08; done
    wait_until 60 holds "$before" || fail "BackSpace did not take the word back"
done
expect_sink "$before"$'\u0633\u0644\u0627\u0645 ' "salam and Space"
# The engine's output goes where GNOME Shell's daemon puts it: under the
# sanitizers every report goes to files, and any there fails.
reports=$(cat "$work"/sanitizer.* 2>/dev/null || true)
[ -z "$reports" ] || fail "a sanitizer's report: $(head -c 3000 <<<"$reports")"
echo "PASS"
