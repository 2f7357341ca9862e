#!/usr/bin/env bash
# trisym-convert as a user runs it: numbers as arguments and on standard
# input (CR LF too), -i, -r with both forms of text, --explain, every kind
# of error with its line number, the exit statuses, --help and --version,
# a line far over the limit refused before its end has come, a closed pipe
# and a full disk. The same script runs trisym-convert.exe under Wine.
# Usage: end_to_end_test.sh PROGRAM VERSION [RUNNER...]   (RUNNER: e.g. wine)
set -euo pipefail
# shellcheck source=tests/support/test_harness.sh
source "$(dirname "$0")/../support/test_harness.sh"

program=$1
version=$2
shift 2
runner=("$@")
work=  # new_work_dir makes it
new_work_dir

# Runs the program with a generous guard against a hang (not a timing).
convert() { timeout 120 "${runner[@]}" "$program" "$@"; }

# expect STATUS EXPECTED_OUTPUT EXPECTED_ERRORS [ARGUMENTS...] <INPUT
expect() {
    local status=$1 output=$2 errors=$3 actual=0
    shift 3
    convert "$@" >"$work/out" 2>"$work/err" || actual=$?
    [ "$actual" -eq "$status" ] || fail "'$*' ended with status $actual, not $status; errors: $(head -3 "$work/err")"
    [ "$(cat "$work/out"; echo .)" = "$output." ] || fail "'$*' wrote '$(cat "$work/out")', not '$output'"
    [ "$(cat "$work/err"; echo .)" = "$errors." ] || fail "'$*' said '$(cat "$work/err")', not '$errors'"
}
passed=0
pass() { passed=$((passed + 1)); }

# Arguments, each its own line; a negative number is a number.
expect 0 $'1I1,I1\nI1I,1I\n0\n1\nI\n' "" 5 -5 0 1 -1 </dev/null
pass
expect 0 $'1I1\nI1I\n' "" -i 5 -- -5 </dev/null
pass
expect 0 $'5\n5\n-5\n' "" -r 1I1 1I1,I1 I1i </dev/null
pass
expect 0 $'1I1,I1 = 7 - 3 + 1 = 5\n' "" --explain 5 </dev/null
pass
expect 0 $'1I1,I1 = 7 - 3 + 1 = 5\n' "" -r --explain 1I1 </dev/null
pass

# A large number there and back: the digits before the comma read back
# with -r give the number, and the whole text gives it too.
big=123456789012345678901234567890123456789012345678901234567890
whole=$(convert "$big" </dev/null)
part=$(convert -i "$big" </dev/null)
[ "${whole%%,*}" = "$part" ] || fail "-i gives $part, not the part of $whole before the comma"
[ "$(convert -r "$part" "$whole" </dev/null | tr '\n' ' ')" = "$big $big " ] || fail "$big does not read back"
pass

# Standard input: CR LF and a last line without LF; output has LF alone.
printf '5\r\n-5\r\n  7\r\n0x10' | expect 0 "$(convert 5 -5 7 16 </dev/null)"$'\n' ""
pass

# Every error named with its line number and text; an empty output line
# for each, so output line N answers input line N; status 1.
printf '5\n\nabc\n%s\n1I1\n   \n-5\n' "$(head -c 4000001 /dev/zero | tr '\0' 9)" |
    expect 1 $'1I1,I1\n\n\n\n\n\nI1I,1I\n' \
        "trisym-convert: line 2: empty line
trisym-convert: line 3: not an integer: \"abc\"
trisym-convert: line 4: more than 4000000 digits: \"9999999999999999999999999999999999999999\"…
trisym-convert: line 5: not an integer: \"1I1\"
trisym-convert: line 6: empty line
"
pass
printf '1I1,I1\n1I1,1I\n102\n' |
    expect 1 $'5\n\n\n' "trisym-convert: line 2: the part after the comma does not mirror the part before it: \"1I1,1I\"
trisym-convert: line 3: not a ternary number (digits 1, 0, I): \"102\"
" -r
pass
expect 1 $'5\n\n' 'trisym-convert: argument 2: the part after the comma does not mirror the part before it: "1I1,1I"
' -r 1I1 1I1,1I </dev/null
pass

# Usage errors: status 2, nothing on standard output.
for arguments in "--bogus 5" "-i -r 5" "-i --explain 5" "-q"; do
    read -r -a words <<<"$arguments"
    status=0
    convert "${words[@]}" </dev/null >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "'$arguments' ended with status $status, not 2"
    [ ! -s "$work/out" ] || fail "'$arguments' wrote to standard output: $(cat "$work/out")"
    grep -q "^trisym-convert: .*" "$work/err" || fail "'$arguments' said no error: $(cat "$work/err")"
done
pass

# An option written with a number in one word is refused, named as typed
# (never "-i5" as "-i -5"; never a "-1I1" the user did not type).
expect 2 "" 'trisym-convert: "-i5": an option and what follows it go in separate arguments: "-i" "5"
Try '"'trisym-convert --help'"' for more information.
' -i5 </dev/null
pass
expect 2 "" 'trisym-convert: "-r1I1": an option and what follows it go in separate arguments: "-r" "1I1"
Try '"'trisym-convert --help'"' for more information.
' -r1I1 </dev/null
pass

# The window's hexadecimal forms; a byte order mark before the first line
# is skipped; a character that would turn the terminal's line is escaped.
expect 0 "$(convert 16 16 16 </dev/null)"$'\n' "" \$10 x10 0X10 </dev/null
pass
printf '\xef\xbb\xbf5\r\n1\xe2\x80\xae2\r\n' |
    expect 1 $'1I1,I1\n\n' 'trisym-convert: line 2: not an integer: "1\u{202E}2"
'
pass

LC_ALL=C convert --help </dev/null >"$work/help" || fail "--help ended with status $?"
for piece in "Usage: trisym-convert" "--integer-part" "--to-decimal" "--explain" "--version" "Exit status"; do
    grep -qF -- "$piece" "$work/help" || fail "--help does not mention $piece"
done
expect 0 "trisym-convert $version"$'\n' "" --version </dev/null
pass

# The help in Russian where the user's language is Russian (under Wine the
# interface language Wine takes from the locale), the same options in it.
LC_ALL=ru_RU.UTF-8 convert --help </dev/null >"$work/help.ru" || fail "Russian --help ended with status $?"
grep -q '^Использование: trisym-convert \[ПАРАМЕТРЫ\] \[ЧИСЛО\.\.\.\]$' "$work/help.ru" ||
    fail "--help under ru_RU is not Russian: $(head -3 "$work/help.ru")"
[ "$(grep -o -- '--[a-z-]*' "$work/help.ru")" = "$(grep -o -- '--[a-z-]*' "$work/help")" ] ||
    fail "the Russian --help names other options than the English one"
if [ ${#runner[@]} -eq 0 ]; then
    # LANG alone, and LC_ALL before it.
    env -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "$program" --help </dev/null | grep -q '^Использование:' ||
        fail "LANG=ru_RU.UTF-8 gives no Russian help"
    env LC_ALL=C LANG=ru_RU.UTF-8 "$program" --help </dev/null | grep -q '^Usage:' ||
        fail "LC_ALL=C with LANG=ru_RU.UTF-8 gives no English help"
fi
pass

# A line of 300 MB, then a good one: refused by its number, and the next
# line converts.
{ head -c 300000000 /dev/zero; printf '\n5\n'; } |
    expect 1 $'\n1I1,I1\n' 'trisym-convert: line 1: too long: more than 4001025 characters: "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"…
'
pass

# A line whose end has not come yet is refused all the same, while its
# writer still writes: the program does not wait for the LF.
# (Opened for reading and writing, the FIFO opens at once; the program
# does not get that descriptor, so closing it ends the program's input. A
# background command's own redirection of its input, as `sh -c` makes it
# here, is what keeps the shell from giving it /dev/null.)
mkfifo "$work/fifo"
exec 3<>"$work/fifo"
start_process sh -c 'exec "$@" <"$0"' "$work/fifo" "${runner[@]}" "$program" >"$work/out" 2>"$work/err" 3>&-
program_pid=$!
head -c 6000000 /dev/zero | tr '\0' 7 >&3
wait_until 60 grep -q '^trisym-convert: line 1: too long' "$work/err" ||
    fail "no 'too long' for a line of 6 MB still being written: $(cat "$work/err")"
printf '\n-5\n' >&3
exec 3>&-
wait_until 60 is_ended "$program_pid" || fail "the program did not end after its input did"
status=0
wait "$program_pid" || status=$?
harness_forget "$program_pid"
[ "$status" -eq 1 ] || fail "ended with status $status after a line too long"
[ "$(cat "$work/out")" = $'\nI1I,1I' ] || fail "after the long line it wrote '$(cat "$work/out")'"
pass

# The reader goes away (| head -1): the program ends at once and quietly,
# with status 0, though its input goes on.
set +o pipefail
yes 5 | convert 2>"$work/err" | head -1 >"$work/out"
statuses=("${PIPESTATUS[@]}")
set -o pipefail
[ "${statuses[1]}" -eq 0 ] || fail "after '| head -1' the program ended with status ${statuses[1]}"
[ "$(cat "$work/out")" = "1I1,I1" ] || fail "'| head -1' got '$(cat "$work/out")'"
[ ! -s "$work/err" ] || fail "after '| head -1' the program said: $(cat "$work/err")"
pass

# A full disk: said, status 3; the help and the version too.
for arguments in 5 --version --help; do
    status=0
    convert "$arguments" </dev/null >/dev/full 2>"$work/err" || status=$?
    [ "$status" -eq 3 ] || fail "'$arguments' writing to /dev/full ended with status $status, not 3"
    grep -q '^trisym-convert: cannot write the output: .' "$work/err" ||
        fail "'$arguments' writing to /dev/full said: $(cat "$work/err")"
done
pass

echo "$passed checks"
echo "1 passed, 0 failed"
