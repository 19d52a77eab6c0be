#!/bin/bash
# Every relative link of the README and the pages in docs/ leads somewhere: the
# file exists and, where the link names a heading, that file has the heading.
# doc_links.sh SOURCE_ROOT
set -u
root=$1
fails=0
checked=0

# Lines outside code blocks.
prose() { awk '/^```/ { code = !code; next } !code' "$1"; }

# A page's headings as GitHub makes their anchors: lower case, punctuation
# dropped, spaces as hyphens; one a line, each page read once.
declare -A anchors
load_anchors() { # file
    [ -n "${anchors[$1]+set}" ] ||
        anchors[$1]=$(prose "$1" | grep -E '^#{1,6} ' |
            sed -E 's/^#+ +//; s/.*/\L&/; s/[^[:alnum:] _-]//g; s/ /-/g')
}

cd "$root" || exit 1
for page in README.md docs/*.md; do
    dir=$(dirname "$page")
    # The targets of [text](target) and ![text](target), outside code blocks.
    targets=$(prose "$page" | grep -oE '\]\([^) ]+\)' | sed -E 's/^\]\((.*)\)$/\1/')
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
        elif [ -n "$anchor" ]; then
            load_anchors "$file"
            if ! grep -qxF -- "$anchor" <<<"${anchors[$file]}"; then
                echo "FAIL $page: $target: no heading #$anchor in $file"
                fails=$((fails + 1))
            fi
        fi
    done
done
echo "$checked links checked, $fails broken"
# No link found at all would mean the pattern above no longer matches.
[ "$checked" -gt 0 ] && [ "$fails" -eq 0 ]
