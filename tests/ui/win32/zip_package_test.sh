#!/usr/bin/env bash
# The portable zip: CPack makes it from the build tree; it holds the program,
# its help page and the command-line converter under one top folder and
# nothing else, and neither program needs a DLL that neither the zip nor
# Windows has. Unpacked into a fresh
# folder, the program starts from there under Wine, in a prefix of its own,
# shows its window "Trisym" and ends when that window is closed (Alt+F4).
# Usage: zip_package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/../../support/wine_prefix.sh"

# A display of its own; a random first number keeps tests that start at the
# same moment off each other's display.
if [ -z "${TRISYM_ZIP_TEST_DISPLAY:-}" ]; then
    export TRISYM_ZIP_TEST_DISPLAY=1
    exec xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 1024x768x24" "$0" "$@"
fi

build=$1
source=$2
version=$3

work=  # new_wine_prefix makes it
new_wine_prefix
prefix=$WINEPREFIX

# The package.
(cd "$build" && cpack -G ZIP -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G ZIP failed: $(tail -5 "$work/cpack.log")"
name=trisym-$version-win64
zip=$work/package/$name.zip
[ -f "$zip" ] || fail "no $name.zip; cpack made: $(ls "$work/package")"

# Its contents: exactly the program and the help page under $name/, with
# no absolute or climbing paths and no backslash (a Windows separator).
entries=$(unzip -Z1 "$zip") || fail "unzip cannot list $name.zip (empty or broken)"
files=$(grep -v '/$' <<<"$entries" | sort || true)
expected=$(printf '%s\n' "$name/help/index.html" "$name/trisym-convert.exe" "$name/trisym.exe")
[ "$files" = "$expected" ] ||
    fail "the zip should hold exactly $(tr '\n' ' ' <<<"$expected")but holds: $(tr '\n' ' ' <<<"$files")"
if grep -E '^/|^[A-Za-z]:|(^|/)\.\.(/|$)|[\]' <<<"$entries"; then
    fail "the zip has entries outside its top folder"
fi

unpacked="$work/unpacked here"
mkdir "$unpacked"
unzip -q "$zip" -d "$unpacked"
folder=$unpacked/$name
cmp -s "$folder/help/index.html" "$source/docs/help/index.html" ||
    fail "help/index.html in the zip differs from docs/help/index.html"

exe=$folder/trisym.exe
headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "trisym.exe is not a Windows executable"
grep -q 'pei-x86-64' <<<"$headers" || fail "trisym.exe is not a 64-bit Windows executable"
grep -Eq '^Subsystem[[:space:]]+0*2[[:space:]]' <<<"$headers" ||
    fail "trisym.exe is not a windowed (GUI subsystem) program"

# Nothing of the build machine: neither its source nor its build folder.
for path in "$(cd "$source" && pwd)" "$(cd "$build" && pwd)"; do
    if grep -rqaF "$path" "$folder"; then
        fail "the zip holds the build machine's path $path in: $(grep -rlaF "$path" "$folder" | tr '\n' ' ')"
    fi
done

converter=$folder/trisym-convert.exe
converter_headers=$(x86_64-w64-mingw32-objdump -p "$converter") || fail "trisym-convert.exe is not a Windows executable"
grep -q 'pei-x86-64' <<<"$converter_headers" || fail "trisym-convert.exe is not a 64-bit Windows executable"
grep -Eq '^Subsystem[[:space:]]+0*3[[:space:]]' <<<"$converter_headers" ||
    fail "trisym-convert.exe is not a console (CUI subsystem) program"
# A program with no window takes in no windowing library.
if grep -Eiq 'DLL Name:[[:space:]]+(USER32|GDI32)' <<<"$converter_headers"; then
    fail "trisym-convert.exe loads a windowing library it does not need"
fi

# A fresh prefix: every DLL the programs load is in the zip beside them or
# part of Windows (the GCC runtime is neither: link it statically).
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot -i failed: $(tail -5 "$work/wineboot.log")"
system32=$prefix/drive_c/windows/system32
[ -d "$system32" ] || fail "wineboot made no $system32"
check_dlls() {
    local exe=$1 dll
    while read -r dll; do
        [ -n "$dll" ] || continue
        if [ -z "$(find "$folder" "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
            fail "$exe needs $dll, which is neither in the zip nor part of Windows"
        fi
    done
}
check_dlls trisym.exe < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr -d '\r')
check_dlls trisym-convert.exe < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$converter_headers" | tr -d '\r')

# The converter runs from the unpacked folder, arguments and a pipe alike.
[ "$(env -C "$folder" wine trisym-convert.exe 5 -5 </dev/null 2>"$work/convert.log")" = $'1I1,I1\nI1I,1I' ] ||
    fail "trisym-convert.exe from the zip does not convert 5 and -5: $(tail -5 "$work/convert.log")"
[ "$(printf '1I1\r\n' | env -C "$folder" wine trisym-convert.exe -r 2>>"$work/convert.log")" = 5 ] ||
    fail "trisym-convert.exe from the zip does not read 1I1 from a pipe: $(tail -5 "$work/convert.log")"

# Start it from the unpacked folder and wait for its window.
start_process env -C "$folder" wine trisym.exe >"$work/program.log" 2>&1
program_pid=$!
window_or_end() { window_named Trisym >/dev/null || is_ended "$program_pid"; }
wait_until 60 window_or_end || true
window=$(window_named Trisym) || {
    is_running "$program_pid" || fail "trisym.exe from the zip ended without showing a window: $(tail -5 "$work/program.log")"
    fail "no window named 'Trisym' within 60 s of starting trisym.exe from the zip"
}

# Close it as a person would and expect it to end cleanly.
focus_window "$window"
xdotool key alt+F4
expect_clean_end 20 "$program_pid" trisym.exe "Alt+F4 on its window"

echo "1 passed, 0 failed"
