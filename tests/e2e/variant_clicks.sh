# Writes a Persian and an Arabic sentence with the mouse alone: the writing
# mode chosen on the mode strip, letters from the keys, and the characters no
# key shows from the variant popups (right click or a held press). Each text
# is read back through the clipboard.
source "$(dirname "$0")/lib.sh"

# The typing mode, by a click on its label on the strip under the field: set
# on the press, before the program reads the next click.
choose_mode() {
    click_at "$1" "$MODE_Y"
}

start_app
# The mode labels on the strip under the field, laid out from its right edge.
MODE_Y=192
PERSIAN_X=800
ARABIC_X=700

# Persian: "mi-ravam be <<ketab-khane>>; 1403", the ZWNJ from the space bar.
choose_mode $PERSIAN_X
click_writing م               # meem
click_writing ي               # yeh key: farsi yeh in Persian mode
variant ' ' 5 1           # space bar: ZWNJ
click_writing ر               # reh
click_writing و               # waw
click_writing م               # meem
click_writing ' '             # space
click_writing ب               # beh
click_writing ه               # heh
click_writing ' '             # space
variant ‹ 4 1            # single guillemet key: left guillemet
click_writing ک               # keheh
click_writing ت               # teh
click_writing ا               # alef
click_writing ب               # beh
variant ' ' 5 1 hold      # space bar held: ZWNJ
click_writing خ               # khah
click_writing ا               # alef
click_writing ن               # noon
click_writing ه               # heh
variant › 4 1            # single guillemet key: right guillemet
variant ، 8 1            # arabic comma key: arabic semicolon
click_writing ' '             # space
click_writing 1               # digit one: persian one in Persian mode
click_writing 4               # digit four
click_writing 0               # digit zero
variant 3 3 0             # digit three's popup: its own, the persian three

expected="می‌روم به «کتاب‌خانه»؛ ۱۴۰۳"
expect_text "$expected"

# Clear, then Arabic: "kayfa haluk?" with the Arabic kaf from the keheh key.
click_writing '<clear>'       # clear
choose_mode $ARABIC_X
click_writing ک               # keheh key: kaf in Arabic mode
click_writing ي               # yeh
click_writing ف               # feh
click_writing ' '             # space
click_writing ح               # hah
click_writing ا               # alef
click_writing ل               # lam
click_writing ک               # kaf
click_writing ؟               # arabic question mark

expected="كيف حالك؟"
expect_text "$expected"

# A right click on a phrase key opens nothing and writes nothing; Escape
# closes a popup without typing. (The text is never left empty: copying an
# empty field would leave the clipboard as it was.)
click_writing '<clear>'       # clear
click_writing ب               # beh
xdotool mousemove --window "$WIN" $((PANEL_X + 163)) $((PANEL_Y + 241)) click 3
xdotool mousemove --window "$WIN" $((PANEL_X + 622)) $((PANEL_Y + 101)) click 3
xdotool key --window "$WIN" Escape
click_writing ا               # alef
expect_text "با"
echo "PASS"
