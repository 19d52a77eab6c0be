#!/bin/bash
# on_full_tmpfs.sh PROGRAM [ARGUMENTS...]: runs PROGRAM with a small tmpfs of
# its own in ZARNAB_FULL_TMPFS, mounted in a mount namespace of its own so
# that nothing outside sees it and it goes with the program. Needs root:
# exits 77 (skipped) when not root or when the mount is refused.
set -u
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: mounting a tmpfs needs root"
    exit 77
fi
if ! command -v unshare >/dev/null || ! unshare -m --propagation private true 2>/dev/null; then
    echo "SKIP: no mount namespace of our own (unshare -m refused)"
    exit 77
fi
dir=$(mktemp -d)
trap 'rmdir "$dir"' EXIT
unshare -m --propagation private bash -c '
    dir=$1; shift
    mount -t tmpfs -o size=2m,mode=700 zarnab-full "$dir" || { echo "SKIP: the tmpfs could not be mounted"; exit 77; }
    ZARNAB_FULL_TMPFS=$dir "$@"' on_full_tmpfs "$dir" "$@"
