# Scanning while typing into another program: with two switches, Space and
# Return pressed while the other program has the focus move and choose in
# Zarnab's window, the chosen letters are typed into that program (a
# variant too, by a held Return), and the switch keys never reach it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scan_lib.sh"
: "${ZARNAB_TEXTSINK:?}"

SINK_FILE="$E2E_DIR/sink.txt"
SINK_PID=""
others_cleanup() {
    [ -n "$SINK_PID" ] && kill "$SINK_PID" 2>/dev/null || true
    stop_window_manager
    e2e_cleanup
}
trap others_cleanup EXIT

start_window_manager
"$ZARNAB_TEXTSINK" "$SINK_FILE" &
SINK_PID=$!
wait_until 30 window_shown '^Zarnab test sink$' || fail "the target window did not appear"
SINK=$(shown_window '^Zarnab test sink$')

start_scanning 1 --type-into-others --scan=two
sink_has_focus() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$SINK" ]; }
# The window manager may not answer yet: asked again until it has.
activate_sink() {
    timeout 10 xdotool windowactivate --sync "$SINK" 2>/dev/null || true
    sink_has_focus
}
wait_until 30 activate_sink || fail "the target did not get the focus"

# Keys to the window with the focus (the target), as a switch sends them.
switch_key() {
    local before
    before=$(trace_lines)
    xdotool key "$1"
    wait_until 60 trace_grew "$before" || fail "the highlight did not answer $1 (last: '$(trace_last)')"
}
for _ in $(seq 1 10); do
    on_group_with "$BEH_KEY" && break
    switch_key space
done
on_group_with "$BEH_KEY" || fail "Space did not move the highlight to beh's row"
switch_key Return
for _ in $(seq 1 20); do
    on_item "$BEH_KEY" && break
    switch_key space
done
switch_key Return
sink_is() { file_holds "$SINK_FILE" "$1"; }
wait_until 60 sink_is "ب" || fail "the target holds '$(cat "$SINK_FILE" 2>/dev/null | od -An -c)', expected beh alone"

# Return held on alef opens its variants, scanned alone; the second is
# alef with hamza above. The key repeats while held: it still counts once.
# First the round that starts with the strip's words, once they come.
wait_until 90 on_group_with strip:0 || fail "the strip was not scanned (last: '$(trace_last)')"
for _ in $(seq 1 10); do
    on_group_with "$ALEF_KEY" && break
    switch_key space
done
switch_key Return
for _ in $(seq 1 20); do
    on_item "$ALEF_KEY" && break
    switch_key space
done
hold Return
wait_until 60 on_group_with Variant0 || fail "holding Return did not open alef's variants (last: '$(trace_last)')"
let_go Return
switch_key Return
switch_key space
on_item Variant1 || fail "the variants were not scanned in order (last: '$(trace_last)')"
switch_key Return
wait_until 60 sink_is "بأ" || fail "the target holds '$(cat "$SINK_FILE" 2>/dev/null | od -An -c)', expected beh and alef with hamza"
sink_has_focus || fail "the target lost the focus"

# A switch pressed while the target has the focus and let go once ours has
# it is let go: its next press moves again, from either window.
before=$(trace_lines)
hold space
wait_until 60 trace_grew "$before" || fail "Space held did not move the highlight"
focus_window "$WIN"
let_go space
wait_until 30 activate_sink || fail "the target did not get the focus back"
switch_key space
switch_key space
sink_is "بأ" || fail "the target holds '$(od -An -c "$SINK_FILE")' after the switches"
echo "PASS"
