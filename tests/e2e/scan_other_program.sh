# Scanning while typing into another program: with two switches, Space and
# Return pressed while the other program has the focus move and choose in
# Zarnab's window, the chosen letter is typed into that program, and the
# switch keys themselves never reach it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scan_lib.sh"
: "${ZARNAB_TEXTSINK:?}"

SINK_FILE="$E2E_DIR/sink.txt"
SINK_PID=""
others_cleanup() {
    [ -n "$SINK_PID" ] && kill "$SINK_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    e2e_cleanup
}
trap others_cleanup EXIT

start_window_manager
"$ZARNAB_TEXTSINK" "$SINK_FILE" &
SINK_PID=$!
wait_until 30 window_shown '^Zarnab test sink$' || fail "the target window did not appear"
SINK=$(shown_window '^Zarnab test sink$')

start_scanning 1 --type-into-others --scan=two
xdotool windowactivate --sync "$SINK"
sink_has_focus() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$SINK" ]; }
wait_until 30 sink_has_focus || fail "the target did not get the focus"

# Keys to the window with the focus (the target), as a switch sends them.
switch_key() {
    local before
    before=$(trace_lines)
    xdotool key "$1"
    wait_until 60 trace_grew "$before" || fail "the highlight did not answer $1 (last: '$(trace_last)')"
}
for _ in $(seq 1 10); do
    on_group_with SpeedButton42 && break
    switch_key space
done
on_group_with SpeedButton42 || fail "Space did not move the highlight to beh's row"
switch_key Return
for _ in $(seq 1 20); do
    on_item SpeedButton42 && break
    switch_key space
done
switch_key Return
sink_is() { [ -f "$SINK_FILE" ] && [ "$(cat "$SINK_FILE")" = "$1" ]; }
wait_until 60 sink_is "ب" || fail "the target holds '$(cat "$SINK_FILE" 2>/dev/null | od -An -c)', expected beh alone"
sink_has_focus || fail "the target lost the focus"
echo "PASS"
