# --lang: a language we lack stops the program before any window, with one
# line saying what to choose; a language we have starts it with the window's
# caption as designed, and it closes as usual.
source "$(dirname "$0")/lib.sh"

for bad in "--lang de" "--lang" "--lang="; do
    status=0
    # shellcheck disable=SC2086 # the option and its value as two words
    err=$("$ZARNAB_BIN" $bad 2>&1 >/dev/null) || status=$?
    [ "$status" = 2 ] || fail "'$bad' ended with status $status, not 2"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "'$bad' said more than one line: $err"
    case "$err" in
        *--lang*fa*) ;;
        *) fail "'$bad' said '$err'" ;;
    esac
done

for language in fa ar fr; do
    start_app --lang "$language"
    "$ZARNAB_XTOOL" close "$WIN"
    wait_app_exit
done
echo "PASS"
