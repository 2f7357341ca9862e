#!/usr/bin/env bash
# Every combination of build options that the README and the presets offer
# configures and builds, each in a fresh build folder.
# Usage: options_test.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/support/test_harness.sh
source "$(dirname "$0")/../support/test_harness.sh"

source_dir=$1
work=  # new_work_dir makes it
new_work_dir

combinations=(
    "-DTRISYM_BUILD_UI=OFF"
    "-DBUILD_TESTING=OFF -DTRISYM_BUILD_BENCH=OFF"
    "-DTRISYM_BUILD_UI=OFF -DBUILD_TESTING=OFF"
    "-DTRISYM_BUILD_UI=OFF -DTRISYM_BUILD_BENCH=OFF"
)
# The Windows converter without the window, where the cross compiler is.
windows_toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    combinations+=("-DCMAKE_TOOLCHAIN_FILE=$windows_toolchain -DTRISYM_BUILD_UI=OFF -DBUILD_TESTING=OFF -DTRISYM_BUILD_BENCH=OFF")
fi
failed=()
for options in "${combinations[@]}"; do
    dir=$work/$(echo "$options" | tr -c 'A-Za-z0-9\n' '_')
    read -r -a option_words <<<"$options"
    if cmake -S "$source_dir" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${option_words[@]}" >"$dir.log" 2>&1 &&
        cmake --build "$dir" -j "$(nproc)" >>"$dir.log" 2>&1; then
        if [[ $options == *"$windows_toolchain"* && ! -f $dir/bin/trisym-convert.exe ]]; then
            echo "$options builds no trisym-convert.exe" >&2
            failed+=("$options")
            continue
        fi
        echo "ok: $options"
    else
        echo "$options does not configure and build:" >&2
        tail -20 "$dir.log" >&2
        failed+=("$options")
    fi
done
[ ${#failed[@]} -eq 0 ] || fail "${#failed[@]} of ${#combinations[@]} combinations do not build: ${failed[*]}"
echo "1 passed, 0 failed"
