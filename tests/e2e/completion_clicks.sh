# Clicks «به کتاب‌خ» (the ZWNJ from the space bar's variants) and «في المَدْر»
# (with their vowel marks), takes the first completion of each from the
# strip under the field, and reads back the words before them unchanged and
# the words written kept whole, the ZWNJ and the marks too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/poll.sh"

CLIENT_W=846
VKEY=40
VMARGIN=4
MODE_Y=192
PERSIAN_X=800
ARABIC_X=700
# The first completion: the rightmost box of the strip over the field's
# bottom row (the strip starts 6 pixels in from the field's right edge).
FIRST_X=815
FIRST_Y=192

# The ZWNJ: the space bar's second variant (right click, then the variant
# once the popup is there). The variant's click closes the popup before the
# program reads the next click.
zwnj() {
    local kx=$((PANEL_X + 279)) ky=$((PANEL_Y + 229)) count=5
    local pw=$((2 * VMARGIN + count * VKEY)) ph=$((2 * VMARGIN + VKEY))
    local px=$((kx + 245 / 2 - pw / 2)) py=$((ky - 1 - ph))
    xdotool mousemove --window "$WIN" $((kx + 123)) $((ky + 22)) click 3
    wait_until 60 popup_shown "$px" "$py" "$pw" "$ph" || fail "the space bar's popup did not open"
    click_at $((px + VMARGIN + (count - 2) * VKEY + VKEY / 2)) $((py + VMARGIN + VKEY / 2))
}

# Whether the completion strip (white boxes edged in blue-grey on a pale
# band) is over the field's bottom row.
strip_shown() {
    local n
    n=$("$ZARNAB_XTOOL" count "$WIN" 785 184 60 16 c8cde8 2>/dev/null) || return 1
    [ "$n" -gt 10 ]
}

# Clicks the first completion once the dictionary (loaded in the background
# on first use) offers one.
complete_first() {
    wait_until 90 strip_shown || fail "no completions offered for '$(xclip -o -selection clipboard)'"
    click_at "$FIRST_X" "$FIRST_Y"
}

# Copies the text into GOT; whether it matches the shell pattern $1.
text_like() {
    GOT=$(read_text_via_clipboard)
    [[ $GOT == $1 ]]
}

start_app
# The mode is set on the press, before the next click is read.
click_at "$PERSIAN_X" "$MODE_Y"
click_key 599 79 47 45     # beh
click_key 478 178 47 45    # heh
click_key 279 229 246 45   # space
click_key 107 128 47 45    # keheh
click_key 502 79 47 45     # teh
click_key 648 79 47 45     # alef
click_key 599 79 47 45     # beh
zwnj
click_key 256 79 47 45     # khah
wait_until 30 clipboard_is "به کتاب‌خ" || fail "clicked '$(xclip -o -selection clipboard)'"
xdotool key --window "$WIN" ctrl+End 2>/dev/null
complete_first
wait_until 60 text_like 'به کتاب‌خ?* ' || true
got=$GOT
case "$got" in
    "به کتاب‌خ"?*" ") ;; # going on from the ZWNJ, never without it
    *) fail "Persian: after the completion '$got'" ;;
esac
[ "$got" != "به کتاب‌خ" ] || fail "Persian: the completion was not taken"

click_key 2 230 33 42      # clear
click_at "$ARABIC_X" "$MODE_Y"
click_key 206 128 47 45    # feh
click_key 378 178 47 45    # yeh
click_key 279 229 246 45   # space
click_key 648 79 47 45     # alef
click_key 7 129 47 45      # lam
click_key 580 178 47 45    # meem
click_key 367 4 47 21      # fatha
click_key 205 79 47 45     # dal
click_key 17 4 47 21       # sukun
click_key 105 79 47 45     # reh
wait_until 30 clipboard_is "في المَدْر" || fail "clicked '$(xclip -o -selection clipboard)'"
xdotool key --window "$WIN" ctrl+End 2>/dev/null
complete_first
wait_until 60 text_like 'في المَدْر?* ' || true
got=$GOT
case "$got" in
    "في المَدْر"?*" ") ;;
    *) fail "Arabic: after the completion '$got'" ;;
esac
echo "PASS"
