#!/usr/bin/env bash
# trisym-convert's throughput beside its floor: LINES random 32-bit
# integers (default ten million) from a file to /dev/null, converted by
# trisym-convert and by bench/cli_floor (from_chars and to_chars over the
# same lines). Prints the time of each (hyperfine's mean when installed,
# otherwise the median of RUNS runs timed by bash) and their ratio; the
# target is at most 2x the floor.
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

# Both programs answer every line.
[ "$("$convert" <"$input" | wc -l)" -eq "$lines" ] || { echo "trisym-convert lost lines" >&2; exit 1; }
cmp -s <("$floor" <"$input") "$input" || { echo "the floor does not give its input back" >&2; exit 1; }
echo "output: $("$convert" <"$input" | wc -c) bytes from trisym-convert, $(stat -c %s "$input") from the floor"

# Seconds (a decimal) that one program takes, as a median or mean.
seconds_of() {
    if command -v hyperfine >/dev/null; then
        hyperfine --warmup 1 --runs "$runs" --export-json "$work/run.json" "$1 <$input" >/dev/null
        python3 -c "import json; print('%.3f' % json.load(open('$work/run.json'))['results'][0]['mean'])"
    else
        local times=() run
        TIMEFORMAT=%R
        for ((run = 0; run <= runs; run++)); do
            times+=("$({ time "$1" <"$input" >/dev/null; } 2>&1)")
        done
        printf '%s\n' "${times[@]:1}" | sort -n | sed -n "$(((runs + 1) / 2))p"
    fi
}

convert_seconds=$(seconds_of "$convert")
floor_seconds=$(seconds_of "$floor")
ratio=$(python3 -c "print('%.2f' % ($convert_seconds / $floor_seconds))")
per_line=$(python3 -c "print('%.0f' % ($convert_seconds * 1e9 / $lines))")
echo "trisym-convert: ${convert_seconds} s (${per_line} ns a line)"
echo "floor:          ${floor_seconds} s"
echo "ratio:          ${ratio}x (target: at most 2x)"
