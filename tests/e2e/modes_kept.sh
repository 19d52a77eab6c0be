# Each of the five typing modes, chosen and the window closed, is the mode
# of the next start: "ketab" typed then gives what that mode writes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/poll.sh"

# The next start's mode, after Latin, in switching order, and what "ketab"
# then Enter writes in it (the us, ara and ir layouts of xkeyboard-config; a
# from-Latin mode writes the word spelled).
modes=("Arabic|نثفشلا" "Persian|نثفشذ" "Arabic from Latin|كتاب" "Persian from Latin|کتاب" "Latin|ketab")

for row in "${modes[@]}"; do
    name=${row%%|*}
    expected=${row#*|}
    start_app
    next_typing_mode 1
    "$ZARNAB_XTOOL" close "$WIN"
    wait_app_exit

    start_app
    focus_window "$WIN"
    got=
    # A from-Latin mode offers the letter-by-letter form until its
    # dictionary has loaded in the background: typed again until it is there.
    for _ in $(seq 1 30); do
        xdotool key --window "$WIN" ctrl+a BackSpace 2>/dev/null
        xdotool type --window "$WIN" --delay 40 "ketab" 2>/dev/null
        xdotool key --window "$WIN" Return 2>/dev/null
        if wait_until 5 clipboard_is "$expected"; then
            got=$expected
            break
        fi
        got=$(xclip -o -selection clipboard 2>/dev/null)
    done
    [ "$got" = "$expected" ] || fail "after a restart in $name, 'ketab' wrote '$got', expected '$expected'"
    xdotool key --window "$WIN" ctrl+a BackSpace 2>/dev/null
    "$ZARNAB_XTOOL" close "$WIN"
    wait_app_exit
done
echo "PASS"
