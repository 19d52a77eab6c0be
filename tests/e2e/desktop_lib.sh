# Shared by the tests on a whole headless desktop (GNOME Shell, KWin) that
# type into a native Wayland program through Zarnab's IBus engine. Each runs
# as an unprivileged user of its own, in mount and network namespaces of its
# own (a private /tmp/.X11-unix for its Xwayland) and a process namespace
# that ends everything it started: as root, the script calls
# desktop_enter, which runs it again as that user with --inside FOLDER; there
# it calls desktop_inside. Needs ZARNAB_BIN, ZARNAB_IBUS_ENGINE and
# ZARNAB_IBUS_COMPONENT.

# desktop_need TOOL...: skips the test (77) unless it runs as root and every
# TOOL is on PATH.
desktop_need() {
    [ "$(id -u)" -eq 0 ] || { echo "skipped: needs root (a user and namespaces of its own)"; exit 77; }
    local tool
    for tool in Xwayland dbus-daemon xdotool xwininfo unshare runuser "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    /usr/bin/python3 -c 'import gi' 2>/dev/null || { echo "skipped: python3-gi is not installed"; exit 77; }
}

# desktop_enter FILE...: the test's folder, readable by its user, holding
# Zarnab, its engine and component, the scripts and each FILE under its own
# name; runs the calling script there as the user and exits with its status.
desktop_enter() {
    local here script work user status=0
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    script=$(basename "$0")
    work=$(mktemp -d)
    chmod 755 "$work"
    user=zarnab-e2e
    id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" \
        || id -u "$user" >/dev/null
    trap 'rm -rf "$work"' EXIT
    cp "$ZARNAB_BIN" "$work/zarnab"
    cp "$ZARNAB_IBUS_ENGINE" "$work/zarnab-ibus-engine"
    cp "$here/gtksink.py" "$here/wait.sh" "$here/fail_logs.sh" "$here/keys.sh" "$here/desktop_lib.sh" "$here/$script" \
        "$@" "$work/"
    mkdir "$work/component"
    sed "s#<exec>[^<]*</exec>#<exec>$work/zarnab-ibus-engine --ibus</exec>#" \
        "$ZARNAB_IBUS_COMPONENT/zarnab.xml" >"$work/component/zarnab.xml"
    if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]] && [ -f "${BASH_REMATCH[1]}" ]; then
        cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}
    fi
    chmod -R a+rX "$work"
    chown "$user" "$work"
    # A process namespace too: when the script ends, whatever the desktop
    # started and left running (daemons, Xwayland) ends with it, and holds
    # neither the folder nor the test's output.
    unshare -m -n -p -f --mount-proc bash -c 'mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix && ip link set lo up 2>/dev/null; exec runuser -u "$1" -- bash "$2/$3" --inside "$2"' \
        _ "$user" "$work" "$script" || status=$?
    exit "$status"
}

# desktop_inside DESKTOP: as the user, in the folder $work: a clean
# environment for XDG_CURRENT_DESKTOP=DESKTOP and a session bus; whatever is
# put in pids (and every bus made by new_bus) is ended at the exit.
desktop_inside() {
    source "$work/wait.sh"
    source "$work/fail_logs.sh"
    pids=()
    buses=()
    trap desktop_cleanup EXIT
    export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
    export XDG_CACHE_HOME=$work/cache LC_ALL=C.UTF-8 LANGUAGE=en XDG_CURRENT_DESKTOP=$1
    [ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$work/sanitizer"
    [ -n "${UBSAN_OPTIONS:-}" ] && export UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$work/sanitizer"
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM GTK_IM_MODULE QT_IM_MODULE XMODIFIERS IBUS_ADDRESS XAUTHORITY
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    new_bus DBUS_SESSION_BUS_ADDRESS
    export DBUS_SESSION_BUS_ADDRESS
    export IBUS_COMPONENT_PATH=$work/component:/usr/share/ibus/component
    SINK=$work/sink.txt
}

desktop_cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null || true
    done
    # Xwayland's lock in the shared /tmp: ended with the process namespace,
    # it would leave it, holding a process id of that namespace that may
    # well be alive in the next one's, and the numbers would run out. Taken
    # once the desktop has ended (it may start Xwayland again as it ends).
    for i in "${pids[@]}"; do
        wait_until 10 process_gone "$i" || true
    done
    [ -n "${XWAYLAND_DISPLAY:-}" ] && rm -f "/tmp/.X${XWAYLAND_DISPLAY#:}-lock"
    for i in "${buses[@]}"; do
        kill "$i" 2>/dev/null || true
    done
}

# Ended, or a zombie of ours not reaped yet.
process_gone() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# new_bus VAR: a bus of its own (dbus-daemon's session kind), its address in VAR.
new_bus() {
    local address pid
    read -r address pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
    buses+=("$pid")
    printf -v "$1" '%s' "$address"
}

engine_up() { [ -S "$XDG_RUNTIME_DIR/zarnab/ibus-engine" ]; }

# Xwayland's display: the one socket in our own /tmp/.X11-unix, its number
# the first whose lock file in the shared /tmp is free, so not always 0.
xwayland_display() {
    local socket
    socket=$(ls /tmp/.X11-unix 2>/dev/null | grep -m1 '^X[0-9]*$') || return 1
    XWAYLAND_DISPLAY=":${socket#X}"
}

# The GTK 3 text view standing for another program, filling the screen (so
# that it is where Zarnab's window will not be); what it holds is in $SINK.
start_sink() {
    GDK_BACKEND=wayland /usr/bin/python3 "$work/gtksink.py" "$SINK" --maximize >"$work/sink.log" 2>&1 &
    pids+=($!)
}
sink_has_focus() { [ "$(tail -n 1 "$SINK.focus" 2>/dev/null)" = in ]; }
holds() { [ "$(cat "$SINK" 2>/dev/null; echo .)" = "$1." ]; }
expect_sink() {
    wait_until 60 holds "$1" \
        || fail "$2: the program holds '$(cat "$SINK" 2>/dev/null)' ($(od -An -tx1 "$SINK" 2>/dev/null | tr -d '\n')), expected '$1'"
}

# Zarnab typing into others, through Xwayland (DISPLAY set), where its
# window refuses the focus: no QT_QPA_PLATFORM, Zarnab chooses it itself.
# Sets WIN, and WX WY, where the window's client area is on the screen once
# it has been put in place (the same twice running).
start_zarnab() {
    FOCUS_LINES=$(wc -l <"$SINK.focus")
    "$work/zarnab" --type-into-others >"$work/zarnab.log" 2>&1 &
    pids+=($!)
    wait_until 120 zarnab_shown || fail "Zarnab's window did not appear"
    wait_until 60 zarnab_placed || fail "Zarnab's window has no place"
}
zarnab_shown() { WIN=$(xdotool search --onlyvisible --name '^Vozirod gratuit' 2>/dev/null | head -n 1) && [ -n "$WIN" ]; }
zarnab_origin() { xwininfo -id "$WIN" 2>/dev/null | awk '/Absolute upper-left/ {printf "%s ", $NF}'; }
zarnab_placed() {
    local first
    first=$(zarnab_origin) && sleep 0.3 && [ -n "$first" ] && [ "$(zarnab_origin)" = "$first" ] \
        && read -r WX WY <<<"$first"
}
# Zarnab's keys clicked, through the script's click_at X Y [BUTTON] (on the
# screen; 3 for the right button): beh, alef, fatha and beh, then a ZWNJ from
# the space bar's variants, heh and space; then "Paste there" sends the
# field, which shows what was sent, whole. The program receives each exactly
# and keeps the focus. Sets WORD, what the keys typed.
type_keys_and_paste() {
    ZARNAB_BIN=$work/zarnab KEYS_DIR=$work
    source "$work/keys.sh"
    click_writing $'\u0628'
    click_writing $'\u0627'
    click_writing $'\u064e'
    click_writing $'\u0628'
    expect_sink $'\u0628\u0627\u064e\u0628' "the keys clicked"
    # The space bar's variants, a right click away: the ZWNJ, second of five
    # in a row above it.
    local sl st sw sh pw=$((8 + 5 * 40))
    read -r sl st sw sh <<<"$(key_place ' ')"
    click_at $((WX + PANEL_X + sl + sw / 2)) $((WY + PANEL_Y + st + sh / 2)) 3
    sleep 0.5
    click_at $((WX + PANEL_X + sl + sw / 2 - 1 - pw / 2 + 4 + 3 * 40 + 20)) $((WY + PANEL_Y + st - 1 - 48 + 24))
    sleep 0.3
    click_writing $'\u0647'
    click_writing ' '
    WORD=$'\u0628\u0627\u064e\u0628\u200c\u0647 '
    expect_sink "$WORD" "a word with a ZWNJ"
    click_at $((WX + 182)) $((WY + 192))
    expect_sink "$WORD$WORD" "Paste there"
    [ "$(wc -l <"$SINK.focus")" -eq "$FOCUS_LINES" ] \
        || fail "the GTK program lost the focus to a click: $(tr '\n' ' ' <"$SINK.focus")"
}
# The keyboard region's place in the window.
PANEL_X=107 PANEL_Y=203
click_key() { # left top width height, in the keyboard
    click_at $((WX + PANEL_X + $1 + $3 / 2)) $((WY + PANEL_Y + $2 + $4 / 2))
    sleep 0.3
}

# Ends Zarnab (the last of pids), which must end cleanly: on SIGTERM, by the
# signal once the texts are saved.
stop_zarnab() {
    local status=0
    kill "${pids[-1]}"
    wait "${pids[-1]}" || status=$?
    unset 'pids[-1]'
    [ "$status" -eq 0 ] || [ "$status" -eq 143 ] || fail "Zarnab ended with status $status"
}

# The engine alone: "salam" and Space, typed by the script's type_word (and
# BackSpace by its type_backspace), become a Persian word after what the
# program held ($1). Until the dictionary is read the word comes letter by letter; it is
# then taken back and typed again.
expect_engine_word() {
    local before=$1 deadline=$((SECONDS + 240))
    ends() { [[ $(cat "$SINK") == *"$1" ]]; }
    while [ "$SECONDS" -lt "$deadline" ]; do
        type_word 'salam '
        wait_until 60 ends $'\u0644\u0627\u0645 ' || fail "the Latin word did not come as Persian: $(cat "$SINK")"
        ends $'\u0633\u0644\u0627\u0645 ' && break
        for _ in 1 2 3 4 5 6; do type_backspace; done
        wait_until 60 holds "$before" || fail "BackSpace did not take the word back"
    done
    expect_sink "$before"$'\u0633\u0644\u0627\u0645 ' "salam and Space"
}

# The engine's output goes where the desktop's daemon puts it: under the
# sanitizers every report goes to files, and any there fails.
no_sanitizer_reports() {
    local reports
    reports=$(cat "$work"/sanitizer.* 2>/dev/null || true)
    [ -z "$reports" ] || fail "a sanitizer's report: $(head -c 3000 <<<"$reports")"
}
