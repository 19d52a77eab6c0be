# Quick bursts of clicks on many different letters and marks the US layout
# lacks, typed into a busy program: more different characters than there
# are keys to lend, so that lent keys are given other characters while
# earlier ones still wait in the target. Every character must arrive, in
# order, as itself, once: in the target and in the field. The window
# manager holds the pointer's events while it decides on each click, so a
# release now and then arrives with the next click's position.
source "$(dirname "$0")/lib.sh"
: "${ZARNAB_TEXTSINK:?}"

SINK_FILE="$E2E_DIR/sink.txt"
SINK_PID=""
bursts_cleanup() {
    [ -n "$SINK_PID" ] && kill "$SINK_PID" 2>/dev/null || true
    stop_window_manager
    e2e_cleanup
}
trap bursts_cleanup EXIT

keymap() { xkbcomp -xkb "$DISPLAY" - 2>/dev/null; }
start_window_manager
keymap > "$E2E_DIR/keymap.before"
[ -s "$E2E_DIR/keymap.before" ] || fail "could not read the keymap"

# Busy a while after each change, as a program on a loaded machine: the
# clicks come faster than it reads them.
"$ZARNAB_TEXTSINK" "$SINK_FILE" 40 &
SINK_PID=$!
sink_window() {
    SINK=$(xdotool search --onlyvisible --name '^Zarnab test sink$' 2>/dev/null | head -n 1 || true)
    [ -n "$SINK" ]
}
wait_until 30 sink_window || fail "the target window did not appear"

start_app --type-into-others
xdotool windowactivate --sync "$SINK"

sink_text() { cat "$SINK_FILE" 2>/dev/null || true; }
sink_holds() { [ "$(sink_text)" = "$1" ]; }
sink_starts() { [[ $(sink_text) == "$1"* ]]; }
hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }

# The keys: name, left, top, width, height in the keyboard region, and what
# a click types.
declare -A L T W H TEXT
key() { L[$1]=$2 T[$1]=$3 W[$1]=$4 H[$1]=$5 TEXT[$1]=$6; }
key sukun 17 4 47 21 $'\u0652';     key shadda 67 4 47 21 $'\u0651'
key dammatan 117 4 47 21 $'\u064c'; key kasratan 168 4 47 21 $'\u064d'
key fathatan 218 4 47 21 $'\u064b'; key damma 267 4 47 21 $'\u064f'
key kasra 317 4 47 21 $'\u0650';    key fatha 367 4 47 21 $'\u064e'
key pound 568 4 47 21 $'\u00a3';    key yen 616 4 47 21 $'\u00a5'
key sheen 555 128 47 45 $'\u0634';  key seen 605 127 47 45 $'\u0633'
key zain 55 79 47 45 $'\u0632';     key reh 105 79 47 45 $'\u0631'
key thal 155 79 47 45 $'\u0630';    key dal 205 79 47 45 $'\u062f'
key khah 256 79 47 45 $'\u062e';    key hah 304 78 47 45 $'\u062d'
key jeem 401 79 47 45 $'\u062c';    key theh 451 79 47 45 $'\u062b'
key teh 502 79 47 45 $'\u062a';     key beh 599 79 47 45 $'\u0628'
key alef 648 79 47 45 $'\u0627';    key lamalef 41 231 16 43 $'\u0644\u0627'
key lamalefhamza 107 231 16 43 $'\u0644\u0623'
key meem 580 178 47 45 $'\u0645';   key lam 7 129 47 45 $'\u0644'
key qaf 156 129 47 45 $'\u0642';    key feh 206 128 47 45 $'\u0641'
key ghain 257 128 47 45 $'\u063a';  key ain 307 128 47 45 $'\u0639'
key zah 356 128 47 45 $'\u0638';    key tah 406 128 47 45 $'\u0637'
key dad 456 128 47 45 $'\u0636';    key sad 506 128 47 45 $'\u0635'
key waw_hamza 52 180 33 42 $'\u0624'; key yeh_hamza 91 180 33 42 $'\u0626'
key teh_marbuta 278 178 47 45 $'\u0629'; key hamza 327 179 47 45 $'\u0621'
key yeh 378 178 47 45 $'\u064a';    key waw 429 179 47 45 $'\u0648'
key heh 478 178 47 45 $'\u0647';    key noon 528 178 47 45 $'\u0646'
key tatweel 531 254 44 17 $'\u0640'; key comma 631 228 22 20 $'\u060c'
key times 715 230 22 20 $'\u00d7'

# Clicks the keys named, each once the target holds what the one before
# the last typed: two clicks are always on their way, the second sent while
# the busy target has not yet read the first. Then waits until the target
# holds everything.
WANT=""
burst() {
    local k before=$WANT
    for k in "$@"; do
        wait_until 60 sink_starts "$before" \
            || fail "the target holds $(hex "$(sink_text)"), expected $(hex "$before")"
        before=$WANT
        click_at $((PANEL_X + L[$k] + W[$k] / 2)) $((PANEL_Y + T[$k] + H[$k] / 2))
        WANT+=${TEXT[$k]}
    done
    wait_until 60 sink_holds "$WANT" \
        || fail "the target holds $(hex "$(sink_text)"), expected $(hex "$WANT")"
}

LETTERS=(sheen seen zain reh thal dal khah hah jeem theh teh meem lam qaf feh ghain ain zah tah dad sad
         waw_hamza yeh_hamza teh_marbuta hamza yeh waw heh noon)
MARKS=(sukun shadda dammatan kasratan fathatan damma kasra fatha)

# Beh, a mark, alef, again and again with every mark, then every letter.
pairs=()
for m in "${MARKS[@]}"; do pairs+=(beh "$m" alef); done
burst "${pairs[@]}"
burst "${LETTERS[@]}" pound yen lamalef tatweel comma times lamalefhamza
# Letters each followed by a mark, the marks going round: a key lent a
# moment ago goes to another character while its last press may still wait.
mixed=()
for i in "${!LETTERS[@]}"; do mixed+=("${LETTERS[i]}" "${MARKS[i % ${#MARKS[@]}]}"); done
burst "${mixed[@]}"
reversed=()
for ((i = ${#mixed[@]} - 1; i >= 0; i--)); do reversed+=("${mixed[i]}" alef); done
burst "${reversed[@]}"

# The lent keys come back once the target has read them.
keymap_back() {
    keymap > "$E2E_DIR/keymap.after"
    cmp -s "$E2E_DIR/keymap.before" "$E2E_DIR/keymap.after"
}
wait_until 60 keymap_back || fail "the lent keys were not put back"
[ "$(xdotool getactivewindow)" = "$SINK" ] || fail "the target lost the focus to the clicks"
# The field shows what got there: every click once, nothing more.
expect_text "$WANT" "the field"
echo "PASS"
