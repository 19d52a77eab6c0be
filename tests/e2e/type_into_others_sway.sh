# Typing into another program on a wlroots compositor (headless sway): key
# clicks made with sway's own pointer type into a terminal (foot running
# cat), which has the focus after every click; then the field is pasted into
# it, once while typing into it and once from composing in Zarnab's own
# field. sway will not run as root, so as root this runs everything as an
# unprivileged user of its own. Exits 77 (skipped) without sway, foot or
# Qt's Wayland plugin.
set -euo pipefail
: "${ZARNAB_BIN:?}" "${ZARNAB_WAYLANDPOINTER:?}"

source "$(dirname "$0")/fail_logs.sh"

for tool in sway swaymsg foot; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "skipped: Qt's Wayland plugin (qt6-wayland) is not installed"; exit 77; }

work=$(mktemp -d)
chmod 755 "$work"
# Everything runs from the folder made for it: the user cannot enter the
# checkout's own folders when they sit under a private home or a mktemp -d.
here=$(cd "$(dirname "$0")" && pwd)
cd "$work"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    user=zarnab-e2e
    # Made once; one made at the same moment by another run is as good.
    id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" \
        || id -u "$user" >/dev/null
    chown "$user" "$work"
    as_user=(runuser -u "$user" --)
fi
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The program and the sanitizers' suppressions where the user can read them.
cp "$ZARNAB_BIN" "$work/zarnab"
cp "$ZARNAB_WAYLANDPOINTER" "$work/pointer"
chmod 755 "$work/zarnab" "$work/pointer"
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]] && [ -f "${BASH_REMATCH[1]}" ]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    chmod 644 "$work/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}
fi

runtime=$work/runtime
"${as_user[@]}" mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export HOME=$work LC_ALL=C.UTF-8 LANGUAGE=en
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK QT_QPA_PLATFORM

app_id=io.github.zarnab.Zarnab
cat >"$work/sway.config" <<EOF
output HEADLESS-1 resolution 1280x1024 position 0 0
default_border none
xwayland disable
default_floating_border none
# Zarnab at its own size, where its keys are where the X11 tests find them.
for_window [app_id="$app_id"] floating enable, move position 0 0
EOF
# Paste on Ctrl+V too, as most programs do (foot's own is Ctrl+Shift+V).
cat >"$work/foot.ini" <<EOF
[key-bindings]
clipboard-paste=Control+v Control+Shift+v XF86Paste
EOF
chmod 644 "$work/sway.config" "$work/foot.ini"

WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" env XDG_RUNTIME_DIR="$runtime" HOME="$work" \
    sway --config "$work/sway.config" >"$work/sway.log" 2>&1 &
pids+=($!)

source "$here/wait.sh"
KEYS_DIR=$work
# The key table at 100 %, whatever size root's own settings keep.
XDG_CONFIG_HOME="$work/keys-config" "$ZARNAB_BIN" --key-table >"$work/keys-1" || fail "zarnab --key-table failed"
source "$here/keys.sh"
sway_socket() {
    SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    [ -n "$SWAYSOCK" ] && ls "$runtime"/wayland-* >/dev/null 2>&1
}
wait_until 60 sway_socket || fail "sway did not start"
export SWAYSOCK
WAYLAND_DISPLAY=$(basename "$(ls "$runtime"/wayland-? | head -n 1)")
export WAYLAND_DISPLAY

# Without input devices the seat has no pointer: programs would get no clicks.
"${as_user[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$work/pointer" \
    >"$work/pointer.out" 2>"$work/pointer.log" &
pids+=($!)
pointer_ready() { grep -q ready "$work/pointer.out"; }
wait_until 30 pointer_ready || fail "could not give the seat a pointer"

# Root may use the user's IPC socket. The system's Python: a version
# manager's shim would start several times slower, on every poll.
msg() { swaymsg "$@"; }
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

# What sway's tree says of the window with app id $1: "x y width height focused id".
window_of() {
    msg -t get_tree | "$python" -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
for n in walk(json.load(sys.stdin)):
    if n.get("app_id") == sys.argv[1]:
        r, w = n["rect"], n["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], int(n["focused"]), n["id"])
        break
' "$1"
}
has_focus() { [ "$(window_of "$1" | cut -d' ' -f5)" = 1 ]; }

# The terminal hands every byte it is given to cat as it comes.
sink=$work/sink.txt
"${as_user[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" HOME="$work" LC_ALL=C.UTF-8 \
    foot --config "$work/foot.ini" --app-id zarnab-e2e-foot \
    sh -c "stty -icanon -echo; exec cat > '$sink'" >"$work/foot.log" 2>&1 &
pids+=($!)
foot_ready() { has_focus zarnab-e2e-foot && [ -f "$sink" ]; }
wait_until 60 foot_ready || fail "foot did not start with the focus"

"${as_user[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" HOME="$work" LC_ALL=C.UTF-8 \
    LANGUAGE=en XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_DATA_HOME="$XDG_DATA_HOME" XDG_CACHE_HOME="$XDG_CACHE_HOME" \
    QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$work/zarnab" --type-into-others >"$work/app.log" 2>&1 &
pids+=($!)
app_pid=$!
app_shown() { [ -n "$(window_of "$app_id")" ]; }
wait_until 120 app_shown || fail "Zarnab's window did not appear"
grep -q 'Cannot type' "$work/app.log" && fail "the mode is off: $(cat "$work/app.log")"
# Zarnab gives the focus back to the terminal as soon as it maps.
wait_until 60 has_focus zarnab-e2e-foot || fail "the terminal did not get the focus back"

# The keyboard region's top-left corner in the window, as in the X11 tests.
PANEL_X=107
PANEL_Y=203
# Where the window is, read again whenever it is made anew.
window_place() { read -r WX WY _ < <(window_of "$app_id") && [ -n "$WX" ]; }
window_place || fail "Zarnab's window is not in sway's tree"
click_at() {
    msg "seat seat0 cursor set $((WX + $1)) $((WY + $2)); seat seat0 cursor press button1; \
         seat seat0 cursor release button1" >/dev/null
}
click_key() { click_at $((PANEL_X + $1 + $3 / 2)) $((PANEL_Y + $2 + $4 / 2)); }

sink_holds() { [ "$(cat "$sink" 2>/dev/null)" = "$1" ]; }
# expect_sink TEXT WHAT: the terminal receives TEXT and has the focus.
expect_sink() {
    wait_until 60 sink_holds "$1" ||
        fail "$2: the terminal got '$(cat "$sink")' ($(od -An -tx1 "$sink" | tr -d '\n')), expected '$1'"
    wait_until 30 has_focus zarnab-e2e-foot || fail "$2: the terminal lost the focus"
}

# sway's window events while the keys are clicked: where the focus went.
focus_log=$work/focus.json
msg -t subscribe -m '["window", "tick"]' >"$focus_log" 2>/dev/null &
pids+=($!)
# sway answers a subscription to ticks with a first tick.
subscribed() { grep -q '"first": true' "$focus_log"; }
wait_until 30 subscribed || fail "could not follow sway's window events"

# Each click once the one before has arrived: its own check, and no click
# comes while the one before is still being handled.
click_writing $'\u0628'
expect_sink $'\u0628' "beh"
click_writing $'\u0627'
expect_sink $'\u0628\u0627' "alef"
click_writing $'\u064e'
expect_sink $'\u0628\u0627\u064e' "fatha"
click_writing $'\u0628'
expect_sink $'\u0628\u0627\u064e\u0628' "beh again"
# The space ends the word.
click_writing ' '
typed=$'\u0628\u0627\u064e\u0628 '
expect_sink "$typed" "space"

# A click on Zarnab gives it the focus for a moment (sway focuses the window
# clicked), and it hands the focus back at once: each time Zarnab got it, the
# next focus change is back to the terminal, and nothing else took it.
focus_moves() {
    "$python" -c '
import json, sys
text, moves, at = open(sys.argv[1]).read(), [], 0
decoder = json.JSONDecoder()
while True:
    while at < len(text) and text[at].isspace():
        at += 1
    if at >= len(text):
        break
    try:
        event, at = decoder.raw_decode(text, at)
    except ValueError:
        break  # an event still being written
    if isinstance(event, dict) and event.get("change") == "focus":
        moves.append(event["container"].get("app_id"))
print(" ".join(moves))
' "$focus_log"
}
focus_handed_back() {
    "$python" -c '
import sys
moves, app = sys.argv[1].split(), sys.argv[2]
ok = all(m in (app, "zarnab-e2e-foot") for m in moves) and app in moves
ok = ok and all(moves[i + 1] == "zarnab-e2e-foot" for i, m in enumerate(moves) if m == app and i + 1 < len(moves))
sys.exit(0 if ok and moves[-1] == "zarnab-e2e-foot" else 1)
' "$(focus_moves)" "$app_id"
}
wait_until 30 focus_handed_back || fail "the focus went elsewhere while typing: $(focus_moves)"
echo "focus moves while typing: $(focus_moves)"

# The strip's buttons under the field, left of the typing modes.
TOGGLE_X=97
PASTE_X=182
STRIP_Y=192
# The field shows what was sent; the paste button pastes it into the terminal.
click_at $PASTE_X $STRIP_Y
expect_sink "$typed$typed" "pasting while typing into the terminal"

# Composing in Zarnab's own field: it takes the focus, and "Paste there"
# gives it back to the terminal and pastes.
# The mode off: the window is made anew, without the flag, and keeps the
# focus it is given.
old_window=$(window_of "$app_id" | cut -d' ' -f6)
click_at $TOGGLE_X $STRIP_Y
window_renewed() {
    local id
    id=$(window_of "$app_id" | cut -d' ' -f6)
    [ -n "$id" ] && [ "$id" != "$old_window" ]
}
wait_until 60 window_renewed || fail "the window was not made anew with the mode off"
window_place || fail "Zarnab's window is not in sway's tree"
focus_app() {
    has_focus "$app_id" && return 0
    click_at 400 100
    sleep 0.2
    has_focus "$app_id"
}
wait_until 60 focus_app || fail "Zarnab's field did not take the focus once the mode was off"
click_at $PASTE_X $STRIP_Y
expect_sink "$typed$typed$typed" "pasting into the previous window"

# Ended as a logout ends it; a sanitizer report would end it with another status.
zarnab_pid=$app_pid
[ ${#as_user[@]} -eq 0 ] || zarnab_pid=$(pgrep -P "$app_pid" || true)
[ -n "$zarnab_pid" ] || fail "Zarnab ended before its time"
kill -TERM "$zarnab_pid"
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until 120 app_ended || fail "Zarnab did not end on SIGTERM"
status=0
wait "$app_pid" || status=$?
# It ends on the signal once its work is saved, as a killed program does.
[ "$status" -eq 143 ] || fail "Zarnab ended with status $status, not by SIGTERM"
echo "PASS"
