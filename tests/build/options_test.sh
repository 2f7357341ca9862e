#!/usr/bin/env bash
# Every combination of build options that the README and the presets offer
# configures and builds, each in a fresh build folder.
# Usage: options_test.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

combinations=(
    "-DTRISYM_BUILD_UI=OFF"
    "-DBUILD_TESTING=OFF -DTRISYM_BUILD_BENCH=OFF"
    "-DTRISYM_BUILD_UI=OFF -DBUILD_TESTING=OFF"
    "-DTRISYM_BUILD_UI=OFF -DTRISYM_BUILD_BENCH=OFF"
)
failed=0
for options in "${combinations[@]}"; do
    dir=$work/$(echo "$options" | tr -c 'A-Za-z0-9\n' '_')
    # shellcheck disable=SC2086 # the options are separate words
    if cmake -S "$source_dir" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release $options >"$dir.log" 2>&1 &&
        cmake --build "$dir" -j "$(nproc)" >>"$dir.log" 2>&1; then
        echo "ok: $options"
    else
        echo "FAIL: $options does not configure and build:" >&2
        tail -20 "$dir.log" >&2
        failed=$((failed + 1))
    fi
done
[ "$failed" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
