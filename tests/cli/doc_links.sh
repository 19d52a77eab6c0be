#!/bin/bash
# Every relative link of the README and the pages in docs/ leads somewhere: the
# file exists and, where the link names a heading, that file has the heading.
# doc_links.sh SOURCE_ROOT
set -u
root=$1
fails=0
checked=0

# A heading's anchor as GitHub makes it: lower case, punctuation dropped,
# spaces as hyphens.
anchors() { # file
    grep -E '^#{1,6} ' "$1" | sed -E 's/^#+ +//' | while IFS= read -r heading; do
        heading=${heading,,}
        heading=$(sed -E 's/[^[:alnum:] _-]//g; s/ /-/g' <<<"$heading")
        echo "$heading"
    done
}

cd "$root" || exit 1
for page in README.md docs/*.md; do
    dir=$(dirname "$page")
    # The targets of [text](target) and ![text](target), outside code blocks.
    targets=$(awk '/^```/ { code = !code; next } !code' "$page" |
        grep -oE '\]\([^) ]+\)' | sed -E 's/^\]\((.*)\)$/\1/')
    for target in $targets; do
        case $target in http://* | https://* | mailto:*) continue ;; esac
        checked=$((checked + 1))
        file=${target%%#*}
        anchor=
        [[ $target == *#* ]] && anchor=${target#*#}
        if [ -z "$file" ]; then file=$page; else file=$dir/$file; fi
        if [ ! -e "$file" ]; then
            echo "FAIL $page: $target: no file $file"
            fails=$((fails + 1))
        elif [ -n "$anchor" ] && ! anchors "$file" | grep -qxF -- "$anchor"; then
            echo "FAIL $page: $target: no heading #$anchor in $file"
            fails=$((fails + 1))
        fi
    done
done
echo "$checked links checked, $fails broken"
# A page with no links at all would mean the pattern above no longer matches.
[ "$checked" -gt 0 ] && [ "$fails" -eq 0 ]
