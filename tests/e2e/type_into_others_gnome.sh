# Typing into a native Wayland program on GNOME Shell (headless) through
# Zarnab's IBus engine: a GTK 3 text view holds the focus while Zarnab's keys
# are clicked with the pointer (Mutter's RemoteDesktop), and receives the
# text exactly; then, with no window, the engine alone turns "salam" and
# Space typed there into سلام. See desktop_lib.sh for where it runs and what
# it needs: root, else skipped (77).
set -euo pipefail
: "${ZARNAB_BIN:?}" "${ZARNAB_IBUS_ENGINE:?}" "${ZARNAB_IBUS_COMPONENT:?}"

source "$(dirname "$0")/desktop_lib.sh"
if [ "${1:-}" != --inside ]; then
    desktop_need gnome-shell gdbus gsettings
    /usr/bin/python3 -c 'import dbusmock' 2>/dev/null || { echo "skipped: python3-dbusmock is not installed"; exit 77; }
    desktop_enter "$(dirname "$0")/remotedesktop.py"
fi

# As the user, inside the namespaces.
work=$2
desktop_inside GNOME
# A second bus standing for the system bus, where logind and upower are mocked.
new_bus DBUS_SYSTEM_BUS_ADDRESS
export DBUS_SYSTEM_BUS_ADDRESS
/usr/bin/python3 -m dbusmock --template logind --system >"$work/logind.log" 2>&1 &
pids+=($!)
/usr/bin/python3 -m dbusmock --template upower --system >"$work/upower.log" 2>&1 &
pids+=($!)
on_system_bus() { gdbus introspect --system --dest "$1" --object-path / >/dev/null 2>&1; }
wait_until 60 on_system_bus org.freedesktop.login1 || fail "logind's mock did not start"
wait_until 60 on_system_bus org.freedesktop.UPower || fail "upower's mock did not start"

gsettings set org.gnome.desktop.input-sources sources "[('ibus', 'zarnab-fa')]"
gsettings set org.gnome.desktop.input-sources mru-sources "[('ibus', 'zarnab-fa')]"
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
wait_until 120 engine_up || fail "GNOME Shell did not start Zarnab's engine"
# The seat's keyboard and pointer: a RemoteDesktop session's, for the
# whole test. Each command waits until the session has carried it out.
mkfifo "$work/rd.fifo"
/usr/bin/python3 "$work/remotedesktop.py" "$work/rd.done" <"$work/rd.fifo" >"$work/rd.log" 2>&1 &
pids+=($!)
exec 3>"$work/rd.fifo"
rd_count=0
rd_done() { [ "$(wc -l 2>/dev/null <"$work/rd.done" || echo 0)" -ge "$rd_count" ]; }
rd() {
    echo "$*" >&3
    rd_count=$((rd_count + 1))
    wait_until 60 rd_done || fail "RemoteDesktop did not carry out: $*"
}
rd keysym ffe1

start_sink
has_focus() { overview_off && sink_has_focus; }
focus_sink() { rd click 1240 600; wait_until 5 has_focus; }
wait_until 60 focus_sink || fail "the GTK program did not get the focus"

wait_until 60 xwayland_display || fail "Xwayland did not start"
export DISPLAY=$XWAYLAND_DISPLAY
auth_found() { XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1) && [ -n "$XAUTHORITY" ]; }
wait_until 60 auth_found || fail "Xwayland's authority file did not appear"
export XAUTHORITY
start_zarnab

click_at() { if [ "${3:-1}" = 3 ]; then rd rclick "$1" "$2"; else rd click "$1" "$2"; fi; }
type_keys_and_paste
stop_zarnab

# The engine alone, the keys typed on the seat's keyboard.
type_word() { rd keys "$1"; }
type_backspace() { rd keysym ff08; }
expect_engine_word "$WORD$WORD"
no_sanitizer_reports
echo "PASS"
