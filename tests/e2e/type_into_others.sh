# Key clicks typed straight into another program's window, and the field's
# text pasted into the previous window, under a real window manager. The
# target is a plain text field that writes what it holds to a file. The
# keymap, borrowed for characters it lacks, must be the same afterwards,
# also when the program is stopped or killed while it still borrows keys.
source "$(dirname "$0")/lib.sh"
: "${ZARNAB_TEXTSINK:?}"

CLIENT_W=846
VKEY=40
VMARGIN=4
SINK_FILE="$E2E_DIR/sink.txt"
SINK_PID=""

others_cleanup() {
    [ -n "$SINK_PID" ] && kill "$SINK_PID" 2>/dev/null || true
    stop_window_manager
    e2e_cleanup
}
trap others_cleanup EXIT

keymap() { xkbcomp -xkb "$DISPLAY" - 2>/dev/null; }

start_window_manager

keymap > "$E2E_DIR/keymap.before"
[ -s "$E2E_DIR/keymap.before" ] || fail "could not read the keymap"

"$ZARNAB_TEXTSINK" "$SINK_FILE" &
SINK_PID=$!
SINK=""
for _ in $(seq 1 100); do
    SINK=$(xdotool search --onlyvisible --name '^Zarnab test sink$' 2>/dev/null | head -n 1 || true)
    [ -n "$SINK" ] && break
    sleep 0.1
done
[ -n "$SINK" ] || fail "the target window did not appear"
xdotool windowactivate --sync "$SINK"

sink_text() { [ -f "$SINK_FILE" ] && cat "$SINK_FILE"; }
# Waits until the target holds exactly $1.
expect_sink() {
    # Generous: a loaded machine reloads keymaps slowly.
    for _ in $(seq 1 200); do
        [ "$(sink_text)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: the target holds '$(sink_text)' ($(sink_text | od -An -tx1 | tr -d '\n')), expected '$1'"
}

variant() {
    local left=$1 top=$2 width=$3 height=$4 count=$5 index=$6
    local kx=$((PANEL_X + left)) ky=$((PANEL_Y + top))
    xdotool mousemove --window "$WIN" $((kx + width / 2)) $((ky + height / 2)) click 3
    sleep 0.2
    local cols=$((count < 9 ? count : 9))
    local pw=$((2 * VMARGIN + cols * VKEY)) ph=$((2 * VMARGIN + ((count + 8) / 9) * VKEY))
    local px=$((kx + (width - 1) / 2 - pw / 2))
    local py=$((ky - 1 - ph))
    local maxx=$((CLIENT_W - 3 - pw + 1))
    [ "$px" -gt "$maxx" ] && px=$maxx
    [ "$px" -lt 2 ] && px=2
    local col=$((index % 9))
    # Onto the variant, then a click, as a hand does.
    xdotool mousemove --window "$WIN" $((px + VMARGIN + (cols - 1 - col) * VKEY + VKEY / 2)) $((py + VMARGIN + VKEY / 2))
    sleep 0.1
    xdotool click 1
    sleep 0.15
}

# A pause after each click, as a hand leaves: on a loaded machine a click
# that waits too long for the program is taken for a held press.
click_key() {
    local left=$1 top=$2 width=$3 height=$4
    click_at $((PANEL_X + left + width / 2)) $((PANEL_Y + top + height / 2))
    sleep 0.4
}

start_app --type-into-others
sleep 1
[ "$(xdotool getactivewindow)" = "$SINK" ] || xdotool windowactivate --sync "$SINK"

click_writing ب               # beh
click_writing ا               # alef
click_writing $'\u064e'               # fatha
click_writing 'السلام عليكم ورحمة الله وبركاته'  # a phrase key
variant 279 229 246 45 5 1   # space bar's variant: ZWNJ
click_writing ه               # heh
click_writing ب               # beh
click_writing '<delete-back>'  # delete-back
typed=$'\u0628\u0627\u064e\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645 \u0648\u0631\u062d\u0645\u0629 \u0627\u0644\u0644\u0647 \u0648\u0628\u0631\u0643\u0627\u062a\u0647\u200c\u0647'
expect_sink "$typed" "typing"
[ "$(xdotool getactivewindow)" = "$SINK" ] || fail "the target lost the focus to a click"

# Held Ctrl would make a letter a shortcut in the target: nothing is typed.
xdotool keydown Control_L
click_writing ب               # beh
xdotool keyup Control_L
click_writing ب               # beh, with nothing held
expect_sink "$typed"$'\u0628' "a click with Ctrl held"
click_writing '<delete-back>'  # delete-back
expect_sink "$typed" "delete-back"

# The strip's buttons, left of the typing modes.
TOGGLE_X=97
PASTE_X=182
STRIP_Y=192

# The paste button pastes the field, which shows what was sent.
click_at $PASTE_X $STRIP_Y
expect_sink "$typed$typed" "pasting from the strip"

# Where the window and its frame are on the screen, and whether the window
# manager is told it takes the focus.
window_place() {
    local w=$WIN parent client
    client=$(xwininfo -id "$w" | awk '/Absolute upper-left/ {printf "%s ", $NF}')
    # The frame: the window's ancestor just below the root.
    while parent=$(xwininfo -tree -id "$w" | grep 'Parent window id') && [[ $parent != *'(the root window)'* ]]; do
        w=$(awk '{print $4}' <<<"$parent")
    done
    echo "client ${client}frame $(xwininfo -id "$w" | awk '/Absolute upper-left/ {printf "%s ", $NF}')"
}
takes_focus() { xprop -id "$WIN" WM_HINTS | grep -q 'input or input focus: True'; }
refuses_focus() { xprop -id "$WIN" WM_HINTS | grep -q 'input or input focus: False'; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
PLACE=$(window_place)
read -r _ cx cy _ fx fy <<<"$PLACE"
[ "$cx $cy" != "$fx $fy" ] || fail "the window has no frame: the checks of its place below prove little"

# Back to composing: the field takes the focus, and Ctrl+Enter gives it back
# to the target and pastes there. The window stays where it was.
click_at $TOGGLE_X $STRIP_Y
wait_until 60 takes_focus || fail "the window still refuses the focus once the mode is off"
click_at 400 100
wait_until 60 active_is "$WIN" || fail "the field did not take the focus once the mode was off"
[ "$(window_place)" = "$PLACE" ] || fail "the window moved when the mode went off: $PLACE, now $(window_place)"
xdotool key ctrl+Return
expect_sink "$typed$typed$typed" "Ctrl+Enter"
[ "$(xdotool getactivewindow)" = "$SINK" ] || fail "the target did not get the focus back"

# The lent keys come back a moment after the last click.
keymap_back() {
    keymap > "$E2E_DIR/keymap.after"
    cmp -s "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after"
}
wait_until 30 keymap_back \
    || fail "the keymap changed: $(diff "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after" | head -20 | tr "\n" " ")"

# On again while shown: the window stays put, and a click types into the
# target without taking its focus.
click_at $TOGGLE_X $STRIP_Y
wait_until 60 refuses_focus || fail "the window takes the focus once the mode is on again"
xdotool windowactivate --sync "$SINK"
click_writing ب               # beh
expect_sink "$typed$typed$typed"$'\u0628' "typing once the mode is on again"
active_is "$SINK" || fail "the target lost the focus to a click once the mode was on again"
[ "$(window_place)" = "$PLACE" ] || fail "the window moved when the mode went on: $PLACE, now $(window_place)"
click_writing '<delete-back>'  # delete-back
expect_sink "$typed$typed$typed" "delete-back once the mode is on again"

# Stopped while a key is still lent (it is kept a moment after the click).
click_at $((PANEL_X + 599 + 23)) $((PANEL_Y + 79 + 22))   # beh, then at once:
kill -TERM "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
expect_sink "$typed$typed$typed"$'\u0628' "typing before the stop"
keymap > "$E2E_DIR/keymap.after"
cmp -s "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after" || fail "the keymap changed after SIGTERM"

# Killed outright: the next start puts the key back.
start_app
xdotool windowactivate --sync "$SINK"
click_at $((PANEL_X + 648 + 23)) $((PANEL_Y + 79 + 22))   # alef, which the US keymap lacks
sleep 0.15
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
keymap > "$E2E_DIR/keymap.after"
cmp -s "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after" && fail "no key was lent for alef: the check below proves nothing"
start_app
keymap > "$E2E_DIR/keymap.after"
cmp -s "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after" || fail "the keymap was not put back at the next start"
echo "PASS"
