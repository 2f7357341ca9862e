#!/usr/bin/env bash
# trisym.exe's start-up against its floor, under Wine on an X server of its
# own: win32_floor.exe, a minimal Win32 program showing the same main window,
# and trisym.exe are started in turn (RUNS each, 11 by default, after one
# warm-up round) by win32_startup_launcher.exe, which times each start until
# the window waits for input and reads its memory then. Prints every run,
# the medians and trisym.exe's over the floor's; the target is at most 1.1x
# in time and in memory. A benchmark, not a test: the figures vary
# with the machine and its load.
# Usage: bench/win32_startup.sh [BUILD_FOLDER [RUNS]]
#   BUILD_FOLDER: a Windows build (default build/windows-ci; the presets
#   windows and windows-ci build the bench programs).
# The Wine prefix is BUILD_FOLDER/bench-wine/prefix, made on the first run
# with the faces the window asks for, and kept for the next runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/windows-ci}")
runs=${2:-11}
target=1.1

floor=$build/bench/win32_floor.exe
launcher=$build/bench/win32_startup_launcher.exe
program=$build/bin/trisym.exe
for file in "$floor" "$launcher" "$program"; do
    [ -f "$file" ] || { echo "missing $file: build the Windows preset first" >&2; exit 1; }
done

# boot_wine_prefix makes the prefix in WINEPREFIX, its log in $work.
source "$root/tests/support/wine_prefix.sh"
work=$build/bench-wine
mkdir -p "$work/tmp"
export WINEPREFIX=$work/prefix WINEDEBUG=${WINEDEBUG:--all} TMPDIR=$work/tmp
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

xvfb_pid=""
finish() {
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap finish EXIT
trap 'exit 1' HUP INT TERM

if [ ! -f "$WINEPREFIX/drive_c/windows/Fonts/tahoma.ttf" ]; then
    echo "making the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    boot_wine_prefix || { echo "the Wine prefix could not be made: $(tail -5 "$work/wineboot.log")" >&2; exit 1; }
fi

# An X server of its own, on the first free display (it writes the number).
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 300); do
    display=$(tr -dc 0-9 <"$work/display")
    [ -n "$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$display" ] || { echo "Xvfb did not start: $(tail -5 "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$display

wine "$launcher" "$runs" "$(winepath -w "$floor")" "$(winepath -w "$program")" | tr -d '\r' | tee "$work/last-run.txt"

# The medians' line of trisym.exe ends with its three ratios.
awk -v target="$target" '$1 == "trisym.exe" && $NF ~ /x$/ {
    met = 1
    for (field = NF - 2; field <= NF; ++field) {
        ratio = $field; sub(/x$/, "", ratio)
        if (ratio + 0 > target) met = 0
    }
    printf "\ntarget: at most %.1fx in time, peak working set and private bytes: %s\n", target, met ? "met" : "NOT met"
}' "$work/last-run.txt"
