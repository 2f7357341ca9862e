#!/usr/bin/env bash
# trisym-convert's throughput beside its floor, in one run: LINES random
# 32-bit integers of both signs (default ten million) from a file to
# /dev/null, converted by trisym-convert, the same values written in the
# ternary notation (their digits before the comma) converted back by
# trisym-convert -r, and the decimal lines read and written by
# bench/cli_floor (from_chars and to_chars). Prints the time of each
# (hyperfine's mean when installed, otherwise the median of RUNS rounds
# timed by bash, the three programs in turn in each round) and the ratios to the floor; the target is at most 1.5x for
# both. trisym-convert converts on every core (up to eight); the same
# programs on one core and on two (taskset) are shown beside, when
# taskset is there.
# Usage: bench/cli_throughput.sh [BUILD_DIR [LINES [RUNS]]]   (default build/default 10000000 5)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
lines=${2:-10000000}
runs=${3:-5}
convert=$build/bin/trisym-convert
floor=$build/bench/cli_floor
for program in "$convert" "$floor"; do
    [ -x "$program" ] || { echo "no $program: build $build first (cmake --build $build)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input=$work/integers.txt
python3 -c "
import random, sys
random.seed(1)
sys.stdout.write(''.join('%d\n' % (random.getrandbits(32) - 2**31) for _ in range($lines)))" >"$input"
echo "input: $lines random 32-bit integers, $(stat -c %s "$input") bytes"

# The same values in the ternary notation, which read back as the input.
ternary=$work/ternary.txt
"$convert" -i <"$input" >"$ternary"
cmp -s <("$convert" -r <"$ternary") "$input" || { echo "the ternary lines do not read back" >&2; exit 1; }

# Both programs answer every line.
[ "$("$convert" <"$input" | wc -l)" -eq "$lines" ] || { echo "trisym-convert lost lines" >&2; exit 1; }
cmp -s <("$floor" <"$input") "$input" || { echo "the floor does not give its input back" >&2; exit 1; }
echo "output: $("$convert" <"$input" | wc -c) bytes from trisym-convert, $(stat -c %s "$input") from the floor"

# The seconds (decimals) that three commands take, the floor, trisym-convert
# and trisym-convert -r, each on its input, with PREFIX before each (taskset
# or nothing): hyperfine's means when installed; otherwise the medians of
# RUNS rounds timed by bash, the three run in turn in each round so that a
# change of the machine's load falls on all three alike.
# Prints "FLOOR CONVERT REVERSE": three_seconds PREFIX...
three_seconds() {
    local floor_times=() convert_times=() reverse_times=() run
    if command -v hyperfine >/dev/null; then
        local command
        for command in "$* $floor <$input" "$* $convert <$input" "$* $convert -r <$ternary"; do
            hyperfine --warmup 1 --runs "$runs" --export-json "$work/run.json" "$command" >/dev/null
            python3 -c "import json; print('%.3f' % json.load(open('$work/run.json'))['results'][0]['mean'])"
        done | tr '\n' ' '
        echo
        return
    fi
    TIMEFORMAT=%R
    for ((run = 0; run <= runs; run++)); do
        # The first round warms the caches and is not counted.
        floor_times+=("$({ time "$@" "$floor" <"$input" >/dev/null; } 2>&1)")
        convert_times+=("$({ time "$@" "$convert" <"$input" >/dev/null; } 2>&1)")
        reverse_times+=("$({ time "$@" "$convert" -r <"$ternary" >/dev/null; } 2>&1)")
    done
    local times
    for times in "${floor_times[*]:1}" "${convert_times[*]:1}" "${reverse_times[*]:1}"; do
        # shellcheck disable=SC2086 # the times, one a word
        printf '%s\n' $times | sort -n | sed -n "$(((runs + 1) / 2))p"
    done | tr '\n' ' '
    echo
}

ratio_of() { python3 -c "print('%.2f' % ($1 / $2))"; }
ns_a_line() { python3 -c "print('%.0f' % ($1 * 1e9 / $lines))"; }

read -r floor_seconds convert_seconds reverse_seconds < <(three_seconds)
echo "threads:           $(nproc) cores here, trisym-convert uses up to 8"
echo "floor:             ${floor_seconds} s ($(ns_a_line "$floor_seconds") ns a line)"
echo "trisym-convert:    ${convert_seconds} s ($(ns_a_line "$convert_seconds") ns a line)," \
    "$(ratio_of "$convert_seconds" "$floor_seconds")x the floor (target: at most 1.5x)"
echo "trisym-convert -r: ${reverse_seconds} s ($(ns_a_line "$reverse_seconds") ns a line)," \
    "$(ratio_of "$reverse_seconds" "$floor_seconds")x the floor (target: at most 1.5x)"
# The same on one core and on two (a small machine's, a CI runner's).
if command -v taskset >/dev/null; then
    for cores in 0 0,1; do
        [ "$cores" = 0,1 ] && [ "$(nproc)" -lt 2 ] && continue
        read -r some_floor some_convert some_reverse < <(three_seconds taskset -c "$cores")
        label="on cores $cores:"
        printf '%-19s%s\n' "$label" "floor ${some_floor} s, trisym-convert ${some_convert} s\
 ($(ratio_of "$some_convert" "$some_floor")x), -r ${some_reverse} s ($(ratio_of "$some_reverse" "$some_floor")x)"
    done
fi
