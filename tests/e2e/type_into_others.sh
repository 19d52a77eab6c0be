# Key clicks typed straight into another program's window, and the field's
# text pasted into the previous window, under a real window manager. The
# target is a plain text field that writes what it holds to a file. The
# keymap, borrowed for characters it lacks, must be the same afterwards,
# also when the program is stopped or killed while it still borrows keys.
source "$(dirname "$0")/lib.sh"
: "${ZARNAB_TEXTSINK:?}"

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
        file_holds "$SINK_FILE" "$1" && return 0
        sleep 0.1
    done
    fail "$2: the target holds '$(sink_text)' ($(sink_text | od -An -tx1 | tr -d '\n')), expected '$1'"
}


# Clicks the key that writes $1 and waits until the target holds $2: a click
# sent while the program is still busy with the one before could be taken
# for a press held.
click_expect() {
    click_writing "$1"
    expect_sink "$2" "clicking '$1'"
}
sink_active() {
    timeout 10 xdotool windowactivate --sync "$SINK" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$SINK" ]
}

start_app --type-into-others
wait_until 30 sink_active || fail "the target did not get the focus back"

BEH=$'\u0628' ALEF=$'\u0627' FATHA=$'\u064e' HEH=$'\u0647' ZWNJ=$'\u200c'
SALAM=$'\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645 \u0648\u0631\u062d\u0645\u0629 \u0627\u0644\u0644\u0647 \u0648\u0628\u0631\u0643\u0627\u062a\u0647'
click_expect "$BEH" "$BEH"
click_expect "$ALEF" "$BEH$ALEF"
click_expect "$FATHA" "$BEH$ALEF$FATHA"
click_expect "$SALAM" "$BEH$ALEF$FATHA$SALAM"   # a phrase key
variant ' ' 5 1   # space bar's variant: ZWNJ
expect_sink "$BEH$ALEF$FATHA$SALAM$ZWNJ" "the space bar's variant"
click_expect "$HEH" "$BEH$ALEF$FATHA$SALAM$ZWNJ$HEH"
click_expect "$BEH" "$BEH$ALEF$FATHA$SALAM$ZWNJ$HEH$BEH"
click_writing '<delete-back>'
typed=$'\u0628\u0627\u064e\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645 \u0648\u0631\u062d\u0645\u0629 \u0627\u0644\u0644\u0647 \u0648\u0628\u0631\u0643\u0627\u062a\u0647\u200c\u0647'
expect_sink "$typed" "typing"
[ "$(xdotool getactivewindow)" = "$SINK" ] || fail "the target lost the focus to a click"

# Held Ctrl would make a letter a shortcut in the target: nothing is typed,
# as the beh clicked next, with nothing held, shows.
hold Control_L
click_writing "$BEH"
let_go Control_L
click_expect "$BEH" "$typed$BEH"
click_expect '<delete-back>' "$typed"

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
click_expect "$BEH" "$typed$typed$typed$BEH"
active_is "$SINK" || fail "the target lost the focus to a click once the mode was on again"
[ "$(window_place)" = "$PLACE" ] || fail "the window moved when the mode went on: $PLACE, now $(window_place)"
click_expect '<delete-back>' "$typed$typed$typed"

# Stopped while a key is still lent (it is kept a moment after the click).
click_writing "$BEH"   # then at once:
kill -TERM "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
expect_sink "$typed$typed$typed"$'\u0628' "typing before the stop"
keymap > "$E2E_DIR/keymap.after"
cmp -s "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after" || fail "the keymap changed after SIGTERM"

# Killed outright: the next start puts the key back.
start_app
xdotool windowactivate --sync "$SINK"
click_writing "$ALEF"   # which the US keymap lacks: a key is lent
key_lent() {
    keymap > "$E2E_DIR/keymap.after"
    ! cmp -s "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after"
}
wait_until 30 key_lent || fail "no key was lent for alef: the check below proves nothing"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
start_app
keymap > "$E2E_DIR/keymap.after"
cmp -s "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after" || fail "the keymap was not put back at the next start"
echo "PASS"
