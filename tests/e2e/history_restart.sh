# A text typed, the window closed, the program started again: the field is
# empty, and "Recent texts" in the window's menu, reached by the keyboard
# alone, brings the text back.
source "$(dirname "$0")/lib.sh"

start_app
xdotool key --window "$WIN" h i s t o r y space k e p t 2>/dev/null
expect_text "history kept"
"$ZARNAB_XTOOL" close "$WIN"
wait_app_exit
grep -q 'history kept' "$XDG_DATA_HOME"/Zarnab/Zarnab/history.json || fail "no history file with the text"

start_app
# The field starts empty all the same: one key typed is all there is.
xdotool key --window "$WIN" q 2>/dev/null
expect_text "q"
xdotool key --window "$WIN" BackSpace

# F10, "Recent texts", its first entry: no pointer at all.
take_recent_text
expect_text "history kept"

# One step back with Ctrl+Z: the field is empty again.
xdotool key --window "$WIN" ctrl+z z 2>/dev/null
expect_text "z"
echo "PASS"
