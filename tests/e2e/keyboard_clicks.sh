# Clicks on-screen keys where they are drawn in the window, reads the text back
# through the clipboard, then types on the physical keyboard: the keys never
# took the focus, so the typing lands in the field too.
source "$(dirname "$0")/lib.sh"

start_app

click_key 599 79 47 45    # SpeedButton42: beh
click_key 367 4 47 21     # SpeedButton8: fatha
click_key 550 79 47 45    # SpeedButton15: pe, a see-through key
click_key 279 229 246 45  # SpeedButton80: space
click_key 16 29 47 45     # SpeedButton16: writes 1, shows ١
click_key 128 229 71 24   # SpeedButton78: phrase 3, over SpeedButton76
click_at $((PANEL_X + 160)) $((PANEL_Y + 254))   # SpeedButton76's free bottom strip: phrase 1
click_key 659 253 22 20   # SpeedButton87: single left-pointing angle quotation mark

# Typing after the clicks goes into the field, at the caret (the end).
xdotool type --delay 30 "ok 2"

expected="بَپ 1السلام عليكم ورحمة الله وبركاتهشكرا لك‹ok 2"
expect_text "$expected"

# The edit keys: delete-back removes the code unit before the caret (put back
# at the end after the select-all of the read), Clear empties.
xdotool key ctrl+End
click_key 669 28 70 45    # SpeedButton29: delete-back
expect_text "${expected%2}"
click_key 2 230 33 42     # SpeedButton30: clear, see-through
xdotool type --delay 30 "z"
expect_text "z"
echo "PASS"
