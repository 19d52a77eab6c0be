# Keys clicked, the program killed with SIGKILL once its draft holds the
# text (as a crash or a power cut would end it): the next start gives the text back,
# first in Recent texts, and says so across the top of the field.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/poll.sh"

DATA="$XDG_DATA_HOME/Zarnab/Zarnab"

start_app
notice_shown && fail "a notice at a first start"
click_writing ک               # keheh
click_writing ت               # teh
click_writing ا               # alef
click_writing ب               # beh
click_writing ' '             # space
click_writing ب               # beh
click_writing ا               # alef
click_writing ب               # beh
expected="کتاب باب"
# The draft is written on a worker thread a moment after the last click.
wait_until 60 grep -qF "$expected" "$DATA/draft.txt" || fail "no draft with the text in $DATA"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
[ -f "$DATA/history.json" ] && grep -qF "$expected" "$DATA/history.json" && fail "the history had the text before the restart"

start_app
wait_until 60 notice_shown || fail "no notice that the text was given back"
# The field starts empty as ever; the text is the first of Recent texts.
# (One key typed is all there is: copying an empty field copies nothing.)
xdotool key --window "$WIN" q 2>/dev/null
wait_until 30 clipboard_is "q" || fail "the field did not start empty: '$(xclip -o -selection clipboard)'"
xdotool key --window "$WIN" BackSpace 2>/dev/null
take_recent_text
wait_until 30 clipboard_is "$expected" || fail "Recent texts gave back '$(xclip -o -selection clipboard)'"

# Escape closes the notice; a normal close leaves no draft behind.
xdotool key --window "$WIN" Escape
wait_until 30 notice_gone || fail "Escape did not close the notice"
"$ZARNAB_XTOOL" close "$WIN"
wait_app_exit
ls "$DATA"/draft*.txt >/dev/null 2>&1 && fail "a draft was left after a normal close: $(ls "$DATA")"
echo "PASS"
