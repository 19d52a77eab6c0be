# Closing the main window hands the maker's Persian keyboard page to the
# browser, as one argument, and the program ends; a browser that fails
# changes nothing of that.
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

# A browser that cannot open anything: the window closes all the same.
cat > "$E2E_DIR/bin/xdg-open" <<SH
#!/bin/sh
echo "\$1" >> "$E2E_DIR/failed"
exit 1
SH
start_app
"$ZARNAB_XTOOL" close "$WIN"
wait_app_exit
wait_until 60 test -s "$E2E_DIR/failed" || true
[ "$(cat "$E2E_DIR/failed" 2>/dev/null)" = "$expected" ] || fail "the failing browser was not asked for the page"
[ "$(opened_count)" = 1 ] || fail "expected no further recorded call"
echo "PASS"
