# Two copies of the program on one account, each writing a different
# Persian word with the keys: whichever closes first (or ends by SIGTERM),
# both words are in Recent texts after a restart, and no draft or lock is
# left behind.
source "$(dirname "$0")/lib.sh"

DATA="$XDG_DATA_HOME/Zarnab/Zarnab"
OTHER_PID=""
trap '[ -n "$OTHER_PID" ] && kill "$OTHER_PID" 2>/dev/null; e2e_cleanup' EXIT

# The keys' rectangles in the keyboard region.

# start_copy: one more copy, its window found by its own process id (the
# copies' windows have the same title); sets APP_PID and WIN.
start_copy() {
    "$ZARNAB_BIN" 2>>"$E2E_DIR/app.err" &
    APP_PID=$!
    WIN=
    for _ in $(seq 1 600); do
        WIN=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Vozirod gratuit' 2>/dev/null | head -n 1 || true)
        [ -n "$WIN" ] && break
        kill -0 "$APP_PID" 2>/dev/null || fail "a copy ended at its start: $(tail -n 5 "$E2E_DIR/app.err")"
        sleep 0.1
    done
    [ -n "$WIN" ] || fail "a copy's window did not appear"
    wait_until 60 window_viewable || fail "a copy's window is not viewable"
    # The newest copy is on top: its keys are the ones clicked.
    xdotool windowraise "$WIN" 2>/dev/null || true
    focus_window "$WIN"
}

# click_word WORD: the word's letters clicked on the keys of the copy in WIN.
click_word() {
    local word=$1 i
    for ((i = 0; i < ${#word}; i++)); do
        click_writing "${word:i:1}"
    done
    expect_text "$word" "the copy's field"
}

# end_copy PID WIN HOW: closes a copy's window, or sends it SIGTERM.
end_copy() {
    local pid=$1 win=$2 how=$3 status=0
    if [ "$how" = close ]; then
        "$ZARNAB_XTOOL" close "$win"
    else
        kill -TERM "$pid"
    fi
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "a copy did not end ($how)"
    wait "$pid" || status=$?
    if [ "$how" = close ]; then
        [ "$status" -eq 0 ] || fail "a copy ended with status $status"
    else
        [ "$status" -eq 143 ] || fail "a copy ended by SIGTERM with status $status"
    fi
}

# Three rounds: the first copy closes first, then last, then ends by SIGTERM.
words=()
for round in first-closes-first first-closes-last first-is-killed; do
    case $round in
        first-closes-first) one=کتاب two=باب ;;
        first-closes-last) one=تاب two=کاتب ;;
        first-is-killed) one=بات two=تک ;;
    esac
    words+=("$one" "$two")
    start_copy
    FIRST_PID=$APP_PID FIRST_WIN=$WIN
    OTHER_PID=$FIRST_PID
    click_word "$one"
    start_copy
    SECOND_PID=$APP_PID SECOND_WIN=$WIN
    click_word "$two"
    case $round in
        first-closes-first) end_copy "$FIRST_PID" "$FIRST_WIN" close; end_copy "$SECOND_PID" "$SECOND_WIN" close ;;
        first-closes-last) end_copy "$SECOND_PID" "$SECOND_WIN" close; end_copy "$FIRST_PID" "$FIRST_WIN" close ;;
        first-is-killed) end_copy "$FIRST_PID" "$FIRST_WIN" term; end_copy "$SECOND_PID" "$SECOND_WIN" close ;;
    esac
    APP_PID="" OTHER_PID=""
    leftover=$(ls "$DATA" | grep -E '^draft|\.lock$' || true)
    [ -z "$leftover" ] || fail "$round: left behind: $leftover"
done

# Restarted: every word is one of Recent texts, read back entry by entry
# from the window's menu (the field emptied between, so that the list keeps
# its order).
start_app
got=() last=""
for k in $(seq 0 $((${#words[@]} - 1))); do
    open_window_menu
    xdotool key x
    wait_until 60 menus_shown 2 || fail "Recent texts did not open"
    for ((d = 0; d < k; d++)); do xdotool key Down; done
    xdotool key Return
    wait_until 30 menus_shown 0 || fail "the menu did not close"
    text=""
    for _ in $(seq 1 100); do
        text=$(read_text_via_clipboard | tr -d '\r')
        [ -n "$text" ] && [ "$text" != "$last" ] && break
        sleep 0.2
    done
    got+=("$text") last=$text
    xdotool key --window "$WIN" ctrl+a BackSpace
done
expected=$(printf '%s\n' "${words[@]}" | sort)
actual=$(printf '%s\n' "${got[@]}" | sort)
[ "$expected" = "$actual" ] || fail "Recent texts held '$(echo ${got[*]})', expected '$(echo ${words[*]})'"
echo "PASS"
