#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what apt will see: name,
# version, dependencies computed from the binary plus the run-time ones, and
# the same files as a staged install.
# debian_package.sh BUILD_DIR OUT_DIR STAGE_DIR VERSION
set -euo pipefail
build=$1 out=$2 stage=$3 version=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb="$out/zarnab_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zarnab ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "architecture is '$(field Architecture)'"

depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# Libraries found by dpkg-shlibdeps (the IBus engine's too), then what the
# program loads at run time.
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libhunspell-1.7-0 libxtst6 libwayland-client0 libibus-1.0-5 fonts-noto-core fonts-noto-ui-core; do
    grep -Fqx "$p" <<<"$names" || fail "Depends lacks $p: $depends"
done
grep -Eq '(^|, )libqt6core6 \(>= ' <<<"$depends" || fail "Depends has no versioned Qt: were they computed from the binary? $depends"
[ "$(field Recommends)" = "ibus, qt6-wayland, hunspell-ar, myspell-fa, qt6-translations-l10n" ] || fail "Recommends is '$(field Recommends)'"
[ "$(field Suggests)" = "ibus-wayland" ] || fail "Suggests is '$(field Suggests)'"

# The package holds exactly what a staged install holds, stripped.
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | LC_ALL=C sort)
staged=$(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$packaged" != "$staged" ]; then
    diff <(echo "$staged") <(echo "$packaged") >&2 || true
    fail "the package's files differ from the staged install (< staged, > packaged)"
fi
dpkg-deb -x "$deb" "$out/root"
if readelf -S "$out/root/usr/bin/zarnab" | grep -q '\.debug_info'; then
    fail "the packaged program is not stripped"
fi
# Debian's own checker has nothing to say about it.
command -v lintian >/dev/null || fail "lintian is not installed"
lintian "$deb" 2>&1 | grep -v 'running with root privileges' >"$out/lintian.log" || true
[ ! -s "$out/lintian.log" ] || { cat "$out/lintian.log" >&2; fail "lintian has something to say"; }
echo "ok: $deb"
echo "Depends: $depends"
