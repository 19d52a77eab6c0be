# Conditions the draft, notice and completion scripts wait for (with lib.sh's
# wait_until).

# Selects and copies the whole text once the copy is there, compares it
# with $1.
clipboard_is() {
    [ "$(read_text_via_clipboard)" = "$1" ]
}

# Whether the notice bar (its amber band) is across the top of the field:
# a good part of a strip along the field's top is its colour.
notice_shown() {
    local n
    n=$("$ZARNAB_XTOOL" count "$WIN" 3 3 840 12 ffecb3 2>/dev/null) || return 1
    [ "$n" -gt 2000 ]
}

notice_gone() {
    ! notice_shown
}
