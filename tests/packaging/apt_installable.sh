#!/usr/bin/env bash
# Asks apt whether the package built by debian_package.sh installs on this
# system: every dependency must resolve from the configured archive.
# apt_installable.sh OUT_DIR VERSION; exits 77 (skipped) without package lists.
set -euo pipefail
out=$1 version=$2
deb="$out/zarnab_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; exit 1; }
if ! apt-cache show fonts-noto-core >/dev/null 2>&1; then
    echo "skipped: apt has no package lists (apt-get update)"
    exit 77
fi
result=$(apt-get install --simulate -q "$deb")
echo "$result" | grep "^Inst "
grep -q "^Inst zarnab " <<<"$result" || { echo "FAIL: apt would not install zarnab" >&2; exit 1; }
