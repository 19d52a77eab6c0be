# Writes a misspelt Persian word by clicking keys, waits for its red
# underline, picks the first suggestion from the field's menu and reads the
# corrected text back through the clipboard.
source "$(dirname "$0")/lib.sh"

# Red pixels in the text field (the window's top region, less the strip
# along its bottom): the wavy line under a misspelt word.
red_in_field() {
    import -window "$WIN" -crop 840x175+3+3 +repage "$E2E_DIR/field.png"
    convert "$E2E_DIR/field.png" -fuzz 25% -fill black +opaque red -fill white -opaque red \
        -format '%[fx:mean>0?1:0]' info:
}

start_app

click_key 107 128 47 45   # SpeedButton50: keheh
click_key 502 79 47 45    # SpeedButton41: teh
click_key 648 79 47 45    # SpeedButton43: alef
click_key 599 79 47 45    # SpeedButton42: beh
click_key 599 79 47 45    # beh again: a letter too many

# The dictionary loads in the background on first use: wait for the line.
for _ in $(seq 1 120); do
    [ "$(red_in_field)" = 1 ] && break
    sleep 0.5
done
[ "$(red_in_field)" = 1 ] || fail "no red underline under the misspelt word"

# Right-click on the word (right-aligned Persian text, first line), then
# the first entry: the best suggestion.
xdotool mousemove --window "$WIN" "${WORD_X:-820}" "${WORD_Y:-14}" click 3
sleep 0.6
xdotool key Down Return

expected=$(printf 'کتاب')
expect_text "$expected"
[ "$(red_in_field)" = 0 ] || fail "the underline stayed after the correction"
echo "PASS"
