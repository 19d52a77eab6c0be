# Words spelled in Latin letters on a US keyboard become Persian and Arabic
# words: Space takes the first spelling offered, Enter too; the text read
# back through the clipboard.
source "$(dirname "$0")/lib.sh"

start_app
# Latin -> Arabic -> Persian -> Arabic from Latin -> Persian from Latin.
xdotool key --window "$WIN" ctrl+shift+space ctrl+shift+space ctrl+shift+space ctrl+shift+space 2>/dev/null
xdotool type --window "$WIN" --delay 60 "salam ketabha" 2>/dev/null
# The dictionary loads off the window's thread; Enter takes what is offered then.
sleep 0.5
xdotool key --window "$WIN" Return 2>/dev/null
sleep 0.2
expected=$(printf 'سلام کتاب\xe2\x80\x8cها')
got=$(read_text_via_clipboard)
[ "$got" = "$expected" ] || fail "Persian from Latin wrote '$got', expected '$expected'"

# Persian from Latin -> Latin -> Arabic -> Persian -> Arabic from Latin.
xdotool key --window "$WIN" ctrl+a BackSpace 2>/dev/null
xdotool key --window "$WIN" ctrl+shift+space ctrl+shift+space ctrl+shift+space ctrl+shift+space 2>/dev/null
xdotool type --window "$WIN" --delay 60 "marhaba" 2>/dev/null
sleep 0.5
xdotool key --window "$WIN" Return 2>/dev/null
sleep 0.2
got=$(read_text_via_clipboard)
[ "$got" = "مرحبا" ] || fail "Arabic from Latin wrote '$got', expected 'مرحبا'"
echo "PASS"
