#!/bin/bash
# The text tools and the program's options on the command line, with no
# display at all.
# text_tools.sh PROGRAM MANUAL_PAGE
set -u
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
bin=$1
manual=$2
fails=0
check() { # name expected actual
    if [ "$2" == "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected [$2] got [$3]"; fails=$((fails + 1)); fi
}

# The first call builds the lexicon and keeps it in the cache folder; later
# calls read it from there and answer the same.
export XDG_CACHE_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT
first=$("$bin" --candidates fa salam ketab)
check "lexicon kept" 1 "$(ls "$XDG_CACHE_HOME"/Zarnab/Zarnab/lexicon-fa-*.bin 2>/dev/null | wc -l)"

# Several words: one line each, candidates parted by tabs, best first.
out=$("$bin" --candidates fa salam ketab); st=$?
check "kept lexicon answers the same" "$first" "$out"
check "fa candidates exit" 0 "$st"
check "one line a word" 2 "$(wc -l <<<"$out")"
check "fa best first" "سلام" "$(head -n1 <<<"$out" | cut -f1)"
check "second word" "کتاب" "$(sed -n 2p <<<"$out" | cut -f1)"
check "at most nine" 1 "$([ "$(head -n1 <<<"$out" | tr '\t' '\n' | wc -l)" -le 9 ] && echo 1)"
check "ar best first" "مرحبا" "$("$bin" --candidates ar marhaba | cut -f1)"

# Completions: the words people use before the forms the list derives.
out=$("$bin" --complete fa دانش کتا); st=$?
check "complete exit" 0 "$st"
check "complete one line a prefix" 2 "$(wc -l <<<"$out")"
check "دانشگاه in the first three" 1 "$(head -n1 <<<"$out" | cut -d' ' -f1-3 | grep -qw دانشگاه && echo 1)"
check "no derived possessive first" 0 "$(head -n1 <<<"$out" | cut -d' ' -f1-3 | grep -cw 'دانشت\|دانشش\|دانشم')"

# Queries on standard input, one a line, each the text before the caret: a
# line a query, the strip's words parted by spaces; one ending in a space
# asks for the next word, one with nothing to offer gets an empty line.
out=$(printf 'دانش\nبرای \nززززززز\nمن به دانش\n' | "$bin" --complete fa); st=$?
check "queries exit" 0 "$st"
check "a line a query" 4 "$(wc -l <<<"$out")"
check "queries: دانشگاه in the first three" 1 "$(head -n1 <<<"$out" | cut -d' ' -f1-3 | grep -qw دانشگاه && echo 1)"
next=$(sed -n 2p <<<"$out")
check "next words offered" 1 "$([ -n "$next" ] && echo 1)"
check "next words are whole words, not completions of the last" 0 "$(tr ' ' '\n' <<<"$next" | grep -c '^برای.')"
check "nothing to offer" "" "$(sed -n 3p <<<"$out")"
check "the words before count, the word under way completed" 1 "$(sed -n 4p <<<"$out" | tr ' ' '\n' | grep -c . | awk '{print ($1 > 0)}')"
check "only completions of the word under way" 0 "$(sed -n 4p <<<"$out" | tr ' ' '\n' | grep -vc '^دانش')"
check "fix layout to Persian" "سلام" "$(printf 'sghl' | "$bin" --fix-layout)"
check "fix layout to Latin" "git status" "$(printf 'لهف سفشفعس' | "$bin" --fix-layout)"
check "fix Persian" "کتابی علی، کتاب‌ها" "$(printf 'كتابي علي ، کتاب ها' | "$bin" --fix-persian)"

# Bad input: one line on standard error, exit 2, nothing passed through.
expect_2() { # name command...
    local name=$1; shift
    local err out st
    err=$(mktemp)
    out=$("$@" 2>"$err"); st=$?
    check "$name exit" 2 "$st"
    check "$name says one line" 1 "$(wc -l <"$err")"
    check "$name prints nothing" "" "$out"
    rm -f "$err"
}
# --help and --version answer on standard output and end well.
help=$("$bin" --help); st=$?
check "help exit" 0 "$st"
options=$(grep -E '^ +(-[a-zA-Z], )?--' <<<"$help" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
for want in --help --version --lang --type-into-others --scan --dwell --candidates --complete --fix-layout --fix-persian; do
    check "help lists $want" 1 "$(grep -cx -- "$want" <<<"$options")"
done
# The manual page tells of the same options as --help, no more, no fewer.
in_manual=$(sed 's/\\-/-/g' "$manual" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
check "manual page options are those of --help" "$options" "$in_manual"
out=$("$bin" --version); st=$?
check "version exit" 0 "$st"
check "version says one line" 1 "$(wc -l <<<"$out")"
check "version gives a number" 1 "$(grep -cE '^zarnab [0-9]+\.[0-9]+' <<<"$out")"

expect_2 "unknown option" "$bin" --no-such-option
expect_2 "unknown option with a tool" "$bin" --candidates fa --no-such-option salam
expect_2 "stray argument" "$bin" salam
expect_2 "scanning with three switches" "$bin" --scan=three
# A resting time out of range, not a number or left empty.
expect_2 "dwell too short" "$bin" --dwell=100
expect_2 "dwell too long" "$bin" --dwell=3001
expect_2 "dwell not a number" "$bin" --dwell=1s
expect_2 "dwell empty" "$bin" --dwell=
expect_2 "two tools at once" "$bin" --candidates fa --complete fa salam
expect_2 "candidates without a language" "$bin" --candidates
expect_2 "fix-persian takes no words" "$bin" --fix-persian salam
expect_2 "bad language" "$bin" --candidates xx salam
expect_2 "word not UTF-8" "$bin" --candidates fa salam $'sa\xff'
bad_queries() { printf 'دا\xffنش\n' | "$bin" --complete fa; }
expect_2 "complete queries not UTF-8" bad_queries
expect_2 "complete bad language" "$bin" --complete de دانش
bad_input() { printf 'sa\xfflam' | "$bin" "$1"; }
expect_2 "fix-layout input not UTF-8" bad_input --fix-layout
expect_2 "fix-persian input not UTF-8" bad_input --fix-persian
empty=$(mktemp -d)
expect_2 "missing dictionary" env ZARNAB_DICTIONARY_PATH="$empty" "$bin" --candidates fa salam
no_dict_fix() { printf 'sghl' | ZARNAB_DICTIONARY_PATH="$empty" "$bin" --fix-layout; }
expect_2 "fix-layout without dictionaries" no_dict_fix
rmdir "$empty"

# The key table: one line a key, each name once, what it writes and its
# place; at twice the size, every place twice as far, give or take rounding.
table=$("$bin" --key-table); st=$?
check "key table exit" 0 "$st"
check "key table: six fields a line" 1 "$(awk -F'\t' 'NF != 6 {bad=1} END {print bad ? 0 : 1}' <<<"$table")"
check "key table: each name once" "$(wc -l <<<"$table")" "$(cut -f1 <<<"$table" | sort -u | wc -l)"
check "key table: the key writing beh" SpeedButton42 "$(awk -F'\t' '$2 == "ب" {print $1}' <<<"$table")"
check "key table: the space bar" SpeedButton80 "$(awk -F'\t' '$2 == " " {print $1}' <<<"$table")"
check "key table: delete back" SpeedButton29 "$(awk -F'\t' '$2 == "<delete-back>" {print $1}' <<<"$table")"
twice=$(QT_SCALE_FACTOR=2 "$bin" --key-table)
check "key table at twice the size" 1 "$(paste <(cut -f3-6 <<<"$table") <(cut -f3-6 <<<"$twice") | awk '
    { for (i = 1; i <= 4; i++) { d = $(i + 4) - 2 * $i; if (d < -1 || d > 1) bad = 1 } } END { print bad ? 0 : 1 }')"

# Input that cannot be read is said so, not taken for an empty text.
closed_in() { "$bin" "$1" <&-; }
folder_in() { "$bin" "$1" </; }
for tool in --fix-layout --fix-persian; do
    expect_2 "$tool stdin closed" closed_in $tool
    expect_2 "$tool stdin a folder" folder_in $tool
done
complete_closed() { "$bin" --complete fa <&-; }
complete_folder() { "$bin" --complete fa </; }
expect_2 "complete stdin closed" complete_closed
expect_2 "complete stdin a folder" complete_folder

# An answer that cannot be written (a full disk, a closed output) ends with
# a failure and one line saying so, --help too.
expect_unwritten() { # name how command...
    local name=$1 how=$2; shift 2
    local err st
    err=$(mktemp)
    if [ "$how" = full ]; then "$@" >/dev/full 2>"$err"; else "$@" >&- 2>"$err"; fi
    st=$?
    check "$name to $how output fails" 1 "$([ "$st" -ne 0 ] && echo 1)"
    check "$name to $how output says one line" 1 "$(wc -l <"$err")"
    check "$name to $how output says why" 1 "$(grep -c 'standard output' "$err")"
    rm -f "$err"
}
fix_persian() { printf 'كتاب' | "$bin" --fix-persian; }
fix_layout() { printf 'sghl' | "$bin" --fix-layout; }
for how in full closed; do
    expect_unwritten "--help" $how "$bin" --help
    expect_unwritten "--version" $how "$bin" --version
    expect_unwritten "--candidates" $how "$bin" --candidates fa salam
    expect_unwritten "--fix-persian" $how fix_persian
    expect_unwritten "--fix-layout" $how fix_layout
done

echo "$fails failed"
[ "$fails" -eq 0 ]
