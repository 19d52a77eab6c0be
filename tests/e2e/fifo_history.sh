# A named pipe where the history should be: the window starts and answers,
# and closes; the pipe is set aside, and the text typed is kept in a new
# history.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/poll.sh"

DATA="$XDG_DATA_HOME/Zarnab/Zarnab"
mkdir -p "$DATA"
mkfifo "$DATA/history.json"

start_app
xdotool type --window "$WIN" --delay 30 "after the pipe" 2>/dev/null
wait_until 30 clipboard_is "after the pipe" || fail "typed '$(xclip -o -selection clipboard)'"
xdotool key --window "$WIN" ctrl+End
xdotool type --window "$WIN" --delay 30 " still" 2>/dev/null
wait_until 30 clipboard_is "after the pipe still" || fail "the window no longer answers: '$(xclip -o -selection clipboard)'"
"$ZARNAB_XTOOL" close "$WIN"
wait_app_exit
[ -f "$DATA/history.json" ] && [ ! -p "$DATA/history.json" ] || fail "no new history: $(ls -l "$DATA")"
grep -qF "after the pipe still" "$DATA/history.json" || fail "the text is not in the new history"
aside=$(ls "$DATA"/history.json.damaged-* 2>/dev/null | head -n 1)
[ -p "$aside" ] || fail "the pipe was not set aside: $(ls -l "$DATA")"
echo "PASS"
