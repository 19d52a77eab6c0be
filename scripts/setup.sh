# Sourced by scripts/run and scripts/test: installs what is missing, then
# configures and builds. Safe to run again; quick when nothing changed.
set -euo pipefail

ZARNAB_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12 / Ubuntu packages that building and running the program need.
ZARNAB_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 libgl-dev libx11-dev libxtst-dev libxcb1-dev
    libxkbcommon-dev libwayland-dev xkb-data libicu-dev
    libhunspell-dev hunspell-ar myspell-fa
    qt6-l10n-tools qt6-translations-l10n
    libespeak-ng-dev espeak-ng-data libasound2-dev
    libibus-1.0-dev
    fonts-noto-core fonts-noto-ui-core fonts-dejavu-core
)
# What the tests, benchmarks and fuzz targets need on top (scripts/test,
# scripts/bench and scripts/fuzz add these).
ZARNAB_TEST_PACKAGES=(
    xvfb xauth xdotool xclip x11-utils
    desktop-file-utils appstream dpkg-dev lintian weston qt6-wayland sway foot
    at-spi2-core python3-pyatspi dbus-daemon
    libbenchmark-dev libxdamage-dev
    clang libclang-rt-dev
    openbox x11-xkb-utils xterm
    ibus ibus-gtk3 gir1.2-gtk-3.0 python3-gi gnome-shell xwayland python3-dbusmock
    kwin-wayland ibus-wayland plasma-wayland-protocols
)

zarnab_install_missing() {
    local missing=() p sudo=""
    for p in "${ZARNAB_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    export DEBIAN_FRONTEND=noninteractive
    echo "Installing: ${missing[*]}"
    if ! ls /var/lib/apt/lists/*_Packages >/dev/null 2>&1; then
        $sudo apt-get update -q
    fi
    if ! $sudo apt-get install -y -q "${missing[@]}"; then
        $sudo apt-get update -q
        $sudo apt-get install -y -q "${missing[@]}"
    fi
}

# zarnab_build [PRESET] [TARGET...]: configure when the build folder is new
# or the presets changed since it was configured, then build incrementally.
zarnab_build() {
    local preset=${1:-default}
    shift || true
    cd "$ZARNAB_ROOT"
    local stamp="build/$preset/.presets-configured" sum
    sum=$(sha256sum CMakePresets.json | cut -d' ' -f1)
    if [ ! -f "build/$preset/CMakeCache.txt" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$sum" ]; then
        # --fresh: a changed compiler or option must not meet an old cache.
        cmake --preset "$preset" --fresh
        echo "$sum" >"$stamp"
    fi
    if [ $# -gt 0 ]; then
        cmake --build --preset "$preset" --target "$@"
    else
        cmake --build --preset "$preset"
    fi
}

# zarnab_start_xvfb [XVFB_ARGS...]: an X server for the end-to-end tests;
# sets DISPLAY.
zarnab_start_xvfb() {
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "$@" 3>"$fdfile" 2>/dev/null &
    ZARNAB_XVFB_PID=$!
    for _ in $(seq 1 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    [ -s "$fdfile" ] || { echo "Xvfb did not start" >&2; rm -f "$fdfile"; return 1; }
    export DISPLAY=":$(head -n 1 "$fdfile" | tr -d '[:space:]')"
    rm -f "$fdfile"
}

zarnab_stop_xvfb() {
    if [ -n "${ZARNAB_XVFB_PID:-}" ]; then
        kill "$ZARNAB_XVFB_PID" 2>/dev/null || true
        wait "$ZARNAB_XVFB_PID" 2>/dev/null || true
    fi
}

zarnab_fuzz_env() {
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:quarantine_size_mb=64:malloc_context_size=10"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$ZARNAB_ROOT/tests/sanitizers/lsan.supp"
}

# zarnab_fuzz_replay TARGET: runs fuzz/fuzz_TARGET once on every input of its
# corpus and of its regression folder; the same result every time.
zarnab_fuzz_replay() {
    local target=$1 dir="$ZARNAB_ROOT/build/fuzz" inputs=()
    mapfile -t inputs < <(find "$ZARNAB_ROOT/fuzz/corpus/$target" "$ZARNAB_ROOT/fuzz/regressions/$target" \
                              -type f 2>/dev/null | sort)
    echo "Replaying ${#inputs[@]} inputs of fuzz_$target"
    ( cd "$dir" && zarnab_fuzz_env && \
      "$dir/fuzz/fuzz_$target" -detect_leaks=0 -rss_limit_mb=3072 -timeout=60 "${inputs[@]}" \
          >"$dir/replay-$target.log" 2>&1 ) || {
        tail -n 40 "$dir/replay-$target.log"
        echo "fuzz_$target: replay FAILED (log: $dir/replay-$target.log)"
        return 1
    }
    echo "fuzz_$target: all ${#inputs[@]} inputs passed"
}

# zarnab_fuzz TARGET SECONDS [libFuzzer options...]: explores for new inputs
# from the corpus and regressions for SECONDS. New finds go to
# build/fuzz/found-TARGET, not into the repository; a failing input is
# written to build/fuzz/crash-*.
# Leak checks are off here: Qt fills its font and layout caches during the
# first inputs, and libFuzzer would scan the whole heap after each of them;
# leaks are the sanitizer suite's and the soak's job.
zarnab_fuzz() {
    local target=$1 seconds=$2
    shift 2
    local dir="$ZARNAB_ROOT/build/fuzz"
    mkdir -p "$dir/found-$target"
    echo "Fuzzing $target for ${seconds}s"
    ( cd "$dir" && zarnab_fuzz_env && \
      "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 -detect_leaks=0 \
          -print_final_stats=1 -artifact_prefix="$dir/" "$@" \
          "$dir/found-$target" "$ZARNAB_ROOT/fuzz/corpus/$target" "$ZARNAB_ROOT/fuzz/regressions/$target" )
}
