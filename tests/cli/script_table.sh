#!/usr/bin/env bash
# The script-character table scripts/word_use.py reads is the one the program
# prints from its own functions, and word_use.py reads it whole.
# Usage: script_table.sh ZARNAB_SCRIPT_TABLE SOURCE_ROOT
set -euo pipefail
table=$2/src/unicode/script-chars.txt
if ! diff -u "$table" <("$1"); then
    echo "FAIL: $table is not what ScriptChars.h says; print it anew: $1 >$table" >&2
    exit 1
fi
python3 - "$2" <<'PY'
import sys
sys.path.insert(0, sys.argv[1] + '/scripts')
import word_use
listed = set()
for line in open(sys.argv[1] + '/src/unicode/script-chars.txt'):
    kind, *points = line.split()
    if kind in ('mark', 'tatweel'):
        listed.update(range(int(points[0], 16), int(points[1], 16) + 1))
wrong = [hex(c) for c in range(0x10000) if not 0xD800 <= c <= 0xDFFF
         and bool(word_use.MARKS.fullmatch(chr(c))) != (c in listed)]
if wrong or not listed:
    sys.exit(f'FAIL: word_use.MARKS differs from the table at {wrong[:10]}')
print(f'ok: {len(listed)} marks and tatweel, the same in word_use.py')
PY
