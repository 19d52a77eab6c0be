# Writes a misspelt Persian word by clicking keys, waits for its red
# underline, picks the first suggestion from the field's menu and reads the
# corrected text back through the clipboard.
source "$(dirname "$0")/lib.sh"

# Red pixels in the text field (the window's top region, less the strip
# along its bottom): the wavy line under a misspelt word.
red_in_field() {
    local n
    n=$("$ZARNAB_XTOOL" count "$WIN" 3 3 840 175 ff4040 64 2>/dev/null || echo 0)
    [ "${n:-0}" -gt 0 ] && echo 1 || echo 0
}

start_app

click_writing ک               # keheh
click_writing ت               # teh
click_writing ا               # alef
click_writing ب               # beh
click_writing ب               # beh again: a letter too many

# The dictionary loads in the background on first use: wait for the line.
red() { [ "$(red_in_field)" = 1 ]; }
wait_until 60 red || fail "no red underline under the misspelt word"

# Right-click on the word (right-aligned Persian text, first line), then
# the first entry: the best suggestion.
xdotool mousemove --window "$WIN" "${WORD_X:-820}" "${WORD_Y:-14}" click 3
wait_until 60 menus_shown 1 || fail "the field's menu did not open"
xdotool key Down Return

expected=$(printf 'کتاب')
expect_text "$expected"
no_red() { [ "$(red_in_field)" = 0 ]; }
wait_until 30 no_red || fail "the underline stayed after the correction"
echo "PASS"
