#!/usr/bin/env bash
# Runs every case of the table through the native calx and through the
# Windows calx.exe under Wine, and compares what they give byte for byte:
# standard output (where the Windows C library ends each line with CR LF),
# the exit status, and the files that --save and --tabulate write. Shows the
# first differing line of each case that differs.
# Usage: compare_builds.sh NATIVE_CALX WINDOWS_CALX_EXE CASES_FILE
set -uo pipefail
native=$1
windows=$(realpath "$2")
cases=$3
native=$(realpath "$native")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/native" "$work/windows"
cases_run=0
failures=0

# Prints the first line where the two files differ, with its number.
first_difference() {
  local label=$1 expected=$2 actual=$3
  local n
  n=$(cmp "$expected" "$actual" 2>/dev/null | sed -n 's/.* line \([0-9]*\)$/\1/p')
  [ -n "$n" ] || n=$(($(wc -l <"$expected") + 1))
  echo "  $label, line $n:"
  echo "    native:  $(sed -n "${n}p" "$expected" | tr -d '\r' | cat -A | sed 's/\$$//')"
  echo "    windows: $(sed -n "${n}p" "$actual" | tr -d '\r' | cat -A | sed 's/\$$//')"
}

fail() {
  echo "DIFFERS: calx $1"
  failures=$((failures + 1))
}

# Runs `calx ARGS` in both builds with the input; OUTPUT_FILE, when given, is
# the file the command writes and must come out the same too.
run_case() {
  local input=$1 output_file=$2
  shift 2
  local args=("$@")
  cases_run=$((cases_run + 1))
  rm -f "$work"/native/* "$work"/windows/*
  (cd "$work/native" && "$native" "${args[@]}" <"$input" >stdout 2>/dev/null; echo $? >status)
  (cd "$work/windows" && wine "$windows" "${args[@]}" <"$input" >stdout 2>/dev/null; echo $? >status)
  sed 's/$/\r/' "$work/native/stdout" >"$work/native/stdout.crlf"
  local ok=1
  if ! cmp -s "$work/native/stdout.crlf" "$work/windows/stdout"; then
    ok=0
    fail "${args[*]}"
    if [ -s "$input" ]; then
      local n
      n=$(cmp "$work/native/stdout.crlf" "$work/windows/stdout" 2>/dev/null | sed -n 's/.* line \([0-9]*\)$/\1/p')
      [ -n "$n" ] && echo "  input line: $(grep -v '^ *$' "$input" | sed -n "${n}p")"
    fi
    first_difference "standard output" "$work/native/stdout.crlf" "$work/windows/stdout"
  fi
  if ! cmp -s "$work/native/status" "$work/windows/status"; then
    [ $ok = 1 ] && fail "${args[*]}"
    ok=0
    echo "  exit status: native $(cat "$work/native/status"), windows $(cat "$work/windows/status")"
  fi
  if [ -n "$output_file" ]; then
    if [ ! -f "$work/native/$output_file" ]; then
      [ $ok = 1 ] && fail "${args[*]}"
      echo "  the native build wrote no $output_file"
    elif ! cmp -s "$work/native/$output_file" "$work/windows/$output_file"; then
      [ $ok = 1 ] && fail "${args[*]}"
      first_difference "$output_file" "$work/native/$output_file" "$work/windows/$output_file"
    fi
  fi
}

# One command of the table with the input lines gathered after it.
run_command() {
  local command=$1 input=$2
  shift 2
  case $command in
    batch) run_case "$input" "" "$@" --batch ;;
    show) run_case /dev/null "" "$@" ;;
    save) run_case /dev/null result.txt "$@" --save result.txt ;;
    tabulate) run_case /dev/null table.xls "$@" --output table.xls ;;
    *) echo "unknown command '$command' in $cases"; failures=$((failures + 1)) ;;
  esac
}

current=()
input=$work/input
: >"$input"
while IFS= read -r line || [ -n "$line" ]; do
  case $line in
    '#'* | '') continue ;;
    batch\ * | show\ * | save\ * | tabulate\ *)
      [ ${#current[@]} -gt 0 ] && run_command "${current[@]:0:1}" "$input" "${current[@]:1}"
      read -r -a current <<<"$line"
      : >"$input"
      ;;
    *) echo "$line" >>"$input" ;;
  esac
done <"$cases"
[ ${#current[@]} -gt 0 ] && run_command "${current[@]:0:1}" "$input" "${current[@]:1}"

echo "$cases_run commands, $failures differ"
[ $failures -eq 0 ]
