# A translation entry, a search button and the banner, clicked where they are
# in the window, each hand the browser exactly one address with the text.
source "$(dirname "$0")/lib.sh"

# The regions sit inside the outer panel's 1-pixel bevel: the translation
# column at (1, 203), the bottom bar 100 pixels high at the bottom.
COLUMN_X=1
COLUMN_Y=203
BAR_X=1
BAR_Y=$((581 - 1 - 100))

start_app
xdotool windowfocus --sync "$WIN"
xdotool type --delay 20 "hello"
xdotool key Return
xdotool type --delay 20 "world"
expect_text "$(printf 'hello\nworld')" "the typed text"

expect_call() {
    local k=$1 expected=$2
    wait_opened "$k"
    [ "$(opened_argc "$k")" = 1 ] || fail "call $k: expected one argument, got $(opened_argc "$k")"
    local got
    got=$(opened_args "$k")
    [ "$got" = "$expected" ] || fail "call $k: opened '$got', expected '$expected'"
}

# English entry (SpeedButton96 at 2, 103, 96 x 29): the lines joined by %0A.
click_at $((COLUMN_X + 50)) $((COLUMN_Y + 117))
expect_call 1 "https://${ZARNAB_TRANSLATION_HOST}/#auto/en/hello%0Aworld"

# Google (SpeedButton93 at 740, 6, 91 x 87): the whole text with its CR LF.
click_at $((BAR_X + 785)) $((BAR_Y + 50))
expect_call 2 "http://${ZARNAB_WEB_SEARCH_HOST}/#hl=fr&q=hello%0D%0Aworld"

# The banner (SpeedButton103 at 106, 4, 426 x 91) ignores the text.
click_at $((BAR_X + 320)) $((BAR_Y + 50))
expect_call 3 "http://${ZARNAB_MAKER_HOST}/farsi-persian/index.php?clavier=persan"

# The text read back also shows the program has handled every click before;
# once their browser calls have ended, all are recorded.
[ "$(read_text_via_clipboard | tr -d '\r')" = "$(printf 'hello\nworld')" ] || fail "a web button changed the text"
wait_until 60 browsers_done || fail "the browser calls did not end"
[ "$(opened_count)" = 3 ] || fail "expected three calls, got $(opened_count)"
echo "PASS"
