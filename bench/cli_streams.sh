#!/usr/bin/env bash
# trisym-convert's time and peak memory (maximum resident set, from
# /usr/bin/time) on the streams that must not make it grow: an endless-like
# stream of short lines, one line of 1 GB without LF, 1 GB of lines of
# 1 MB each, and, for scale, the longest lines it accepts (100,000-digit
# numbers) and a single number.
# Usage: bench/cli_streams.sh [BUILD_DIR]   (default build/default)
set -eu  # no pipefail: `yes` ends by SIGPIPE when head has had enough
cd "$(dirname "$0")/.."

convert=${1:-build/default}/bin/trisym-convert
[ -x "$convert" ] || { echo "no $convert: build it first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian's time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure NAME COMMAND...: the command's standard input comes from this
# function's; prints seconds, peak memory and the exit status.
measure() {
    local name=$1 status=0
    shift
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>"$work/errors" || status=$?
    read -r seconds kilobytes < <(tail -1 "$work/time")
    printf '%-44s %7s s %8s KiB  status %s, %s error lines\n' "$name" "$seconds" "$kilobytes" "$status" \
        "$(wc -l <"$work/errors")"
}

measure "one number (trisym-convert 5)" "$convert" 5 </dev/null
yes 12345 | head -c 200M | measure "yes 12345 | head -c 200M (40M lines)" "$convert"
head -c 1G /dev/zero | tr '\0' 7 | measure "one line of 1 GB without LF" "$convert"
python3 -c "
import sys
line = b'7' * (1 << 20) + b'\n'
for _ in range(1024): sys.stdout.buffer.write(line)" | measure "1 GB of lines of 1 MiB (each refused)" "$convert"
python3 -c "
import random, sys
random.seed(2)
for _ in range(5): print(str(random.randrange(1, 10)) + ''.join(random.choice('0123456789') for _ in range(99999)))" \
    >"$work/longest.txt"
measure "5 numbers of 100,000 digits" "$convert" <"$work/longest.txt"
measure "the same, -i" "$convert" -i <"$work/longest.txt"
"$convert" -i <"$work/longest.txt" >"$work/longest_ternary.txt"
measure "their ternary digits back (-r)" "$convert" -r <"$work/longest_ternary.txt"
