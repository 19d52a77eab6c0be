# Shared set-up for the end-to-end scripts: a fake browser first on PATH and
# the real program started on the X server in DISPLAY.
set -euo pipefail

: "${DISPLAY:?end-to-end tests need an X server in DISPLAY (scripts/test starts one)}"
: "${ZARNAB_BIN:?}"
unset QT_QPA_PLATFORM

E2E_DIR=$(mktemp -d)
# Settings and user data of this test alone.
export XDG_CONFIG_HOME="$E2E_DIR/config" XDG_DATA_HOME="$E2E_DIR/data" XDG_CACHE_HOME="$E2E_DIR/cache"
OPENED="$E2E_DIR/opened"
APP_PID=""
WIN=""

# Keys and buttons a script holds down. The X server is shared with the
# tests that follow: one left down when a script fails would repeat into
# their windows (stray newlines in another test's target), so the cleanup
# lets go of what is still held.
HELD=()
hold() {
    if [[ $1 == button* ]]; then xdotool mousedown "${1#button}"; else xdotool keydown "$1"; fi
    HELD+=("$1")
}
let_go() {
    if [[ $1 == button* ]]; then xdotool mouseup "${1#button}"; else xdotool keyup "$1"; fi
    local kept=() h
    for h in "${HELD[@]}"; do [ "$h" = "$1" ] || kept+=("$h"); done
    HELD=("${kept[@]}")
}

e2e_cleanup() {
    local h
    for h in "${HELD[@]}"; do let_go "$h" 2>/dev/null || true; done
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# The fake browser records each call: the number of arguments, then each one.
mkdir -p "$E2E_DIR/bin"
cat > "$E2E_DIR/bin/xdg-open" <<SH
#!/bin/sh
{ printf '%s\n' "\$#"; for a in "\$@"; do printf '%s\n' "\$a"; done; } >> "$OPENED"
SH
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_app() {
    local attempt
    for attempt in 1 2 3; do
        : >"$E2E_DIR/app.err"
        "$ZARNAB_BIN" "$@" 2> >(tee -a "$E2E_DIR/app.err" >&2) &
        APP_PID=$!
        WIN=
        # Generous: a sanitizer build on a busy machine takes many seconds to start.
        for _ in $(seq 1 600); do
            WIN=$(xdotool search --onlyvisible --name '^Vozirod gratuit' 2>/dev/null | head -n 1 || true)
            [ -n "$WIN" ] && break
            kill -0 "$APP_PID" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$WIN" ] && break
        # A loaded X server now and then refuses one more client: that is the
        # machine, not the program, and the start is tried again.
        if ! kill -0 "$APP_PID" 2>/dev/null && grep -q "could not connect to display" "$E2E_DIR/app.err"; then
            echo "the X server refused the program's connection (start $attempt); starting it again" >&2
            sleep 1
            continue
        fi
        break
    done
    [ -n "$WIN" ] || fail "the main window did not appear"
    # Keys sent to the window reach the field once the window is viewable
    # and has the focus.
    wait_until 60 window_viewable || fail "the main window is not viewable"
    focus_window "$WIN"
}

# Asks for the keyboard focus on a window and waits until it has it, but
# never for ever: xdotool's own wait has no deadline, and a request the
# server drops would hang the test until its budget. What follows waits for
# what it needs anyway.
focus_window() {
    timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || true
}

window_viewable() {
    xwininfo -id "$WIN" 2>/dev/null | grep -q 'Map State: IsViewable'
}

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
KEYS_DIR=$E2E_DIR
source "$(dirname "${BASH_SOURCE[0]}")/keys.sh"

# file_holds FILE TEXT: whether FILE holds exactly TEXT, byte for byte (a
# command substitution would drop newlines at its end).
file_holds() {
    [ -f "$1" ] && cmp -s "$1" <(printf '%s' "$2")
}

# Waits for the program to end by itself.
wait_app_exit() {
    for _ in $(seq 1 300); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            # A sanitizer report ends the program with a failing status.
            local status=0
            wait "$APP_PID" || status=$?
            APP_PID=""
            [ "$status" -eq 0 ] || fail "the program ended with status $status"
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end"
}

# Waits until the fake browser has been called N times in all.
wait_opened() {
    local n=$1
    for _ in $(seq 1 300); do
        [ -f "$OPENED" ] && [ "$(opened_count)" -ge "$n" ] && return 0
        sleep 0.1
    done
    fail "expected $n address(es) opened, got $(opened_count)"
}

opened_count() {
    [ -f "$OPENED" ] || { echo 0; return; }
    awk 'BEGIN{n=0;skip=0} skip>0{skip--;next} {n++; skip=$1} END{print n}' "$OPENED"
}

# The arguments of call K (1-based), one a line.
opened_args() {
    awk -v k="$1" 'BEGIN{c=0;skip=0} skip>0{skip--; if (c==k) print; next} {c++; skip=$1}' "$OPENED"
}

# Whether no call of the fake browser is still running. The program starts
# each call before it handles the next input, so once it has handled a later
# one and these have ended, every call it made is recorded.
browsers_done() {
    ! pgrep -f "$E2E_DIR/bin/xdg-open" >/dev/null
}

# Arguments count of call K.
opened_argc() {
    awk -v k="$1" 'BEGIN{c=0;skip=0} skip>0{skip--;next} {c++; skip=$1; if (c==k) print $1}' "$OPENED"
}

# Position of the main window's client area on the screen.
window_origin() {
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WX=$X
    WY=$Y
}

# Clicks at (x, y) in the main window's client coordinates.
click_at() {
    xdotool mousemove --window "$WIN" "$1" "$2" click 1
}

# The keyboard region's top-left corner in the window's client area.
PANEL_X=107
PANEL_Y=203

# Clicks the middle of a key given by its rectangle in the keyboard region.
# Clicks queue in order at the server, so the next needs no pause.
click_key() {
    local left=$1 top=$2 width=$3 height=$4
    click_at $((PANEL_X + left + width / 2)) $((PANEL_Y + top + height / 2))
}


# The id of a shown window whose name matches NAME (a regular expression),
# or nothing.
shown_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}

window_shown() {
    [ -n "$(shown_window "$1")" ]
}

window_gone() {
    [ -z "$(shown_window "$1")" ]
}

# Whether N of the program's windows besides the main one (its menus, one
# for each open level) are on the screen.
menus_shown() {
    local n
    n=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -cvx "$WIN" || true)
    [ "$n" -eq "$1" ]
}

# Opens the window's menu from the keyboard (F10).
open_window_menu() {
    xdotool key --window "$WIN" F10
    wait_until 60 menus_shown 1 || fail "the window's menu did not open"
}

# Puts the first of Recent texts in the field, by the keyboard alone: the
# window's menu by F10, its "Recent texts" by the accelerator x, the entry by
# Enter, each key sent once the menu it goes to is on the screen.
take_recent_text() {
    open_window_menu
    xdotool key x
    wait_until 60 menus_shown 2 || fail "Recent texts did not open"
    xdotool key Return
}

# Whether a key's popup is in the rectangle X Y W H of the main window: its
# backdrop, the keyboard's blue made darker, shows between its keys.
popup_shown() {
    local n
    n=$("$ZARNAB_XTOOL" count "$WIN" "$@" 404eb4 6 2>/dev/null) || return 1
    [ "$n" -gt 200 ]
}

# The window's client width, and the popup's keys and margins, as the
# program lays them out at scale 1.
CLIENT_W=846
VKEY=40
VMARGIN=4

# variant TEXT COUNT INDEX [hold]: opens the popup of the key that writes
# TEXT with a right click, or with a held press when "hold" is given, then
# clicks its variant number INDEX (0 is the key's own text, on the right) of
# COUNT in all, once the popup is on the screen. A held
# press opens it after a while: the button is let go once it is there. The
# variant's click closes it before the program reads the next click.
variant() {
    local left top width height count=$2 index=$3 how=${4:-right} place
    place=$(key_place "$1")
    read -r left top width height <<<"$place"
    local kx=$((PANEL_X + left)) ky=$((PANEL_Y + top))
    # Above the key, centred, kept 2 pixels inside the window.
    local cols=$((count < 9 ? count : 9))
    local pw=$((2 * VMARGIN + cols * VKEY)) ph=$((2 * VMARGIN + ((count + 8) / 9) * VKEY))
    local px=$((kx + (width - 1) / 2 - pw / 2 + 0))
    local py=$((ky - 1 - ph))
    local maxx=$((CLIENT_W - 3 - pw + 1))
    [ "$px" -gt "$maxx" ] && px=$maxx
    [ "$px" -lt 2 ] && px=2
    if [ "$how" = hold ]; then
        xdotool mousemove --window "$WIN" $((kx + width / 2)) $((ky + height / 2))
        hold button1
        wait_until 60 popup_shown "$px" "$py" "$pw" "$ph" || fail "no popup after holding the key at $left,$top"
        let_go button1
    else
        xdotool mousemove --window "$WIN" $((kx + width / 2)) $((ky + height / 2)) click 3
        wait_until 60 popup_shown "$px" "$py" "$pw" "$ph" || fail "no popup after a right click on the key at $left,$top"
    fi
    local col=$((index % 9)) line=$((index / 9))
    click_at $((px + VMARGIN + (cols - 1 - col) * VKEY + VKEY / 2)) $((py + VMARGIN + line * VKEY + VKEY / 2))
}

# Reads the composition text through the clipboard: select all, copy, read
# once the copy has replaced a mark put there first. An empty field copies
# nothing, so the mark stays: that reads as empty after a few seconds.
read_text_via_clipboard() {
    local mark="zarnab-e2e-not-copied-$$" got
    # xclip stays to serve the mark: not on our output, or a read of an
    # empty field would wait for it for ever.
    printf '%s' "$mark" | xclip -selection clipboard >/dev/null 2>&1
    xdotool key --window "$WIN" ctrl+a ctrl+c
    for _ in $(seq 1 50); do
        got=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" != "$mark" ] && { printf '%s' "$got"; return 0; }
        sleep 0.1
    done
}

# expect_text EXPECTED [WHAT]: copies the field's text again and again until
# it is EXPECTED (the program may still be working through queued clicks),
# else fails saying what it held.
expect_text() {
    local expected=$1 what=${2:-the field} got=""
    local deadline=$((SECONDS + 60))
    while :; do
        got=$(read_text_via_clipboard | tr -d '\r')
        [ "$got" = "$expected" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "$what held '$got', expected '$expected'"
        sleep 0.2
    done
}

# The row through the typing mode strip under the field: a few pixels below
# the first row with its pale blue across most of the window above the
# keyboard.
mode_strip_row() {
    local y
    for y in $(seq 100 2 "$PANEL_Y"); do
        [ "$("$ZARNAB_XTOOL" row "$WIN" "$y" | grep -c '^241 243 251$')" -gt 200 ] && { echo $((y + 8)); return 0; }
    done
    return 1
}

# The left edge of the lit typing mode's label (the keyboard's blue) on row Y.
lit_mode_x() {
    "$ZARNAB_XTOOL" row "$WIN" "$1" | grep -nxm1 '80 98 226' | cut -d: -f1 || true
}

mode_lit() {
    [ -n "$(lit_mode_x "$1")" ]
}

mode_moved() {
    [ "$(lit_mode_x "$1")" != "$2" ]
}

# Presses Ctrl+Shift+Space N times, each once the one before has lit the
# next mode on the strip: sent to a window, key events carry no time, and two
# presses queued together look to the program like one key held down
# (auto-repeat), which does not switch again. Completions offered on the
# strip hide the modes: the field should hold no word under way.
next_typing_mode() {
    local row before
    # Keys reach the field only once the window has the focus.
    focus_window "$WIN"
    row=$(mode_strip_row) || fail "no typing mode strip under the field"
    for _ in $(seq 1 "${1:-1}"); do
        wait_until 60 mode_lit "$row" || fail "no typing mode lit on the strip under the field"
        before=$(lit_mode_x "$row")
        xdotool key --window "$WIN" ctrl+shift+space 2>/dev/null
        wait_until 60 mode_moved "$row" "$before" || fail "Ctrl+Shift+Space did not switch the typing mode"
    done
}

# A window manager of our own unless one is running (its check window still
# there: one that ended leaves the root property behind); WM_PID is ours to
# end, or empty.
WM_PID=""
wm_running() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME >/dev/null 2>&1
}
start_window_manager() {
    wm_running && return 0
    openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    wait_until 30 wm_running || fail "the window manager did not start"
}
# Ends our window manager and waits until it is gone: one still ending
# would pass for running with the next test, and leave it with none.
stop_window_manager() {
    [ -n "$WM_PID" ] || return 0
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
    WM_PID=""
}
