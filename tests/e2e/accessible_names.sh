# Reads the window through AT-SPI as a screen reader would: keys are announced
# by their character names ("ARABIC LETTER BEH", not "button"), web buttons by
# what they open, and keys and buttons pressed through their accessible action
# work as clicks do. On the row under the field, each completion and each
# Latin spelling is a button named by its word.
# Runs on a private session bus with its own accessibility bus.
if [ -z "${ZARNAB_A11Y_SESSION:-}" ]; then
    ZARNAB_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

source "$(dirname "$0")/atspi.sh"
start_app

# The system python: it has pyatspi, whatever python comes first on PATH.
/usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$@" || fail "AT-SPI check"

# The translation entry, pressed through AT-SPI, sent the composed beh + fatha.
wait_opened 1
got=$(opened_args 1)
case "$got" in
    *"/#auto/en/%D8%A8%D9%8E") ;;
    *) fail "the English entry opened '$got'" ;;
esac

# The words the row should offer first come from the same engines on the
# command line, with no history (the program has none yet either).
completions=$("$ZARNAB_BIN" --complete fa کتا)
candidates=$("$ZARNAB_BIN" --candidates fa salam)
WIN=$WIN /usr/bin/python3 "$(dirname "$0")/atspi_check.py" strip "$completions" "$candidates" \
    || fail "AT-SPI check of the row under the field"
echo "PASS"
