#!/usr/bin/env bash
# The tests' header of object names and README's table from the window's names to the code
# name the same controls: a row added to the table without its constant, or a constant left
# behind by a row taken out, fails here.
set -euo pipefail
readme=$1
header=$2

# A family written as its first and last name, `name1`..`name5` or `name3` .. `name9`.
range='^`([A-Za-z_]*[A-Za-z_])([0-9]+)` *\.\. *`([A-Za-z_]*)([0-9]+)`$'

# The table's first column, one object name a line, with its families spelt out.
table_names() {
    awk '/^\| Object name/ {inside = 1; next} inside && /^\|/ {print} inside && !/^\|/ {exit}' \
        "$readme" | sed 1d | cut -d'|' -f2 | grep -o '`[^`]*`\( *\.\. *`[^`]*`\)\?' |
        while read -r token; do
            if [[ $token =~ $range ]] &&
                [[ ${BASH_REMATCH[1]} == "${BASH_REMATCH[3]}" ]]; then
                for ((i = BASH_REMATCH[2]; i <= BASH_REMATCH[4]; ++i)); do
                    echo "${BASH_REMATCH[1]}$i"
                done
            else
                echo "${token//\`/}"
            fi
        done | sort -u
}

header_names() {
    grep -o '"[^"]*"' "$header" | tr -d '"' | sort -u
}

status=0
missing=$(comm -23 <(table_names) <(header_names))
stray=$(comm -13 <(table_names) <(header_names))
if [[ -n $missing ]]; then
    echo "In README's table but not in $(basename "$header"):" $missing
    status=1
fi
if [[ -n $stray ]]; then
    echo "In $(basename "$header") but not in README's table:" $stray
    status=1
fi
exit $status
