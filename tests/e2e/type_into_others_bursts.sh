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
sink_holds() { file_holds "$SINK_FILE" "$1"; }
sink_starts() { [[ $(sink_text) == "$1"* ]]; }
hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }

# The keys: name and what a click types; the place of the key that types it
# comes from the program's key table.
declare -A L T W H TEXT
key() {
    local place
    place=$(key_place "$2")
    read -r "L[$1]" "T[$1]" "W[$1]" "H[$1]" <<<"$place"
    TEXT[$1]=$2
}
key sukun $'\u0652';     key shadda $'\u0651'
key dammatan $'\u064c'; key kasratan $'\u064d'
key fathatan $'\u064b'; key damma $'\u064f'
key kasra $'\u0650';    key fatha $'\u064e'
key pound $'\u00a3';    key yen $'\u00a5'
key sheen $'\u0634';  key seen $'\u0633'
key zain $'\u0632';     key reh $'\u0631'
key thal $'\u0630';    key dal $'\u062f'
key khah $'\u062e';    key hah $'\u062d'
key jeem $'\u062c';    key theh $'\u062b'
key teh $'\u062a';     key beh $'\u0628'
key alef $'\u0627';    key lamalef $'\u0644\u0627'
key lamalefhamza $'\u0644\u0623'
key meem $'\u0645';   key lam $'\u0644'
key qaf $'\u0642';    key feh $'\u0641'
key ghain $'\u063a';  key ain $'\u0639'
key zah $'\u0638';    key tah $'\u0637'
key dad $'\u0636';    key sad $'\u0635'
key waw_hamza $'\u0624'; key yeh_hamza $'\u0626'
key teh_marbuta $'\u0629'; key hamza $'\u0621'
key yeh $'\u064a';    key waw $'\u0648'
key heh $'\u0647';    key noon $'\u0646'
key tatweel $'\u0640'; key comma $'\u060c'
key times $'\u00d7'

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
