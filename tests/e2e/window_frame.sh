# What the window manager is told about the main window: client size and
# centred place at start, resizable, minimizable, never maximizable.
source "$(dirname "$0")/lib.sh"

start_app

eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$WIDTH" = 846 ] && [ "$HEIGHT" = 581 ] || fail "client ${WIDTH}x${HEIGHT}, expected 846x581"
eval "$(xdotool getdisplaygeometry --shell)"
[ "$X" = $(((WIDTH - 846) / 2)) ] && [ "$Y" = $(((HEIGHT - 581) / 2)) ] \
    || fail "placed at $X,$Y on a ${WIDTH}x${HEIGHT} desktop, not centred"

# _MOTIF_WM_HINTS: flags, functions, decorations, ...
hints=$(xprop -id "$WIN" _MOTIF_WM_HINTS | sed 's/.*= //')
IFS=', ' read -r flags functions decorations _ <<<"$hints"
(( flags & 1 )) || fail "no window functions given: $hints"
(( functions & 0x02 )) || fail "not resizable: $hints"
(( functions & 0x08 )) || fail "not minimizable: $hints"
(( functions & 0x10 )) && fail "maximizable: $hints"
(( flags & 2 )) && (( decorations & 0x40 )) && fail "maximize button shown: $hints"

# Growing the window keeps it working: a key still lands where it is drawn.
xdotool windowsize "$WIN" 846 700
grown() {
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    [ "$WIDTH" = 846 ] && [ "$HEIGHT" = 700 ]
}
wait_until 60 grown || fail "the window was not grown: ${WIDTH}x${HEIGHT}"
click_at $((107 + 599 + 23)) $((203 + 79 + 22))   # SpeedButton42: beh
expect_text "ب"
echo "PASS"
