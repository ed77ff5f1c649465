#!/usr/bin/env bash
# Drives the real kalko binary: results, the error line, exit codes, filter
# mode and the options.   kalko_test.sh [RUNNER...] PATH-TO-KALKO
set -u
kalko=("$@")
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check NAME EXPECTED-STATUS EXPECTED-STDOUT EXPECTED-STDERR -- ARGS...
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  "${kalko[@]}" "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  if [ "$got" != "$status" ] || [ "$(cat "$work/out")" != "$out" ] || [ "$(cat "$work/err")" != "$err" ]; then
    echo "FAIL $name: status $got (want $status)"
    echo "  stdout: $(cat "$work/out" | head -c 300)"; echo "  want:   $out"
    echo "  stderr: $(cat "$work/err" | head -c 300)"; echo "  want:   $err"
    failures=$((failures + 1))
  fi
}

# filter NAME INPUT-FILE EXPECTED-STATUS EXPECTED-STDOUT [ARGS...]
filter() {
  local name=$1 input=$2 status=$3 out=$4
  shift 4
  "${kalko[@]}" "$@" <"$input" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$status" ] || [ "$(cat "$work/out")" != "$out" ]; then
    echo "FAIL $name: status $got (want $status)"
    echo "  stdout: $(cat "$work/out" | head -c 300)"; echo "  want:   $out"
    echo "  stderr: $(cat "$work/err" | head -c 300)"
    failures=$((failures + 1))
  fi
}

check "results, one per line" 0 $'14\n(11; -2)\n16\'FF' "" -- '2+3*4' '(3; 4) * (1; -2)' "'16 255"
check "old result ignored" 0 "5" "" -- '2+3 = 4'
check "no expression" 0 "" "" -- '= 3'
check "error line" 1 "" "2+: error at 2: invalid format" -- '2+'
check "error among successes" 1 $'1\n3' "1 / 0: error at 4: division by zero" -- '1' '1 / 0' '3'
check "expression after --" 0 "-2" "" -- -- '-5+3'
check "negative number without --" 0 "-2" "" -- '-5+3'
check "unknown option" 2 "" $'kalko: unknown option \'--frobnicate\'\nTry \'kalko --help\' for more information.' -- --frobnicate 1
check "missing value" 2 "" $'kalko: option \'--format\' needs a value\nTry \'kalko --help\' for more information.' -- --format
check "format by name" 0 "1.23456789e+3" "" -- --format scientific --word 13050040 '1234.56789'
check "integer format" 0 "1234,5679" "" -- --format integer '12345678.5'
check "raw word" 0 "3.14" "" -- --word 0x23100000 'pi'
# A sign, a blank or a digit too many is no hexadecimal word; a seed beyond
# 64 bits or with anything but digits is no seed.
for bad in xyz -1 +1 ' 1' 0x 123456789; do
  check "bad word '$bad'" 2 "" "kalko: --word needs a hexadecimal 32-bit word, not '$bad'"$'\nTry \'kalko --help\' for more information.' -- --word "$bad" 1
done
for bad in 99999999999999999999 18446744073709551616 -1 1.5 '' ' 7' 1e3; do
  check "bad seed '$bad'" 2 "" "kalko: --seed needs a whole number from 0 to 18446744073709551615, not '$bad'"$'\nTry \'kalko --help\' for more information.' -- --seed "$bad" 1
done
check "largest seed" 0 "$("${kalko[@]}" --seed 18446744073709551615 'rnd')" "" -- --seed 18446744073709551615 'rnd'
check "a bit-level result to its last digit" 0 "18,446,744,073,709,551,607" "" -- --format fixed 'bNand(12; 10)'
check "decimal comma" 0 "1.234,5" "" -- --comma '1234,5'
check "seeded random repeats" 0 "$("${kalko[@]}" --seed 42 'rnd')" "" -- --seed 42 'rnd'
check "version" 0 "kalko 2.0.0" "" -- --version

printf '2+3\n\n   \n5\n1/0\nx=1\n2+3 = 4\n' >"$work/sheet"
filter "sheet recalculated" "$work/sheet" 0 $'2+3 = 5\n\n\n5\n1/0 = Error (division by zero)\n\n2+3 = 5'
# Only the lines with an old result are evaluated again: notes, bare
# expressions, the copy of a result and lines with a bare "=" pass unchanged.
printf 'Rent a month\n12*450 = 1\n2+3\n\n5400\n16\x27FF\n2+ = 4\nx=1\n   \n2*3 =\n= 4\n' >"$work/notes"
filter "sheet recalculated, notes kept" "$work/notes" 0 $'Rent a month\n12*450 = 5,400\n2+3\n\n5400\n16\'FF\n2+ = Error (invalid format)\nx=1\n   \n2*3 = 6\n= 4' --recalculate
printf '1+1' >"$work/unterminated"
filter "last line without a break" "$work/unterminated" 0 "1+1 = 2"
# Bytes of every kind, NUL and invalid UTF-8 among them, are lines like others.
printf '1\0002\n\377\376+1\n3\n' >"$work/bytes"
"${kalko[@]}" <"$work/bytes" >"$work/out" 2>/dev/null
if [ $? -ne 0 ] || [ "$(wc -l <"$work/out")" -ne 3 ] || [ "$(tail -n 1 "$work/out")" != "3" ]; then
  echo "FAIL any bytes"; failures=$((failures + 1))
fi
head -c 200000 /dev/zero | tr '\0' '(' >"$work/long"
filter "a very long line" "$work/long" 0 "$(head -c 200000 "$work/long") = Error (limit exceeded)"
# A line longer than the blocks it is read in, evaluated, and a line after it.
{ printf '1+%.0s' $(seq 70000); printf '1\n2+2\n'; } >"$work/sum"
filter "a very long line evaluated" "$work/sum" 0 "$(head -n 1 "$work/sum") = 70,001"$'\n2+2 = 4'
# Lines that end in CR LF: the CR is blank around an expression, and a line
# that is not evaluated again keeps it.
printf '2+3\r\n5\r\n\r\nnote\r\n2+3 = 1\r\n' >"$work/crlf"
filter "CR LF line ends" "$work/crlf" 0 $'2+3 = 5\n5\n\nnote = Error (unknown name)\n2+3 = 5'
filter "CR LF line ends, notes kept" "$work/crlf" 0 $'2+3\r\n5\r\n\r\nnote\r\n2+3 = 5' --recalculate

# Talked to through pipes, one line at a time: each answer comes before the
# next line is written (the output is not held back for more input).
coproc talk { "${kalko[@]}" 2>/dev/null; }
for pair in '2+3|2+3 = 5' '1/0|1/0 = Error (division by zero)' '|' "'16 255|'16 255 = 16'FF"; do
  printf '%s\n' "${pair%%|*}" >&"${talk[1]}"
  IFS= read -r -t 30 answer <&"${talk[0]}" || answer="(none within 30 s)"
  if [ "$answer" != "${pair#*|}" ]; then
    echo "FAIL answer per line: '$answer' for '${pair%%|*}'"; failures=$((failures + 1))
  fi
done
exec {talk[1]}>&-
wait "$talk_PID"

# A directory cannot be read: a clear message and a non-zero status.
"${kalko[@]}" <"$work" >/dev/null 2>"$work/err"
if [ $? -ne 1 ] || ! grep -q "cannot read" "$work/err"; then
  echo "FAIL unreadable input: $(cat "$work/err")"; failures=$((failures + 1))
fi
# A closed pipe: the write fails, kalko says so and stops.
yes '1+1' | head -n 100000 | "${kalko[@]}" 2>"$work/err" | head -n 1 >/dev/null
status=${PIPESTATUS[2]}
if [ "$status" -ne 1 ] || ! grep -q "cannot write the output: Broken pipe" "$work/err"; then
  echo "FAIL closed pipe: status $status, $(cat "$work/err")"; failures=$((failures + 1))
fi

# Onto a full disk even the help says that it could not be written.
if [ -w /dev/full ]; then
  "${kalko[@]}" --help >/dev/full 2>"$work/err"
  if [ $? -ne 1 ] || ! grep -q "cannot write the output" "$work/err"; then
    echo "FAIL help onto a full disk: $(cat "$work/err")"; failures=$((failures + 1))
  fi
  # A sheet whose answers fill blocks before its end, and one short line.
  for input in "$work/sum" "$work/unterminated"; do
    "${kalko[@]}" <"$input" >/dev/full 2>"$work/err"
    if [ $? -ne 1 ] || ! grep -q "cannot write the output" "$work/err"; then
      echo "FAIL sheet onto a full disk: $(cat "$work/err")"; failures=$((failures + 1))
    fi
  done
fi

# At a terminal (natively: a pseudo-terminal needs a program of this system).
if [ ${#kalko[@]} -eq 1 ] && command -v python3 >/dev/null; then
  python3 "$(dirname "$0")/terminal_session.py" "${kalko[0]}" || failures=$((failures + 1))
fi

if [ $failures -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "all kalko checks passed"
