# Clicks on-screen keys where they are drawn in the window, reads the text back
# through the clipboard, then types on the physical keyboard: the keys never
# took the focus, so the typing lands in the field too.
source "$(dirname "$0")/lib.sh"

start_app

click_writing ب               # beh
click_writing $'\u064e'               # fatha
click_writing پ               # pe, a see-through key
click_writing ' '             # space
click_writing 1               # writes 1, shows ١
click_writing 'السلام عليكم ورحمة الله وبركاته'  # phrase 3, over SpeedButton76
click_at $((PANEL_X + 160)) $((PANEL_Y + 254))   # SpeedButton76's free bottom strip: phrase 1
click_writing ‹               # single left-pointing angle quotation mark

# Typing after the clicks goes into the field, at the caret (the end).
xdotool type --delay 30 "ok 2"

expected="بَپ 1السلام عليكم ورحمة الله وبركاتهشكرا لك‹ok 2"
expect_text "$expected"

# The edit keys: delete-back removes the code unit before the caret (put back
# at the end after the select-all of the read), Clear empties.
xdotool key ctrl+End
click_writing '<delete-back>'  # delete-back
expect_text "${expected%2}"
click_writing '<clear>'       # clear, see-through
xdotool type --delay 30 "z"
expect_text "z"
echo "PASS"
