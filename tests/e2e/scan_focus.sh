# The scanning highlight is the accessible focus: a screen reader listening
# on AT-SPI is told of each key the highlight reaches, by the key's name.
# Runs on a private session bus with its own accessibility bus.
if [ -z "${ZARNAB_A11Y_SESSION:-}" ]; then
    ZARNAB_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scan_lib.sh"

source "$(dirname "$0")/atspi.sh"
start_scanning 1 --scan=two
# The system python: it has pyatspi, whatever python comes first on PATH.
/usr/bin/python3 "$(dirname "$0")/scan_focus_check.py" "$WIN" "$TRACE" "$(key_name $'\u0628')" || fail "AT-SPI focus check"
echo "PASS"
