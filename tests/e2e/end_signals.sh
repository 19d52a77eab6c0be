# SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, a logout) end the program as
# a close does: the text is in the history and no draft is left. A word
# still being spelled in Latin letters is written as its first spelling.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/poll.sh"

DATA="$XDG_DATA_HOME/Zarnab/Zarnab"

for sig in TERM INT HUP; do
    start_app
    text="ended by $sig"
    xdotool type --window "$WIN" --delay 30 "$text" 2>/dev/null
    wait_until 30 clipboard_is "$text" || fail "typed '$(xclip -o -selection clipboard)'"
    kill -"$sig" "$APP_PID"
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    # Ended as the signal ends a program, once the text was safe.
    [ "$status" -eq $((128 + $(kill -l "$sig"))) ] || fail "SIG$sig: ended with status $status"
    grep -qF "$text" "$DATA/history.json" || fail "SIG$sig: the text is not in the history"
    ls "$DATA"/draft*.txt >/dev/null 2>&1 && fail "SIG$sig: a draft was left: $(ls "$DATA")"
    ls "$DATA"/*.lock >/dev/null 2>&1 && fail "SIG$sig: a lock was left: $(ls "$DATA")"
done

# Persian from Latin (four modes on from Latin), "ketab" typed and not yet
# taken: SIGTERM writes it as its first spelling, in Arabic script.
start_app
next_typing_mode 4
xdotool type --window "$WIN" --delay 40 "ketab" 2>/dev/null
# The word under way is shown on its pale amber ground at the caret.
preedit_shown() {
    local n
    n=$("$ZARNAB_XTOOL" count "$WIN" 3 3 840 170 fff3cd 2>/dev/null) || return 1
    [ "$n" -gt 200 ]
}
wait_until 60 preedit_shown || fail "the Latin word was not shown under way"
kill -TERM "$APP_PID"
wait "$APP_PID" || true
APP_PID=""
first=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["texts"][0]["text"])' "$DATA/history.json")
case "$first" in
    *ketab* | *[a-z]*) fail "the word under way was kept as '$first'" ;;
    *ک*) ;;
    *) fail "the word under way was written as '$first'" ;;
esac
echo "PASS"
