# Clicks د ا ن ش on the keyboard, finds دانشگاه among the first three
# completions on the strip, clicks it, types a full stop on the physical
# keyboard (it goes before the space the completion wrote) and reads the text
# back through the clipboard. The strip's boxes are found in a screenshot:
# white boxes on the strip's light blue, laid out from the right edge in the
# order offered; the order itself comes from `zarnab --complete`, the same engine with no history.
source "$(dirname "$0")/lib.sh"

rank=$("$ZARNAB_BIN" --complete fa دانش | tr ' ' '\n' | grep -nx دانشگاه | cut -d: -f1)
[ -n "$rank" ] && [ "$rank" -le 3 ] || fail "دانشگاه is not among the first three completions of دانش (rank '$rank')"

# The left and right edges of the strip's boxes on the row Y of the window,
# right to left, one "left right" a line: white boxes on the light blue (the
# typing modes' labels on the same row are not white); nothing when no
# completion is shown.
boxes() {
    "$ZARNAB_XTOOL" row "$WIN" "$1" | awk '
        { bg[NR - 1] = ($1 == 241 && $2 == 243 && $3 == 251); white[NR - 1] = ($1 == 255 && $2 == 255 && $3 == 255); n = NR - 1 }
        END {
            inbox = 0
            for (x = n; x >= 0; x--) {
                if (!bg[x] && !inbox) { right = x; inbox = 1; whites = 0 }
                if (inbox && !bg[x]) whites += white[x]
                if (bg[x] && inbox) { if (right - x > 15 && whites > 10) print x + 1, right; inbox = 0 }
            }
        }'
}

start_app
click_writing د               # dal
click_writing ا               # alef
click_writing ن               # noon
click_writing ش               # sheen
expect_text "دانش"
xdotool key --window "$WIN" End   # reading selected all, which hides the strip

# The strip lies along the bottom of the field, its light blue across the
# window; its boxes show once the dictionary has loaded in the background.
strip_row() {
    local y
    for y in $(seq 100 2 300); do
        [ "$("$ZARNAB_XTOOL" row "$WIN" "$y" | grep -c '^241 243 251$')" -gt 200 ] && { echo $((y + 3)); return 0; }
    done
    return 1
}
row="" found=""
for _ in $(seq 1 240); do
    row=$(strip_row) && found=$(boxes "$row")
    [ -n "$found" ] && [ "$(wc -l <<<"$found")" -ge "$rank" ] && break
    sleep 0.5
done
[ -n "$found" ] || fail "no completion strip under the field"
read -r left right <<<"$(sed -n "${rank}p" <<<"$found")"
click_at $(((left + right) / 2)) "$row"
# A full stop typed next goes before the space the completion wrote.
xdotool key --window "$WIN" period
expect_text "دانشگاه. "
echo "PASS"
