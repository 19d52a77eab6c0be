# Two switches, at scale 1 and 2: Space moves the highlight, Return chooses.
# Beh is chosen in its row, then the first completion the strip offers
# (the strip comes first once it has words), and nothing else is written:
# the switch keys never reach the field.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scan_lib.sh"

# Moves with Space until CHECK NAME holds.
move_until() {
    local n
    for n in $(seq 1 40); do
        "$1" "$2" && return 0
        press_switch space
    done
    fail "the highlight never reached $2 (last: '$(trace_last)')"
}

text_like() {
    GOT=$(read_text_via_clipboard)
    [[ $GOT == $1 ]]
}

for scale in 1 2; do
    start_scanning "$scale" --scan=two
    move_until on_group_with "$BEH_KEY"
    press_switch Return
    move_until on_item "$BEH_KEY"
    press_switch Return
    expect_text "ب" "at scale $scale, after beh"
    # The copy selected the text: the caret back at its end, for completions.
    xdotool key --window "$WIN" ctrl+End 2>/dev/null
    # The strip's words come once the dictionary is loaded: the round starts
    # again on them.
    wait_until 90 on_group_with strip:0 || fail "at scale $scale the strip was not scanned (last: '$(trace_last)')"
    press_switch Return
    on_item strip:0 || fail "at scale $scale Return on the strip gave '$(trace_last)'"
    press_switch Return
    wait_until 60 text_like 'ب?* ' || fail "at scale $scale the completion gave '$GOT'"
    [[ $GOT != *$'\n'* ]] || fail "at scale $scale a switch key reached the field: '$GOT'"
    stop_app
done
echo "PASS"
