#!/usr/bin/env bash
# Typing into a terminal: a plain XTest key against a click on Zarnab's beh,
# a key the US layout lacks, so that it is lent; then the same click with an
# Arabic layout, where beh is on the user's own key. On the X server in DISPLAY,
# with no window manager (none holds the clicks); the terminal keeps the
# focus, Zarnab's window never takes it.
#   bench/lentkeys.sh BUILD_DIR [TRIALS]
set -euo pipefail
bin=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
await() { # await NAME: the id of the window named NAME once shown
    local id=""
    for _ in $(seq 300); do
        id=$(shown "$1")
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no window $1" >&2; exit 1; }
    echo "$id"
}
# Echoes what it is given, one character as it comes.
LC_ALL=C.UTF-8 xterm -u8 -fa 'DejaVu Sans Mono' -geometry 80x24+0+600 -T 'Zarnab bench terminal' \
    -e sh -c 'stty -icanon; exec cat >/dev/null' &
pids+=($!)
term=$(await '^Zarnab bench terminal$')
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    "$bin/src/app/zarnab" --type-into-others &
pids+=($!)
zarnab=$(await '^Vozirod gratuit')
xdotool windowfocus --sync "$term"
# Beh: the keyboard region at (107, 203) in the window, the key at (599, 79), 47 by 45.
beh() { "$bin/bench/zarnab_lentkeybench" "$term" "$zarnab" $((107 + 599 + 23)) $((203 + 79 + 22)) "${1:-9}"; }
echo "US layout: beh is typed on a lent key"
beh "${2:-9}"
# The same click where the layout has beh: what Zarnab's own handling of a
# click costs, without lending.
setxkbmap -layout ara,us
echo
echo "Arabic layout: beh is typed on the user's own key, nothing lent"
beh "${2:-9}"
setxkbmap -layout us
