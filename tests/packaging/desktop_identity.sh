#!/usr/bin/env bash
# Starts the installed program the way the menu entry does and checks that the
# desktop can name it, group it with its entry and show its icon.
# desktop_identity.sh STAGE_DIR APP_ID
set -euo pipefail
stage=$1 id=$2
desktop="$stage/usr/share/applications/$id.desktop"
[ -f "$desktop" ] || { echo "FAIL: $desktop is not installed" >&2; exit 1; }
entry() { sed -n "s/^$1=//p" "$desktop"; }

ZARNAB_BIN=$(PATH="$stage/usr/bin" command -v "$(entry Exec)") || {
    echo "FAIL: Exec=$(entry Exec) is not an installed program" >&2
    exit 1
}
export ZARNAB_BIN
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

start_app

# Docks match a window to its entry by the WM_CLASS class.
class=$(xprop -id "$WIN" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$(entry StartupWMClass)" ] || fail "WM_CLASS class is '$class', the entry says '$(entry StartupWMClass)'"

# The caption stays exactly as written: no application name appended.
name=$(xprop -id "$WIN" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$name" = "Vozirod gratuit offert par www.${ZARNAB_MAKER_HOST}" ] || fail "caption is '$name'"

# The window icon, drawn from the SVG at build time, at the sizes taskbars use.
icons=$(xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u || true)
for s in 16 32 64; do
    grep -qx "Icon ($s x $s)" <<<"$icons" || fail "no ${s}x${s} window icon; has: $icons"
done
echo "ok: class $class, icon sizes: $(echo $icons)"
