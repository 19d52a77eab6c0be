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
    # again on them. Ctrl+End and the copy can make the strip look its words
    # up again while a switch is on its way, and a new round then starts on
    # them: the choice is made again from where the highlight is.
    took=""
    for _ in $(seq 1 5); do
        wait_until 90 eval 'on_group_with strip:0 || on_item strip:0' \
            || fail "at scale $scale the strip was not scanned (last: '$(trace_last)')"
        on_item strip:0 || press_switch Return
        on_item strip:0 || continue
        press_switch Return
        if wait_until 10 text_like 'ب?* '; then took=1; break; fi
        xdotool key --window "$WIN" ctrl+End 2>/dev/null
    done
    [ -n "$took" ] || fail "at scale $scale the completion gave '$GOT' (last: '$(trace_last)')"
    [[ $GOT != *$'\n'* ]] || fail "at scale $scale a switch key reached the field: '$GOT'"
    stop_app
done
echo "PASS"
