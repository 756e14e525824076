#!/usr/bin/env bash
# Every translation file is finished and up to date with the texts of the window and of the
# rules: no text waits for its translation, none is left over from texts that are gone, and
# lupdate run over the sources adds nothing.
#   check.sh LUPDATE SOURCE_LANGUAGE_FILE TS_FILE... -- SOURCE...
set -euo pipefail
lupdate=$1
source_file=$2
shift 2
files=()
while [ "$1" != "--" ]; do
    files+=("$1")
    shift
done
shift
sources=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${files[@]}"; do
    name=$(basename "$ts")
    if grep -qE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        echo "$name: texts left unfinished or left over:" >&2
        grep -nE -B3 'type="(unfinished|vanished|obsolete)"' "$ts" | grep '<source>' >&2 || true
        status=1
    fi
    cp "$ts" "$work/$name"
    options=(-silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP3+=englishText)
    if [ "$ts" = "$source_file" ]; then
        options+=(-pluralonly)
    fi
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$work/$name" >/dev/null
    if ! diff -u "$ts" "$work/$name" >&2; then
        echo "$name is behind the sources: build the update_translations target and" \
            "translate what it adds" >&2
        status=1
    fi
done
exit $status
