# The keys as the program itself lays them out, for the end-to-end scripts:
# they find a key by what it writes, never by coordinates of their own.
# Needs ZARNAB_BIN, KEYS_DIR (a folder of the test's own), fail, and for
# click_writing a click_key LEFT TOP WIDTH HEIGHT.

# The program's own key table at the size it starts at (zarnab --key-table,
# with QT_SCALE_FACTOR as it is now): one line a key, parted by tabs, its
# name, what it writes and its place in the keyboard region.
key_table() {
    local file="$KEYS_DIR/keys-${QT_SCALE_FACTOR:-1}"
    [ -s "$file" ] || "$ZARNAB_BIN" --key-table >"$file" 2>/dev/null || fail "zarnab --key-table failed"
    cat "$file"
}

# key_of TEXT: the name and place ("name left top width height") of the
# first key that writes TEXT (or does <delete-back>, <new-line>, <clear>,
# <select-all>).
key_of() {
    local key
    key=$(key_table | WRITES="$1" awk -F'\t' '$2 == ENVIRON["WRITES"] {print $1, $3, $4, $5, $6; exit}')
    [ -n "$key" ] || fail "no key writes '$1'"
    echo "$key"
}
key_place() {
    local key
    key=$(key_of "$1")
    echo "${key#* }"
}
key_name() {
    local key
    key=$(key_of "$1")
    echo "${key%% *}"
}

# click_writing TEXT: clicks the middle of the key that writes TEXT.
click_writing() {
    local place
    place=$(key_place "$1") || exit 1
    # shellcheck disable=SC2086 # four numbers
    click_key $place
}
