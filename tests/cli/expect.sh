#!/usr/bin/env bash
# Runs a command as the player would and checks how it ends:
#   expect.sh STATUS STREAM PATTERN -- COMMAND...
# passes when COMMAND ends with STATUS and its STREAM (stdout or stderr) matches the extended
# regular expression PATTERN, in which . matches line ends too. A command still running after
# 30 seconds has opened the game instead of answering, and fails.
set -uo pipefail

status=$1 stream=$2 pattern=$3
shift 3
[ "${1:-}" = "--" ] && shift

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
timeout 30 "$@" >"$out" 2>"$err"
got=$?

case "$stream" in
stdout) text=$(cat "$out") ;;
stderr) text=$(cat "$err") ;;
*) echo "expect.sh: STREAM is stdout or stderr, not $stream" >&2; exit 2 ;;
esac

fail=0
if [ "$got" -ne "$status" ]; then
    echo "ended with status $got, not $status"
    fail=1
fi
if ! [[ $text =~ $pattern ]]; then
    echo "its $stream does not match: $pattern"
    fail=1
fi
if [ "$fail" -ne 0 ]; then
    echo "--- $* ---"
    echo "--- stdout:"; cat "$out"
    echo "--- stderr:"; cat "$err"
fi
exit "$fail"
