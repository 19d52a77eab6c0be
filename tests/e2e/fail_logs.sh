# Sourced: fail MESSAGE says why, shows the end of each log in $work, and
# ends the test.
fail() {
    echo "FAIL: $*" >&2
    for f in "${work:-}"/*.log; do
        [ -f "$f" ] && { echo "--- $f" >&2; tail -n 30 "$f" >&2; }
    done
    exit 1
}
