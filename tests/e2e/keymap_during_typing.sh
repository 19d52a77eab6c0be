# The user's keymap while Zarnab types into another program: dumped over and
# over during a run of clicks, not only afterwards. No key that had symbols
# may change even for a moment; letters the layout lacks are lent spare keys
# only, and letters the user's own layout has (here Persian) are typed on the
# user's own keys, lending none.
source "$(dirname "$0")/lib.sh"
: "${ZARNAB_TEXTSINK:?}"

SINK_FILE="$E2E_DIR/sink.txt"
SINK_PID=""
DUMPER_PID=""
mkdir -p "$E2E_DIR/dumps"
xkbcomp -xkb "$DISPLAY" "$E2E_DIR/keymap.orig" 2>/dev/null || fail "could not read the keymap"
# The layout's names too (programs read them, Zarnab among them), which
# loading a keymap with xkbcomp does not set back.
ORIG_RULES=$(setxkbmap -query 2>/dev/null)
orig_field() { awk -v f="$1:" '$1 == f {print $2}' <<<"$ORIG_RULES"; }
ORIG_OPTIONS=$(orig_field options)

keymap_cleanup() {
    touch "$E2E_DIR/stop"
    [ -n "$DUMPER_PID" ] && wait "$DUMPER_PID" 2>/dev/null || true
    [ -n "$SINK_PID" ] && kill "$SINK_PID" 2>/dev/null || true
    stop_window_manager
    if [ -n "$APP_PID" ]; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
        APP_PID=""
    fi
    # The display's own layout back for the tests that follow.
    if [ -n "$(orig_field layout)" ]; then
        setxkbmap -rules "$(orig_field rules)" -model "$(orig_field model)" -layout "$(orig_field layout)" \
            -variant "$(orig_field variant)" -option "" ${ORIG_OPTIONS:+-option "$ORIG_OPTIONS"} 2>/dev/null || true
    fi
    xkbcomp -w0 "$E2E_DIR/keymap.orig" "$DISPLAY" 2>/dev/null || true
    e2e_cleanup
}
trap keymap_cleanup EXIT

start_window_manager

sink_window() {
    SINK=$(xdotool search --onlyvisible --name '^Zarnab test sink$' 2>/dev/null | head -n 1 || true)
    [ -n "$SINK" ]
}
"$ZARNAB_TEXTSINK" "$SINK_FILE" &
SINK_PID=$!
wait_until 30 sink_window || fail "the target window did not appear"

sink_text() { cat "$SINK_FILE" 2>/dev/null || true; }
expect_sink() {
    for _ in $(seq 1 300); do
        file_holds "$SINK_FILE" "$1" && return 0
        sleep 0.1
    done
    fail "$2: the target holds '$(sink_text)', expected '$1'"
}

# Dumps the whole keymap, one file after another, until told to stop.
start_dumper() {
    rm -f "$E2E_DIR/stop" "$E2E_DIR"/dumps/*
    (
        n=0
        while [ ! -e "$E2E_DIR/stop" ]; do
            xkbcomp -xkb "$DISPLAY" "$E2E_DIR/dumps/$n.xkb" 2>/dev/null || true
            n=$((n + 1))
        done
    ) &
    DUMPER_PID=$!
}
stop_dumper() {
    touch "$E2E_DIR/stop"
    wait "$DUMPER_PID" 2>/dev/null || true
    DUMPER_PID=""
}

# Clicks the keys in turn; each letter is awaited in the target before the
# next click, so that a busy machine does not take a click for a long press.
type_keys() {
    local want
    want=$(sink_text)
    local text
    for text in "$@"; do
        click_writing "$text"
        want="$want$text"
        expect_sink "$want" "typing"
    done
}

BEH=$'\u0628' ALEF=$'\u0627' SHEEN=$'\u0634' SEEN=$'\u0633' TEH=$'\u062a' YEH_HAMZA=$'\u0626'
KEYS=("$BEH" "$ALEF" "$SHEEN" "$SEEN" "$TEH" "$YEH_HAMZA")

start_app --type-into-others
xdotool windowactivate --sync "$SINK"

# The US layout lacks them all: spare keys are lent, and nothing else moves,
# not even a key with more levels than the core protocol carries, planted
# between the spare keys (as the keypad's divide key lies on real keyboards).
python3 "$(dirname "$0")/keymap_compare.py" --plant "$E2E_DIR/keymap.orig" "$E2E_DIR/planted.xkb"
xkbcomp -w0 "$E2E_DIR/planted.xkb" "$DISPLAY" 2>/dev/null || fail "could not load the keymap"
xkbcomp -xkb "$DISPLAY" "$E2E_DIR/before.xkb" 2>/dev/null
start_dumper
type_keys "${KEYS[@]}"
type_keys "${KEYS[@]}"
stop_dumper
python3 "$(dirname "$0")/keymap_compare.py" "$E2E_DIR/before.xkb" "$E2E_DIR"/dumps/*.xkb --lent=some \
    || fail "the keymap changed while typing on the US layout"
# And the lent keys come back a moment after the last click.
keymap_back() {
    xkbcomp -xkb "$DISPLAY" "$E2E_DIR/after.xkb" 2>/dev/null
    cmp -s "$E2E_DIR/before.xkb" "$E2E_DIR/after.xkb"
}
wait_until 30 keymap_back || fail "the lent keys were not put back"
# The note kept for a restore after a crash goes once the restore is read back.
NOTES="$XDG_CACHE_HOME/Zarnab/Zarnab/lent-keys"
note_gone() { ! compgen -G "$NOTES/*.keys" >/dev/null; }
wait_until 30 note_gone || fail "the note of lent keys stayed: $(cat "$NOTES"/*.keys)"

# The user's own Persian layout has every one of these letters, yeh with
# hamza on Shift: no key is lent, and the letters arrive all the same.
setxkbmap ir || fail "could not switch to the Persian layout"
xkbcomp -xkb "$DISPLAY" "$E2E_DIR/before.xkb" 2>/dev/null
start_dumper
type_keys "${KEYS[@]}"
stop_dumper
python3 "$(dirname "$0")/keymap_compare.py" "$E2E_DIR/before.xkb" "$E2E_DIR"/dumps/*.xkb --lent=none \
    || fail "a key was lent or changed on the Persian layout"
# A busy target handles each letter a good while after it arrives, and reads
# the keymap only then: a letter typed while it still works through a long
# phrase must keep its key until it has been read, else it is read on a key
# already given back.
xkbcomp -w0 "$E2E_DIR/keymap.orig" "$DISPLAY" 2>/dev/null || fail "could not load the keymap"
xkbcomp -xkb "$DISPLAY" "$E2E_DIR/before.xkb" 2>/dev/null
kill "$SINK_PID"
wait "$SINK_PID" 2>/dev/null || true
rm -f "$SINK_FILE"
"$ZARNAB_TEXTSINK" "$SINK_FILE" 150 &
SINK_PID=$!
wait_until 30 sink_window || fail "the busy target's window did not appear"
xdotool windowactivate --sync "$SINK"
start_dumper
SALAM=$'\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645 \u0648\u0631\u062d\u0645\u0629 \u0627\u0644\u0644\u0647 \u0648\u0628\u0631\u0643\u0627\u062a\u0647'
click_writing "$SALAM"   # a phrase key
click_writing "$SHEEN"   # not in the phrase
expect_sink "$SALAM$SHEEN" "a busy target"
stop_dumper
python3 "$(dirname "$0")/keymap_compare.py" "$E2E_DIR/before.xkb" "$E2E_DIR"/dumps/*.xkb --lent=some \
    || fail "the keymap changed while typing into a busy target"
wait_until 30 keymap_back || fail "the keys lent for the busy target were not put back"
echo "PASS"
