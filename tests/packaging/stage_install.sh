#!/usr/bin/env bash
# Installs the build into a private staging folder, as a package build would:
# stage_install.sh BUILD_DIR STAGE_DIR
set -euo pipefail
build=$1 stage=$2
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
