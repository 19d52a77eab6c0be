# The About button shows the dialog; its website label opens the maker's site
# and leaves it open; the main window takes no clicks meanwhile; Enter closes it.
source "$(dirname "$0")/lib.sh"

BAR_X=1
BAR_Y=$((581 - 1 - 100))

about_window() {
    shown_window '^About$'
}

start_app
[ -z "$(about_window)" ] || fail "the About dialog is shown at start"

# SpeedButton102 at (9, 6), 91 x 87.
click_at $((BAR_X + 54)) $((BAR_Y + 50))
wait_until 60 window_shown '^About$' || fail "the About dialog did not appear"
DLG=$(about_window)
eval "$(xdotool getwindowgeometry --shell "$DLG")"
[ "$WIDTH" = 390 ] && [ "$HEIGHT" = 253 ] || fail "dialog is ${WIDTH}x${HEIGHT}"

# Comments: panel at (8, 8), label at (11, 156) inside it.
xdotool mousemove --window "$DLG" 40 172 click 1
wait_opened 1
[ "$(opened_argc 1)" = 1 ] || fail "expected one argument, got $(opened_argc 1)"
[ "$(opened_args 1)" = "http://${ZARNAB_MAKER_HOST}/" ] || fail "opened '$(opened_args 1)'"
[ -n "$(about_window)" ] || fail "the dialog closed after the website label"

# Modal: the English translation entry does nothing now. The program takes
# the click before the Enter that closes the dialog, so once the dialog is
# gone and the browser calls have ended, a call it made would be recorded.
click_at 51 320

xdotool windowfocus --sync "$DLG"
xdotool key Return
wait_until 60 window_gone '^About$' || fail "Enter did not close the dialog"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with the dialog"
wait_until 60 browsers_done || fail "the browser calls did not end"
[ "$(opened_count)" = 1 ] || fail "the main window took a click under the dialog"

# The main window takes clicks again.
click_at 51 320
wait_opened 2
echo "PASS"
