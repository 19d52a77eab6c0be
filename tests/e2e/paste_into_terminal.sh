# The field's text pasted into a terminal (xterm) with Shift+Insert from the
# window's menu. Terminals paste the primary selection on Shift+Insert, so the
# paste must set it as well as the clipboard; it held other text before.
source "$(dirname "$0")/lib.sh"

TERM_FILE="$E2E_DIR/terminal.txt"
TERM_PID=""
XCLIP_PID=""

terminal_cleanup() {
    [ -n "$XCLIP_PID" ] && kill "$XCLIP_PID" 2>/dev/null || true
    [ -n "$TERM_PID" ] && kill "$TERM_PID" 2>/dev/null || true
    stop_window_manager
    e2e_cleanup
}
trap terminal_cleanup EXIT

start_window_manager

# The terminal writes every byte it is given to a file, as it comes.
LC_ALL=C.UTF-8 xterm -u8 -T 'Zarnab test terminal' \
    -e sh -c "stty -icanon -echo; exec cat > '$TERM_FILE'" &
TERM_PID=$!
terminal_window() {
    TERM_WIN=$(xdotool search --onlyvisible --name '^Zarnab test terminal$' 2>/dev/null | head -n 1 || true)
    [ -n "$TERM_WIN" ] && [ -f "$TERM_FILE" ]
}
wait_until 30 terminal_window || fail "the terminal did not appear"
terminal_active() {
    xdotool windowactivate "$TERM_WIN" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$TERM_WIN" ]
}
wait_until 30 terminal_active || fail "the terminal did not take the focus"

# Persian with a ZWNJ and a kasra: the terminal must get exactly these code
# points.
text=$'\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645 \u0628\u0650\u0631\u0648\u0645'
start_app
app_active() {
    xdotool windowactivate "$WIN" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$WIN" ]
}
wait_until 60 app_active || fail "the window did not take the focus"
printf '%s' "$text" | xclip -selection clipboard
xdotool key --window "$WIN" ctrl+v
# Read back only once the paste is in (its draft shows it): reading puts a
# mark in the clipboard, which a paste still on its way would take instead.
# The draft's text is what comes before the NUL of its last line.
draft_holds() { [ "$(cat "$XDG_DATA_HOME"/Zarnab/Zarnab/draft*.txt 2>/dev/null | cut -d '' -f 1)" = "$text" ]; }
wait_until 60 draft_holds || fail "the paste did not reach the field"
expect_text "$text"
# Reading the field selected it, which set the primary selection: other
# text goes there now, as another program's selection would.
printf 'old selection' | xclip -quiet -selection primary >/dev/null 2>&1 &
XCLIP_PID=$!
primary_old() { [ "$(xclip -o -selection primary 2>/dev/null)" = "old selection" ]; }
wait_until 30 primary_old || fail "could not set the primary selection"

# The window's menu, then its Shift+Insert entry by its accelerator.
menus() { { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true; } | wc -l; }
shown=$(menus)
xdotool key --window "$WIN" F10
menu_open() { [ "$(menus)" -gt "$shown" ]; }
wait_until 30 menu_open || fail "the window's menu did not open"
xdotool key i

terminal_holds() { [ "$(cat "$TERM_FILE")" = "$text" ]; }
wait_until 30 terminal_holds \
    || fail "the terminal got '$(cat "$TERM_FILE")' ($(od -An -tx1 "$TERM_FILE" | tr -d '\n')), expected '$text'"
[ "$(xdotool getactivewindow)" = "$TERM_WIN" ] || fail "the terminal did not get the focus"
echo "PASS"
