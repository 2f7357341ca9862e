#!/usr/bin/env bash
# The NSIS installer: CPack makes it from the build tree; run silently under
# Wine in a prefix of its own, it puts the program, its help page, the
# command-line converter and the uninstaller into Program Files\Trisym, a Start-menu folder Trisym with the
# program's shortcut, and the entry Windows lists among installed programs;
# installer and uninstaller carry the program's icon; the uninstaller, run
# silently, takes all of that away again. Installing over an installed copy
# works silently too.
# Usage: installer_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/../../support/wine_prefix.sh"

build=$1
source=$2
version=$3

new_wine_prefix
prefix=$WINEPREFIX
unset DISPLAY WAYLAND_DISPLAY

# The package: a 64-bit installer named after the version.
(cd "$build" && cpack -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G NSIS failed: $(tail -5 "$work/cpack.log"; tail -5 "$work"/package/_CPack_Packages/*/NSIS/NSISOutput.log 2>/dev/null)"
name=trisym-$version-win64.exe
installer=$work/package/$name
[ -f "$installer" ] || fail "no $name; cpack made: $(ls "$work/package")"
grep -q 'pei-x86-64' <<<"$(x86_64-w64-mingw32-objdump -f "$installer")" ||
    fail "$name is not a 64-bit Windows program"

# The program's icon on the installer (and below on the uninstaller): the
# same images as packaging/trisym.ico.
icon_images() {
    local dir
    dir=$(mktemp -d -p "$work")
    icotool -x -o "$dir" "$1" 2>/dev/null
    (cd "$dir" && sha256sum -- * 2>/dev/null | cut -d' ' -f1 | sort)
}
program_icon=$(icon_images "$source/packaging/trisym.ico")
[ -n "$program_icon" ] || fail "no images in packaging/trisym.ico"
exe_icon() {
    wrestool -x -t14 "$1" >"$work/extracted.ico" 2>/dev/null || true
    icon_images "$work/extracted.ico"
}
[ "$(exe_icon "$installer")" = "$program_icon" ] || fail "the installer's icon is not packaging/trisym.ico"

wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot -i failed: $(tail -5 "$work/wineboot.log")"
drive_c=$prefix/drive_c

# Waits until the prefix's processes have all ended (the uninstaller
# returns at once and goes on as a copy of itself).
wait_for_prefix() {
    timeout 60 wineserver -w || fail "$1 still running after 60 s"
}

# Reads a value of the installed-programs entry, or nothing.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trisym'
uninstall_value() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^[[:space:]]*$1[[:space:]]\+REG_SZ[[:space:]]\+//p" || true
}

# Install silently into the default folder.
timeout 90 wine "$installer" /S >"$work/install.log" 2>&1 ||
    fail "the silent install failed (status $?): $(tail -5 "$work/install.log")"
wait_for_prefix "the installer"

installed=$drive_c/Program\ Files/Trisym
[ -d "$installed" ] ||
    fail "nothing in C:\\Program Files\\Trisym; Program Files holds: $(cd "$drive_c/Program Files" && find . -mindepth 1 -maxdepth 1 -printf '%P ')"
for file in trisym.exe trisym-convert.exe help/index.html Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "the installer put no $file into C:\\Program Files\\Trisym"
done
[ "$(timeout 60 wine 'C:\Program Files\Trisym\trisym-convert.exe' -i 5 </dev/null 2>"$work/convert.log")" = 1I1 ] ||
    fail "the installed trisym-convert.exe does not convert 5: $(tail -5 "$work/convert.log")"
cmp -s "$installed/help/index.html" "$source/docs/help/index.html" ||
    fail "the installed help/index.html differs from docs/help/index.html"
grep -q 'pei-x86-64' <<<"$(x86_64-w64-mingw32-objdump -f "$installed/trisym.exe")" ||
    fail "the installed trisym.exe is not a 64-bit Windows program"
[ "$(exe_icon "$installed/Uninstall.exe")" = "$program_icon" ] || fail "the uninstaller's icon is not packaging/trisym.ico"

# The Start-menu entry: for all users when the installer runs as an
# administrator (as under Wine), else for the current one.
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
             "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs)
shortcut=""
for menu in "${start_menus[@]}"; do
    if [ -f "$menu/Trisym/Trisym.lnk" ]; then
        shortcut=$menu/Trisym/Trisym.lnk
    fi
done
[ -n "$shortcut" ] || fail "no Start-menu entry Trisym\\Trisym.lnk; the menus hold: $(find "${start_menus[@]}" -name '*.lnk' 2>/dev/null | tr '\n' ' ')"
grep -qiF 'C:\Program Files\Trisym\trisym.exe' <<<"$(strings "$shortcut")" ||
    fail "the Start-menu entry does not point at C:\\Program Files\\Trisym\\trisym.exe"
[ -f "$(dirname "$shortcut")/Uninstall.lnk" ] || fail "no Start-menu entry for the uninstaller"

# The installed-programs entry.
[ "$(uninstall_value DisplayName)" = Trisym ] || fail "the installed-programs entry is not named Trisym: '$(uninstall_value DisplayName)'"
[ "$(uninstall_value DisplayVersion)" = "$version" ] ||
    fail "the installed-programs entry has version '$(uninstall_value DisplayVersion)', not $version"
wait_for_prefix "reg"

# Installing again over the installed copy (it first removes that copy
# silently) leaves one working install.
timeout 90 wine "$installer" /S >"$work/reinstall.log" 2>&1 ||
    fail "the silent install over an installed copy failed (status $?): $(tail -5 "$work/reinstall.log")"
wait_for_prefix "the second installer"
for file in trisym.exe trisym-convert.exe help/index.html Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "after installing again there is no $file in C:\\Program Files\\Trisym"
done
[ -f "$shortcut" ] || fail "after installing again there is no Start-menu entry"

# Uninstall silently; it returns at once, so wait for the prefix to settle
# and then for the files to be gone.
timeout 60 wine "C:\\Program Files\\Trisym\\Uninstall.exe" /S >"$work/uninstall.log" 2>&1 ||
    fail "the silent uninstall failed (status $?): $(tail -5 "$work/uninstall.log")"
wait_for_prefix "the uninstaller"
uninstalled() { ! [ -e "$installed" ] && ! [ -e "$shortcut" ]; }
wait_until 20 uninstalled || true
[ -e "$installed" ] && fail "the uninstaller left C:\\Program Files\\Trisym: $(cd "$installed" && find . -mindepth 1 | tr '\n' ' ')"
[ -e "$shortcut" ] && fail "the uninstaller left the Start-menu entry $shortcut"
[ -e "$(dirname "$shortcut")" ] && fail "the uninstaller left the Start-menu folder Trisym"
[ -z "$(uninstall_value DisplayName)" ] || fail "the uninstaller left the installed-programs entry"

echo "1 passed, 0 failed"
