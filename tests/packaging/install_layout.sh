#!/usr/bin/env bash
# Checks that a staged install puts every file where a desktop looks for it,
# and nothing else: install_layout.sh STAGE_DIR APP_ID VERSION ICON_SVG
set -euo pipefail
stage=$1 id=$2 version=$3 svg=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

sizes=(16 22 24 32 48 64 128 256)
expected=(
    usr/bin/zarnab
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/doc/zarnab/copyright
    usr/share/doc/zarnab/changelog.gz
    usr/share/man/man1/zarnab.1.gz
    usr/libexec/zarnab/zarnab-ibus-engine
    usr/share/ibus/component/zarnab.xml
)
for s in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${s}x${s}/apps/$id.png")
done

actual=$(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$want" ]; then
    diff <(echo "$want") <(echo "$actual") >&2 || true
    fail "installed files differ from the expected layout (< expected, > installed)"
fi

bin="$stage/usr/bin/zarnab"
[ -x "$bin" ] || fail "zarnab is not executable"
# The build tree's library path must not leak into the installed program.
if readelf -d "$bin" | grep -Eq 'R(UN)?PATH'; then
    fail "the installed program carries an RPATH: $(readelf -d "$bin" | grep -E 'R(UN)?PATH')"
fi

# ibus-daemon starts the engine from where the component file says.
component="$stage/usr/share/ibus/component/zarnab.xml"
grep -q '<exec>/usr/libexec/zarnab/zarnab-ibus-engine --ibus</exec>' "$component" \
    || fail "the IBus component does not start /usr/libexec/zarnab/zarnab-ibus-engine: $(grep '<exec>' "$component")"
[ -x "$stage/usr/libexec/zarnab/zarnab-ibus-engine" ] || fail "the IBus engine is not executable"

cmp -s "$svg" "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is not the program's SVG"

# Each PNG must really be that size, with an alpha channel (PNG header fields).
for s in "${sizes[@]}"; do
    png="$stage/usr/share/icons/hicolor/${s}x${s}/apps/$id.png"
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    type=$(od -An -tu1 -j25 -N1 "$png" | tr -d ' ')
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "$png is ${w}x${h}, not ${s}x${s}"
    [ "$type" = 6 ] || fail "$png has no alpha channel (colour type $type)"
done

# The desktop entry, the icon and the metadata name each other by the same id.
desktop="$stage/usr/share/applications/$id.desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = zarnab ] || fail "Exec is '$(entry Exec)', not the installed program"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not $id"

meta="$stage/usr/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$meta" || fail "the metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "the metainfo does not launch $id.desktop"
grep -q "<binary>zarnab</binary>" "$meta" || fail "the metainfo does not provide the zarnab binary"
grep -q "<release version=\"$version\"" "$meta" || fail "the metainfo has no release $version"
grep -q "<screenshot type=\"default\">" "$meta" || fail "the metainfo has no screenshot"
echo "ok: ${#expected[@]} files in place"
