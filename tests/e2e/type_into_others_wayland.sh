# On Wayland nothing can type into other programs: asked for on the command
# line, the mode says why it is off and the program runs on. Exits 77
# (skipped) without weston or Qt's Wayland plugin.
set -euo pipefail
: "${ZARNAB_BIN:?}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "skipped: Qt's Wayland plugin (qt6-wayland) is not installed"; exit 77; }

work=$(mktemp -d)
chmod 700 "$work"
weston_pid="" app_pid=""
cleanup() {
    for p in $app_pid $weston_pid; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=zarnab-others XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --shell=kiosk-shell.so \
    --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
    [ -S "$work/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$work/$WAYLAND_DISPLAY" ] || { cat "$work/weston.log" >&2; fail "weston made no socket"; }

QT_QPA_PLATFORM=wayland "$ZARNAB_BIN" --type-into-others >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 1 150); do
    grep -q 'Cannot type into other windows' "$work/app.log" && break
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; fail "the program ended on Wayland"; }
    sleep 0.1
done
grep -q 'Cannot type into other windows: Not available on Wayland here' "$work/app.log" ||
    { cat "$work/app.log" >&2; fail "no reason given for the mode being off"; }
sleep 1
kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; fail "the program did not run on"; }
echo "PASS"
