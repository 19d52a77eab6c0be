# Key clicks typed into other programs through Zarnab's IBus engine, on an X
# server with ibus-daemon: into a Qt 6 program (QT_IM_MODULE=ibus) and a GTK 3
# one, exactly in code units, with Delete-back and New line; "Paste there" too.
# Then the engine alone, with no window: a word from Latin letters, Escape,
# a completion, the layout's keys and a completion there. Last IBus stops: the next click is not typed, and
# nothing twice.
source "$(dirname "$0")/lib.sh"
: "${ZARNAB_TEXTSINK:?}" "${ZARNAB_IBUS_COMPONENT:?}"

DAEMON_PID="" BUS_PID="" QT_PID="" GTK_PID=""
ibus_cleanup() {
    local p
    for p in "$QT_PID" "$GTK_PID" "$DAEMON_PID" "$BUS_PID"; do
        [ -n "$p" ] && kill "$p" 2>/dev/null || true
    done
    [ -n "$WM_PID" ] && { kill "$WM_PID"; wait "$WM_PID"; } 2>/dev/null || true
    e2e_cleanup
}
trap ibus_cleanup EXIT

# A session of our own: its bus, its runtime folder (where the engine's
# socket is), IBus with our component besides the system's.
export HOME="$E2E_DIR/home" XDG_RUNTIME_DIR="$E2E_DIR/run"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export IBUS_COMPONENT_PATH="$ZARNAB_IBUS_COMPONENT:/usr/share/ibus/component"
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$E2E_DIR/sanitizer"
[ -n "${UBSAN_OPTIONS:-}" ] && export UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$E2E_DIR/sanitizer"
unset GTK_IM_MODULE QT_IM_MODULE XMODIFIERS IBUS_ADDRESS
read -r DBUS_SESSION_BUS_ADDRESS BUS_PID < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
export DBUS_SESSION_BUS_ADDRESS
# The programs find the daemon by its address file, a new one's too.
start_ibus() {
    ibus-daemon --panel=disable --emoji-extension=disable --config=disable >>"$E2E_DIR/ibus.log" 2>&1 &
    DAEMON_PID=$!
    wait_until 60 ibus_up || fail "ibus-daemon did not start: $(cat "$E2E_DIR/ibus.log")"
    ibus engine zarnab-fa
    [ "$(ibus engine)" = zarnab-fa ] || fail "the engine did not become active"
}
ibus_up() { ibus list-engine >/dev/null 2>&1; }
start_ibus

engines=$(ibus list-engine)
for e in 'zarnab-fa - Persian (Zarnab)' 'zarnab-ar - Arabic (Zarnab)'; do
    grep -qF "$e" <<<"$engines" || fail "ibus list-engine lacks '$e'"
done
start_window_manager

QT_FILE="$E2E_DIR/qt.txt" GTK_FILE="$E2E_DIR/gtk.txt" ARRIVALS="$E2E_DIR/arrivals"
QT_IM_MODULE=ibus ZARNAB_SINK_ARRIVALS="$ARRIVALS" "$ZARNAB_TEXTSINK" "$QT_FILE" &
QT_PID=$!
GTK_IM_MODULE=ibus /usr/bin/python3 "$(dirname "$0")/gtksink.py" "$GTK_FILE" &
GTK_PID=$!
wait_until 60 window_shown '^Zarnab test sink$' || fail "the Qt program did not appear"
wait_until 60 window_shown '^Zarnab GTK sink$' || fail "the GTK program did not appear"
QT_WIN=$(shown_window '^Zarnab test sink$')
GTK_WIN=$(shown_window '^Zarnab GTK sink$')

start_app --type-into-others

active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Exactly, a last line break included.
holds() { [ "$(cat "$1" 2>/dev/null; echo .)" = "$2." ]; }
expect_in() {
    wait_until 60 holds "$1" "$2" \
        || fail "$3: it holds '$(cat "$1" 2>/dev/null)' ($(od -An -tx1 "$1" 2>/dev/null | tr -d '\n')), expected '$2'"
}
# The engine says a program's field has it (the window's own probe).
field_has_engine() {
    [ "$(/usr/bin/python3 -c 'import os, socket
s = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
s.connect(os.environ["XDG_RUNTIME_DIR"] + "/zarnab/ibus-engine"); s.send(b"q"); print(s.recv(1).decode())' 2>/dev/null)" = k ]
}
# The program has the focus, and IBus has given its field the engine.
engine_has() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    wait_until 60 active_is "$1" && wait_until 60 field_has_engine
}
# A pause after each click, as a hand leaves: a click that waits too long
# for the program is taken for a held press.
tap() {
    click_key "$@"
    sleep 0.3
}
space_variant() {   # the space bar's variants: the one at index $1
    local kx=$((PANEL_X + 279)) ky=$((PANEL_Y + 229)) pw=$((8 + 5 * 40))
    xdotool mousemove --window "$WIN" $((kx + 123)) $((ky + 22)) click 3
    sleep 0.3
    local px=$((kx + 122 - pw / 2)) py=$((ky - 1 - 48))
    xdotool mousemove --window "$WIN" $((px + 4 + (4 - $1) * 40 + 20)) $((py + 24))
    sleep 0.1
    xdotool click 1
    sleep 0.3
}
# Beh alef fatha beh, ZWNJ, heh, beh, Delete-back, New line.
type_word() {
    tap 599 79 47 45; tap 648 79 47 45; tap 367 4 47 21; tap 599 79 47 45
    space_variant 1
    tap 478 178 47 45; tap 599 79 47 45
    tap 669 28 70 45
    tap 657 130 82 42
}
word=$'\u0628\u0627\u064e\u0628\u200c\u0647\n'

engine_has "$QT_WIN" || fail "the Qt program did not take the focus"
type_word
expect_in "$QT_FILE" "$word" "the Qt program"
active_is "$QT_WIN" || fail "the Qt program lost the focus to a click"
# Each of the seven characters came as the engine's commit.
[ "$(grep -c '^im$' "$ARRIVALS")" -eq 7 ] \
    || fail "not the engine's commits reached the Qt program: $(sort "$ARRIVALS" | uniq -c | tr '\n' ' ')"
# "Paste there": the field, which shows what was sent, comes as one commit,
# with no key pressed.
keys_before=$(grep -c '^key$' "$ARRIVALS")
click_at 182 192
expect_in "$QT_FILE" "$word$word" "pasting into the Qt program"
[ "$(grep -c '^im$' "$ARRIVALS")" -eq 8 ] && [ "$(grep -c '^key$' "$ARRIVALS")" -eq "$keys_before" ] \
    || fail "the paste did not come as one commit: $(sort "$ARRIVALS" | uniq -c | tr '\n' ' ')"

engine_has "$GTK_WIN" || fail "the GTK program did not take the focus"
type_word
expect_in "$GTK_FILE" "$word" "the GTK program"
active_is "$GTK_WIN" || fail "the GTK program lost the focus to a click"

click_at 182 192    # Paste there
expect_in "$GTK_FILE" "$word$word$word" "pasting into the GTK program"

# No window needed: Latin letters typed into the program become a Persian
# word on Space. Until the dictionary is read the word comes letter by
# letter (سالام): then it is taken back and typed again.
gtk_ends() { [[ $(cat "$GTK_FILE") == *"$1" ]]; }
before=$(cat "$GTK_FILE"; echo .)
before=${before%.}
deadline=$((SECONDS + 240))
while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool type --delay 60 salam
    xdotool key space
    wait_until 60 gtk_ends $'\u0644\u0627\u0645 ' || fail "the Latin word did not come as Persian: $(cat "$GTK_FILE")"
    gtk_ends $'\u0633\u0644\u0627\u0645 ' && break
    xdotool key --delay 60 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    wait_until 60 holds "$GTK_FILE" "$before" || fail "BackSpace did not take the word back"
done
expect_in "$GTK_FILE" "$before"$'\u0633\u0644\u0627\u0645 ' "typing salam and Space"
active_is "$GTK_WIN" || fail "the GTK program lost the focus"
# Escape gives the Latin back; Ctrl+Shift+Space goes to the layout's keys.
xdotool type --delay 60 salam
xdotool key Escape
expect_in "$GTK_FILE" "$before"$'\u0633\u0644\u0627\u0645 salam' "Escape"
# A completion after the spellings: "ketabkh" has one spelling (کتابخ), and
# 2 takes the first completion, کتابخانه, with a space.
xdotool type --delay 60 ketabkh
xdotool key 2
expect_in "$GTK_FILE" "$before"$'\u0633\u0644\u0627\u0645 salam\u06a9\u062a\u0627\u0628\u062e\u0627\u0646\u0647 ' "a completion chosen by its number"
xdotool key ctrl+shift+space
xdotool key --delay 60 k l
expect_in "$GTK_FILE" "$before"$'\u0633\u0644\u0627\u0645 salam\u06a9\u062a\u0627\u0628\u062e\u0627\u0646\u0647 \u0646\u0645' "the Persian layout's keys"
# On the keys, Tab completes the word typed (کتا): first comes the word
# written a moment ago, کتابخانه; only its rest is typed, and a space.
xdotool key --delay 60 space semicolon j h
xdotool key Tab
expect_in "$GTK_FILE" "$before"$'\u0633\u0644\u0627\u0645 salam\u06a9\u062a\u0627\u0628\u062e\u0627\u0646\u0647 \u0646\u0645 \u06a9\u062a\u0627\u0628\u062e\u0627\u0646\u0647 ' "a completion on the keys by Tab"
xdotool key ctrl+shift+space ctrl+shift+space

# IBus stops mid-sentence: the next click is lost, and nothing of it comes
# once IBus is back, in a program started anew.
engine_has "$QT_WIN" || fail "the Qt program did not take the focus back"
kill "$DAEMON_PID"
wait "$DAEMON_PID" 2>/dev/null || true
DAEMON_PID=""
engine_gone() { [ ! -S "$XDG_RUNTIME_DIR/zarnab/ibus-engine" ]; }
wait_until 60 engine_gone || fail "the engine outlived ibus-daemon"
tap 599 79 47 45    # beh: lost
start_ibus
# The Qt program anew, with the input method module $1, writing to $2.
restart_qt() {
    kill "$QT_PID"
    wait "$QT_PID" 2>/dev/null || true
    rm -f "$ARRIVALS"
    QT_IM_MODULE=$1 ZARNAB_SINK_ARRIVALS="$ARRIVALS" "$ZARNAB_TEXTSINK" "$2" &
    QT_PID=$!
    wait_until 60 window_shown '^Zarnab test sink$' || fail "the Qt program ($1) did not appear"
    local win
    win=$(shown_window '^Zarnab test sink$')
    if [ "$1" = ibus ]; then
        engine_has "$win" || fail "the Qt program ($1) did not take the focus"
    else
        xdotool windowactivate --sync "$win" 2>/dev/null
        wait_until 60 active_is "$win" || fail "the Qt program ($1) did not take the focus"
    fi
}
restart_qt ibus "$QT_FILE.2"
tap 648 79 47 45    # alef
expect_in "$QT_FILE.2" $'\u0627' "the Qt program once IBus came back"
[ "$(cat "$ARRIVALS")" = im ] || fail "the alef did not come as the engine's commit: $(cat "$ARRIVALS")"
# A program without IBus: IBus's own stand-in holds the engine, and the
# click goes the X server's way, not into nowhere.
restart_qt compose "$QT_FILE.3"
tap 599 79 47 45    # beh
expect_in "$QT_FILE.3" $'\u0628' "the program without IBus"
[ "$(cat "$ARRIVALS")" = key ] || fail "the beh did not come as a key: $(cat "$ARRIVALS")"

# The daemon gives the engine no output of ours: under the sanitizers their
# reports go to files, and any there fails.
reports=$(cat "$E2E_DIR"/sanitizer.* 2>/dev/null || true)
[ -z "$reports" ] || fail "a sanitizer's report: $(head -c 3000 <<<"$reports")"
echo "PASS"
