# Shared by the scanning scripts: the program writes where its highlight is
# to a trace file (one line each time it moves or the groups change), so the
# scripts press a switch once the highlight is where they want it.
TRACE="$E2E_DIR/scan-trace"
export ZARNAB_SCAN_TRACE="$TRACE"

# The keys the scripts choose, as the trace names them.
BEH_KEY=$(key_name $'\u0628')
ALEF_KEY=$(key_name $'\u0627')

trace_lines() {
    [ -f "$TRACE" ] && wc -l <"$TRACE" || echo 0
}

trace_last() {
    tail -n 1 "$TRACE" 2>/dev/null || true
}

# Whether the highlight is on a group that holds the key or segment NAME.
on_group_with() {
    [[ "$(trace_last)" =~ ^group\ [0-9]+:.*\ $1(\ |$) ]]
}

on_item() {
    [ "$(trace_last)" = "item $1" ]
}

trace_grew() {
    [ "$(trace_lines)" -gt "$1" ]
}

# Sends the switch key KEY and waits until the highlight has answered it.
press_switch() {
    local before
    before=$(trace_lines)
    xdotool key --window "$WIN" "$1" 2>/dev/null
    wait_until 60 trace_grew "$before" || fail "the highlight did not answer $1 (last: '$(trace_last)')"
}

# Starts the program at scale $1 with the arguments after it, and waits for
# the highlight's first round.
start_scanning() {
    local scale=$1
    shift
    rm -f "$TRACE"
    QT_SCALE_FACTOR=$scale start_app "$@"
    wait_until 60 on_group_with "$(key_name ' ')" || fail "no highlight at the start (last: '$(trace_last)')"
}

stop_app() {
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}
