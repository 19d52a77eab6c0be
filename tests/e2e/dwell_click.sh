# Click by resting the pointer: with --dwell=600, resting on beh, alef and
# the space bar, with no click, writes them once each; a pointer left on the
# space bar for many periods writes no more. At scale 1 and at scale 2 (on
# a screen of its own, large enough for the whole window).
source "$(dirname "$0")/lib.sh"

# Rests the pointer on the middle of the key that writes $1, at scale S (the
# key table's places are at that scale already).
rest_on_key() {
    local left top width height place
    place=$(QT_SCALE_FACTOR=$S key_place "$1")
    read -r left top width height <<<"$place"
    xdotool mousemove --window "$WIN" $((PANEL_X * S + left + width / 2)) $((PANEL_Y * S + top + height / 2))
}

# The text read leaves the field all selected: the caret goes back to the
# end before the next key is written.
expect_and_end() {
    expect_text "$1"
    xdotool key --window "$WIN" ctrl+End
}

run_at_scale() {
    S=$1
    # Away from the window, so that nothing is pressed before the test rests
    # the pointer anywhere.
    xdotool mousemove 0 0
    QT_SCALE_FACTOR=$S start_app --dwell=600
    # Over the field, which is no button.
    xdotool mousemove --window "$WIN" $((300 * S)) $((60 * S))
    rest_on_key ب
    expect_and_end "ب"
    rest_on_key ا    # next to it
    expect_and_end "با"
    rest_on_key ' '
    expect_and_end "با "
    # Five periods and more on the same key: still one space.
    sleep 3
    expect_text "با " "the field after resting on the space bar"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

run_at_scale 1

fdfile="$E2E_DIR/displayfd"
Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
large_server=$!
trap 'kill $large_server 2>/dev/null; e2e_cleanup' EXIT
for _ in $(seq 1 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$fdfile" | tr -d '[:space:]')"
run_at_scale 2
echo "PASS"
