#!/usr/bin/env bash
# The native calx writes the table of each line of the cases file (see
# dialog_tabulations.txt) into FOLDER/tableK.xls, K counting the lines that
# are not comments, for calx_tabulation_tests to compare the programs' own
# tables with.
# Usage: native_tabulations.sh NATIVE_CALX CASES_FILE FOLDER
set -euo pipefail
native=$1 cases=$2 folder=$3
rm -rf "$folder"
mkdir -p "$folder"
k=0
while IFS= read -r line; do
  case $line in '#'* | '') continue ;; esac
  k=$((k + 1))
  read -r -a words <<<"$line"
  if ! "$native" "${words[@]}" --output "$folder/table$k.xls" >/dev/null 2>"$folder/messages"; then
    echo "calx $line: $(cat "$folder/messages")"
    exit 1
  fi
done <"$cases"
