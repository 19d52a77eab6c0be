# Words spelled in Latin letters on a US keyboard become Persian and Arabic
# words: Space takes the first spelling offered, Enter too; the text read
# back through the clipboard.
source "$(dirname "$0")/lib.sh"

# Types WORDS, takes the first spelling with Enter and prints the text. The
# dictionary loads in the background once the mode is chosen, and until then
# only the letter-by-letter form is offered: tries again, for two minutes
# at most, until EXPECTED comes out.
spell() {
    local words=$1 expected=$2 deadline=$((SECONDS + 120))
    GOT=
    while :; do
        xdotool key --window "$WIN" ctrl+a BackSpace 2>/dev/null
        xdotool type --window "$WIN" --delay 40 "$words" 2>/dev/null
        xdotool key --window "$WIN" Return 2>/dev/null
        wait_until 5 wrote "$expected" && break
        [ "$SECONDS" -lt "$deadline" ] || break
    done
    echo "$GOT"
}

wrote() {
    GOT=$(read_text_via_clipboard)
    [ "$GOT" = "$1" ]
}

start_app
# Latin -> Arabic -> Persian -> Arabic from Latin -> Persian from Latin.
next_typing_mode 4
expected=$(printf 'سلام کتاب\xe2\x80\x8cها')
got=$(spell "salam ketabha" "$expected")
[ "$got" = "$expected" ] || fail "Persian from Latin wrote '$got', expected '$expected'"

# Persian from Latin -> Latin -> Arabic -> Persian -> Arabic from Latin,
# from an empty field: the completions of a word would hide the modes.
xdotool key --window "$WIN" ctrl+a BackSpace 2>/dev/null
next_typing_mode 4
got=$(spell "marhaba" "مرحبا")
[ "$got" = "مرحبا" ] || fail "Arabic from Latin wrote '$got', expected 'مرحبا'"
echo "PASS"
