#!/bin/sh
# A start that fails must end with its own status, also when standard error cannot be written.
# Usage: last_words.sh PROGRAM
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
echo '{' > "$folder/settings.json"
"$1" --data "$folder" < /dev/null > /dev/null 2> /dev/full
status=$?
[ "$status" -eq 1 ] || { echo "$1 ended with status $status" >&2; exit 1; }
