# Whatever the text holds, the browser gets each address as one argument that
# reads as exactly that address; an address too long to pass opens nothing.
source "$(dirname "$0")/lib.sh"
: "${ZARNAB_OPEN_ADDRESS:?}"

mapfile -t expected < <("$ZARNAB_OPEN_ADDRESS" open)
[ "${#expected[@]}" -gt 1 ] || fail "the helper printed no addresses"
wait_opened "${#expected[@]}"
# The helper has ended, so every call it made has started: once they have
# ended too, all are recorded.
wait_until 60 browsers_done || fail "the browser calls did not end"
[ "$(opened_count)" = "${#expected[@]}" ] || fail "expected ${#expected[@]} calls, got $(opened_count)"
# The browser starts run side by side, so the calls may come in any order:
# each must match one address, and no address twice.
declare -A matched=()
for k in $(seq 1 "${#expected[@]}"); do
    [ "$(opened_argc "$k")" = 1 ] || fail "call $k had $(opened_argc "$k") arguments"
    got=$(opened_args "$k")
    index=$("$ZARNAB_OPEN_ADDRESS" which "$got" "${expected[@]}") \
        || fail "call $k: got '${got:0:200}', which is none of the addresses"
    [ -z "${matched[$index]:-}" ] || fail "call $k: address $index opened twice"
    matched[$index]=1
done
[ ! -e /tmp/zarnab-pwned ] || fail "a text ran a command"
echo "PASS"
