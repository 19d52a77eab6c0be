#!/usr/bin/env bash
# Runs the freedesktop validators on the installed files; any finding fails,
# hints and infos included.
# validate.sh desktop|appstream FILE
set -euo pipefail
kind=$1 file=$2
[ -f "$file" ] || { echo "FAIL: $file is not installed" >&2; exit 1; }
case $kind in
    desktop)
        out=$(desktop-file-validate "$file" 2>&1) || { echo "$out"; exit 1; }
        [ -z "$out" ] || { echo "$out"; exit 1; }
        ;;
    appstream)
        appstreamcli validate --no-net --strict "$file"
        ;;
    *)
        echo "unknown kind $kind" >&2
        exit 2
        ;;
esac
