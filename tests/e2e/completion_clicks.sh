# Clicks «به کتاب‌خ» (the ZWNJ from the space bar's variants) and «في المَدْر»
# (with their vowel marks), takes the first completion of each from the
# strip under the field, and reads back the words before them unchanged and
# the words written kept whole, the ZWNJ and the marks too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/poll.sh"

MODE_Y=192
PERSIAN_X=800
ARABIC_X=700
# The first completion: the rightmost box of the strip over the field's
# bottom row (the strip starts 6 pixels in from the field's right edge).
FIRST_X=815
FIRST_Y=192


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
click_writing ب               # beh
click_writing ه               # heh
click_writing ' '             # space
click_writing ک               # keheh
click_writing ت               # teh
click_writing ا               # alef
click_writing ب               # beh
variant ' ' 5 1   # the space bar's second variant: ZWNJ
click_writing خ               # khah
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

click_writing '<clear>'       # clear
click_at "$ARABIC_X" "$MODE_Y"
click_writing ف               # feh
click_writing ي               # yeh
click_writing ' '             # space
click_writing ا               # alef
click_writing ل               # lam
click_writing م               # meem
click_writing $'\u064e'               # fatha
click_writing د               # dal
click_writing $'\u0652'               # sukun
click_writing ر               # reh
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
