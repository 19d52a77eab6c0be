# Closing the main window hands the maker's Persian keyboard page to the
# browser, as one argument, and the program ends.
source "$(dirname "$0")/lib.sh"

start_app
"$ZARNAB_XTOOL" close "$WIN"
wait_app_exit
wait_opened 1

[ "$(opened_count)" = 1 ] || fail "expected one call, got $(opened_count)"
[ "$(opened_argc 1)" = 1 ] || fail "expected one argument, got $(opened_argc 1)"
expected="http://${ZARNAB_MAKER_HOST}/farsi-persian/index.php?clavier=persan"
got=$(opened_args 1)
[ "$got" = "$expected" ] || fail "opened '$got', expected '$expected'"
echo "PASS"
