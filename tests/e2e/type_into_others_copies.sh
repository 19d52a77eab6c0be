# Two copies of Zarnab typing into the same program, both lending keys: a
# copy that starts while another types leaves the other's lent keys alone,
# so every character arrives as itself; one copy killed outright has its
# keys put back by the next start, not the keys of the copy still running;
# once all have ended, the keymap is exactly what it was. A damaged note
# is set aside, and the keys it names are left alone.
source "$(dirname "$0")/lib.sh"
: "${ZARNAB_TEXTSINK:?}"

SINK_FILE="$E2E_DIR/sink.txt"
SINK_PID=""
NOTES="$XDG_CACHE_HOME/Zarnab/Zarnab/lent-keys"
PIDS=()
copies_cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -n "$SINK_PID" ] && kill "$SINK_PID" 2>/dev/null || true
    stop_window_manager
    # The display's keymap as it was, for the tests that follow.
    [ -s "$E2E_DIR/before.xkb" ] && xkbcomp -w0 "$E2E_DIR/before.xkb" "$DISPLAY" 2>/dev/null
    e2e_cleanup
}
trap copies_cleanup EXIT

keymap() { xkbcomp -xkb "$DISPLAY" - 2>/dev/null; }
start_window_manager
keymap >"$E2E_DIR/before.xkb"
[ -s "$E2E_DIR/before.xkb" ] || fail "could not read the keymap"

"$ZARNAB_TEXTSINK" "$SINK_FILE" &
SINK_PID=$!
sink_window() {
    SINK=$(xdotool search --onlyvisible --name '^Zarnab test sink$' 2>/dev/null | head -n 1 || true)
    [ -n "$SINK" ]
}
wait_until 30 sink_window || fail "the target window did not appear"

sink_text() { cat "$SINK_FILE" 2>/dev/null || true; }
WANT=""
expect_sink() {
    for _ in $(seq 1 300); do
        file_holds "$SINK_FILE" "$WANT" && return 0
        sleep 0.1
    done
    fail "$1: the target holds '$(sink_text)', expected '$WANT'"
}

# A copy of the program at a place of its own on the screen, so that the
# clicks meant for one never land on the other. Started in the background:
# its window is awaited by copy_window.
start_copy() {
    "$ZARNAB_BIN" --type-into-others -geometry "+0+$1" 2>>"$E2E_DIR/app.err" &
    PIDS+=($!)
    LAST_PID=$!
}
copy_window() {
    COPY_WIN=$(xdotool search --onlyvisible --pid "$1" --name '^Vozirod gratuit' 2>/dev/null | head -n 1 || true)
    [ -n "$COPY_WIN" ]
}
await_copy() {
    wait_until 120 copy_window "$1" || fail "copy $1 did not show its window"
    WIN=$COPY_WIN
    wait_until 60 window_viewable || fail "copy $1's window is not viewable"
}

# Letters the US layout lacks, each found by what its key types.
BEH=($'\u0628') ALEF=($'\u0627') SHEEN=($'\u0634') SEEN=($'\u0633') TEH=($'\u062a') YEH_HAMZA=($'\u0626')

# Clicks a letter in window $1; with "wait", awaits it in the target
# before going on, as a hand's pace on a busy machine.
type_in() {
    local win=$1 letter=$2 left top width height place
    place=$(key_place "$letter")
    read -r left top width height <<<"$place"
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$SINK" ] || xdotool windowactivate --sync "$SINK"
    xdotool mousemove --window "$win" $((PANEL_X + left + width / 2)) $((PANEL_Y + top + height / 2)) click 1
    WANT="$WANT$letter"
    [ "${3:-}" = nowait ] || expect_sink "typing in window $win"
}

# Types the letters named, in turn, in window $1.
type_all() {
    local win=$1
    shift
    local -n letter
    for letter in "$@"; do
        type_in "$win" "${letter[@]}"
    done
}

# The notes of a copy: its token begins with its process id.
notes_of() { compgen -G "$NOTES/$1-*.keys" 2>/dev/null || true; }
noted() { [ -n "$(notes_of "$1")" ] && [ -s "$(notes_of "$1")" ]; }

# Copy A types while copy B starts: B's start leaves A's lent keys alone.
start_copy 0
A=$LAST_PID
await_copy "$A"
WIN_A=$WIN
start_copy 540
B=$LAST_PID
type_all "$WIN_A" BEH ALEF SHEEN SEEN TEH YEH_HAMZA BEH ALEF SHEEN SEEN
await_copy "$B"
WIN_B=$WIN
type_all "$WIN_A" TEH YEH_HAMZA BEH

# Both type, each on keys of its own.
for letter in SHEEN SEEN TEH ALEF; do
    type_all "$WIN_A" "$letter"
    type_all "$WIN_B" "$letter"
done

# A killed outright while it lends a key: its note stays.
type_in "$WIN_A" "${BEH[@]}" nowait
wait_until 60 noted "$A" || fail "copy A noted no lent key"
kill -KILL "$A"
wait "$A" 2>/dev/null || true
noted "$A" || fail "copy A's note went with it"
keymap >"$E2E_DIR/killed.xkb"
cmp -s "$E2E_DIR/before.xkb" "$E2E_DIR/killed.xkb" && fail "no key was lent at the kill: the check below proves nothing"
# Its letter, pressed before the kill or not, arrives now or never.
sink_has() { [ "$(sink_text)" = "$WANT" ]; }
wait_until 10 sink_has || WANT=${WANT%"${BEH[4]}"}

# A note no copy wrote: the a key, which has a and A, taken for a lent
# one, and a line of junk. Not acted on, and set aside.
printf '%s 38 61 0 0 0 0 0 0 0\nzarnab\n' "$DISPLAY" >"$NOTES/1-planted.keys"

# B types while copy C starts: C puts back A's keys, not B's.
start_copy 0
C=$LAST_PID
type_all "$WIN_B" YEH_HAMZA BEH ALEF SHEEN SEEN TEH YEH_HAMZA BEH
await_copy "$C"
gone() { [ -z "$(notes_of "$A")" ]; }
wait_until 60 gone || fail "copy A's note stayed after the next start: $(cat "$(notes_of "$A")")"
planted_aside() { [ -z "$(notes_of 1)" ] && compgen -G "$NOTES/1-planted.keys.damaged-*" >/dev/null; }
wait_until 60 planted_aside || fail "the damaged note was not set aside: $(ls "$NOTES")"
type_all "$WIN_B" ALEF SHEEN
expect_sink "all typing"

# Both end; the keymap is what it was, to the last key, and no note is left.
for pid in "$B" "$C"; do
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
done
PIDS=()
keymap >"$E2E_DIR/after.xkb"
cmp -s "$E2E_DIR/before.xkb" "$E2E_DIR/after.xkb" \
    || fail "the keymap changed: $(diff "$E2E_DIR/before.xkb" "$E2E_DIR/after.xkb" | head -20 | tr '\n' ' ')"
[ -z "$(compgen -G "$NOTES/*.keys")" ] || fail "notes were left: $(ls "$NOTES")"
echo "PASS"
