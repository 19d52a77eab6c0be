#!/usr/bin/env bash
# Starts the installed program on a private headless Wayland compositor and
# checks that it shows its window there, under its desktop id and caption.
# wayland_identity.sh STAGE_DIR APP_ID; exits 77 (skipped) without weston or
# Qt's Wayland plugin.
set -euo pipefail
stage=$1 id=$2
bin="$stage/usr/bin/zarnab"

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

export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=zarnab-test
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --shell=kiosk-shell.so \
    --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
    [ -S "$work/$WAYLAND_DISPLAY" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; fail "weston did not start"; }
    sleep 0.1
done
[ -S "$work/$WAYLAND_DISPLAY" ] || fail "weston made no socket"

# The client side of the protocol tells what the program asked of the compositor.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$bin" >"$work/app.log" 2>&1 &
app_pid=$!
# Shown: the compositor configured the toplevel and the program attached a buffer after it.
shown() { awk '/xdg_toplevel@[0-9]+\.configure\(/ {c=1} c && /wl_surface@[0-9]+\.attach\(/ {found=1} END {exit !found}' "$work/app.log"; }
for _ in $(seq 1 150); do
    shown && break
    kill -0 "$app_pid" 2>/dev/null || { tail -20 "$work/app.log" >&2; fail "the program ended on Wayland"; }
    sleep 0.1
done
shown || { tail -20 "$work/app.log" >&2; fail "the window was never shown"; }

grep -Fq "set_app_id(\"$id\")" "$work/app.log" || fail "the app id is not $id: $(grep -o 'set_app_id([^)]*)' "$work/app.log")"
title="Vozirod gratuit offert par www.${ZARNAB_MAKER_HOST}"
grep -Fq "set_title(\"$title\")" "$work/app.log" || fail "the title is not '$title': $(grep -o 'set_title([^)]*)' "$work/app.log")"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "ok: shown on Wayland as $id"
