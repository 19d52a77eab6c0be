# One switch, at scale 1 and 2: the highlight moves by itself; Space, then a
# click anywhere on the window, choose. Beh and alef are written, and the
# switch key and the clicks write nothing of their own.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scan_lib.sh"

# Slow enough that a choice sent when the highlight is seen lands before it
# moves on, on a busy machine too.
export ZARNAB_SCAN_PACE_MS=2500

# Waits for the highlight to reach CHECK NAME, then chooses with SWITCH.
choose_when() {
    wait_until 120 "$1" "$2" || fail "the highlight never reached $2 (last: '$(trace_last)')"
    local before
    before=$(trace_lines)
    $3
    wait_until 60 trace_grew "$before" || fail "no answer to the choice of $2"
}

space() { xdotool key --window "$WIN" space 2>/dev/null; }
click() { click_at 300 60; }

for scale in 1 2; do
    start_scanning "$scale" --scan
    choose_when on_group_with "$BEH_KEY" space
    choose_when on_item "$BEH_KEY" space
    expect_text "ب" "at scale $scale, after beh"
    choose_when on_group_with "$ALEF_KEY" click
    choose_when on_item "$ALEF_KEY" click
    expect_text "با" "at scale $scale, after alef"
    stop_app
done
echo "PASS"
