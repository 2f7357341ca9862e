#!/usr/bin/env bash
# The NSIS installer, run silently under Wine in a prefix of its own: CPack
# makes it from the build tree; it carries the program's icon and a version
# record. For all users it puts exactly what the install rules stage (with
# the uninstaller beside it) into Program Files\Trisym, the Start-menu
# folder Trisym (the program, "Uninstall Trisym") for all users and the
# complete entry of the installed-programs list into HKLM; installed again,
# over the same version and over a copy that looks newer and still has
# what CPack's own installer left, it replaces the copy in place, leaving
# one entry. With /CurrentUser it does the same for the current user alone
# (their own programs folder, Start menu and HKCU), beside a copy for all
# users or without one, and /D= chooses the folder. Each entry's
# QuietUninstallString takes its copy away and leaves the other, and
# leaves nothing of it behind, the Software\Trisym key included.
# Wine runs every program as an administrator: a user without those rights
# is not tried; /CurrentUser takes the path such a user gets.
# Usage: installer_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/../../support/wine_prefix.sh"

build=$1
source=$2
version=$3

work=  # new_wine_prefix makes it
new_wine_prefix
prefix=$WINEPREFIX
unset DISPLAY WAYLAND_DISPLAY

# The package: a 64-bit installer named after the version.
(cd "$build" && cpack -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G NSIS failed: $(tail -5 "$work/cpack.log"; tail -5 "$work"/package/_CPack_Packages/*/NSIS/NSISOutput.log 2>/dev/null)"
name=trisym-$version-win64
installer=$work/package/$name.exe
[ -f "$installer" ] || fail "no $name.exe; cpack made: $(ls "$work/package")"
grep -q 'pei-x86-64' <<<"$(x86_64-w64-mingw32-objdump -f "$installer")" ||
    fail "$name.exe is not a 64-bit Windows program"
# What the install rules put into the package, as CPack staged it.
staged=$work/package/_CPack_Packages/win64/NSIS/$name
for program in trisym.exe trisym-convert.exe; do
    [ -f "$staged/$program" ] || fail "CPack staged no $program in $staged"
done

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

# The installer's version record, as its Properties show it: the numbers
# and the strings of each of its languages (Debian's python3-pefile).
record=$(/usr/bin/python3 - "$installer" <<'PYTHON'
import sys
import pefile
pe = pefile.PE(sys.argv[1])
# One record for each language, each with its numbers and its strings.
for fixed in pe.VS_FIXEDFILEINFO:
    for name, ms, ls in (("file", fixed.FileVersionMS, fixed.FileVersionLS),
                         ("product", fixed.ProductVersionMS, fixed.ProductVersionLS)):
        print("%s=%d.%d.%d.%d" % (name, ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF))
for record in pe.FileInfo:
    for info in record:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                for key, value in sorted(table.entries.items()):
                    print("%s:%s=%s" % (table.LangID.decode(), key.decode(), value.decode().rstrip("\0")))
PYTHON
) || fail "pefile cannot read the installer's version record"
numbers=$(grep -v : <<<"$record" | sort -u)
[ "$numbers" = "$(printf '%s\n' "file=$version" "product=$version")" ] ||
    fail "the installer's version record has the numbers $(tr '\n' ' ' <<<"$numbers")"
languages=$(sed -n 's/^\([0-9a-fA-F]\{4\}\)[0-9a-fA-F]\{4\}:.*/\1/p' <<<"$record" | sort -u)
[ "$(tr '\n' ' ' <<<"$languages")" = "0409 0419 " ] ||
    fail "the installer's version record should be in English (0409) and Russian (0419): $(tr '\n' ' ' <<<"$languages")"
for language in $languages; do
    language=$(grep -o "^${language}[0-9a-fA-F]\{4\}" <<<"$record" | head -1)
    for line in "ProductName=Trisym" "ProductVersion=$version" "FileVersion=$version" \
                "CompanyName=Trisym" "OriginalFilename=$name.exe"; do
        grep -qxF "$language:$line" <<<"$record" || fail "the installer's version record ($language) has no $line: $record"
    done
    grep -q "^$language:FileDescription=.*Trisym $version" <<<"$record" ||
        fail "the installer's version record ($language) does not describe it: $record"
done

wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot -i failed: $(tail -5 "$work/wineboot.log")"
drive_c=$prefix/drive_c

# unix_path PATH: the prefix's own file for a Windows path on drive C,
# found without starting a Wine program (winepath once printed nothing here
# on a loaded machine, while the installed files stood where it should
# have pointed).
unix_path() {
    local path=$1
    [[ $path =~ ^[Cc]:\\ ]] || fail "not a path on drive C: '$path'"
    path=${path:3}
    printf '%s/%s\n' "$drive_c" "${path//\\//}"
}

# Waits until the prefix's processes have all ended (the uninstaller
# returns at once and goes on as a copy of itself).
wait_for_prefix() {
    timeout 60 wineserver -w || fail "$1 still running after 60 s"
}

tab=$'\t'
# The installed-programs entries: under HKLM or HKCU.
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The values of a key, one a line: NAME<TAB>TYPE<TAB>DATA (nothing when the
# key is missing).
key_values() {
    { wine reg query "$1" 2>/dev/null || true; } | tr -d '\r' |
        sed -n 's/^    \([^ ].*\)    \(REG_[A-Z_]*\)    \(.*\)$/\1\t\2\t\3/p'
}
# A value of the entry as TYPE<TAB>DATA, or nothing.
entry_value() {
    key_values "$1\\$uninstall_key\\Trisym" | sed -n "s/^$2\t//p"
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
# The names of the installed-programs entries that are Trisym's.
trisym_entries() {
    { wine reg query "$1\\$uninstall_key" 2>/dev/null || true; } | tr -d '\r' | grep -i 'Trisym' || true
}
wait_for_prefix "wineboot"

# Runs the installer silently with the given options.
install_silently() {
    local what=$1
    shift
    timeout 90 wine "$installer" /S "$@" >"$work/install.log" 2>&1 ||
        fail "$what failed (status $?): $(tail -5 "$work/install.log")"
    wait_for_prefix "$what"
}

# check_installed ROOT FOLDER MENU: what an install leaves. ROOT is the
# registry's HKLM or HKCU, FOLDER the install folder as Windows names it,
# MENU the Start menu's Programs folder (Unix path) that has its links.
check_installed() {
    local root=$1 folder=$2 menu=$3 installed
    installed=$(unix_path "$folder")
    [ -d "$installed" ] || fail "nothing in $folder"

    # Exactly the staged files, byte for byte, and the uninstaller.
    local files expected file
    files=$(cd "$installed" && find . -type f -printf '%P\n' | sort)
    expected=$( (cd "$staged" && find . -type f -printf '%P\n'; echo Uninstall.exe) | sort)
    [ "$files" = "$expected" ] ||
        fail "$folder holds $(tr '\n' ' ' <<<"$files")instead of $(tr '\n' ' ' <<<"$expected")"
    while read -r file; do
        cmp -s "$installed/$file" "$staged/$file" || fail "the installed $file differs from the staged one"
    done < <(cd "$staged" && find . -type f -printf '%P\n')
    cmp -s "$installed/help/index.html" "$source/docs/help/index.html" ||
        fail "the installed help/index.html differs from docs/help/index.html"
    [ "$(exe_icon "$installed/Uninstall.exe")" = "$program_icon" ] || fail "the uninstaller's icon is not packaging/trisym.ico"

    # The Start-menu folder: the program and the uninstaller, in English.
    local links
    links=$(cd "$menu/Trisym" 2>/dev/null && find . -type f -printf '%P\n' | sort) ||
        fail "no Start-menu folder Trisym in $menu"
    [ "$links" = "$(printf '%s\n' "Trisym.lnk" "Uninstall Trisym.lnk")" ] ||
        fail "the Start-menu folder Trisym holds: $(tr '\n' ' ' <<<"$links")"
    grep -qiF "$folder\\trisym.exe" <<<"$(strings "$menu/Trisym/Trisym.lnk")" ||
        fail "the Start-menu entry does not point at $folder\\trisym.exe"
    grep -qiF "$folder\\Uninstall.exe" <<<"$(strings "$menu/Trisym/Uninstall Trisym.lnk")" ||
        fail "the Start-menu entry 'Uninstall Trisym' does not point at $folder\\Uninstall.exe"

    # The installed-programs entry: each value with its type; the size is
    # what the folder holds, in KiB; the help link opens the installed page.
    local size=0 bytes
    while read -r bytes; do
        size=$((size + bytes))
    done < <(find "$installed" -type f -printf '%s\n')
    local -A values=(
        [DisplayName]="REG_SZ${tab}Trisym $version"
        [DisplayVersion]="REG_SZ${tab}$version"
        [Publisher]="REG_SZ${tab}Trisym"
        [DisplayIcon]="REG_SZ${tab}$folder\\trisym.exe"
        [InstallLocation]="REG_SZ${tab}$folder"
        [EstimatedSize]="REG_DWORD${tab}$(printf '0x%x' $((size / 1024)))"
        [UninstallString]="REG_SZ${tab}\"$folder\\Uninstall.exe\""
        [QuietUninstallString]="REG_SZ${tab}\"$folder\\Uninstall.exe\" /S"
        [NoModify]="REG_DWORD${tab}0x1"
        [NoRepair]="REG_DWORD${tab}0x1"
    )
    local value
    for value in "${!values[@]}"; do
        [ "$(entry_value "$root" "$value")" = "${values[$value]}" ] ||
            fail "$root's entry has $value '$(entry_value "$root" "$value")', expected '${values[$value]}' (all: $(key_values "$root\\$uninstall_key\\Trisym" | tr '\n\t' '; '))"
    done
    local help
    help=$(entry_value "$root" HelpLink)
    [ "${help%%"$tab"*}" = REG_SZ ] || fail "$root's entry has no HelpLink string: '$help'"
    cmp -s "$(unix_path "${help#*"$tab"}")" "$source/docs/help/index.html" ||
        fail "$root's HelpLink '${help#*"$tab"}' is not the installed help page"

    # One entry in ROOT.
    [ "$(trisym_entries "$root" | wc -l)" -eq 1 ] || fail "$root has the entries: $(trisym_entries "$root")"
}

# uninstall_quietly ROOT MENU: runs the entry's QuietUninstallString and
# expects nothing of the install left.
uninstall_quietly() {
    local root=$1 menu=$2 quiet folder installed
    quiet=$(entry_value "$root" QuietUninstallString)
    quiet=${quiet#*"$tab"}
    [[ $quiet =~ ^\"(.*)\"\ /S$ ]] || fail "$root's QuietUninstallString is '$quiet'"
    folder=$(entry_value "$root" InstallLocation)
    installed=$(unix_path "${folder#*"$tab"}")
    timeout 60 wine "${BASH_REMATCH[1]}" /S >"$work/uninstall.log" 2>&1 ||
        fail "the silent uninstall failed (status $?): $(tail -5 "$work/uninstall.log")"
    wait_for_prefix "the uninstaller"
    uninstalled() { ! [ -e "$installed" ] && ! [ -e "$menu/Trisym" ]; }
    wait_until 20 uninstalled || true
    [ -e "$installed" ] && fail "the uninstaller left ${folder#*"$tab"}: $(cd "$installed" && find . -mindepth 1 | tr '\n' ' ')"
    [ -e "$menu/Trisym" ] && fail "the uninstaller left the Start-menu folder Trisym: $(find "$menu/Trisym" | tr '\n' ' ')"
    [ -z "$(trisym_entries "$root")" ] || fail "the uninstaller left the installed-programs entry in $root"
    key_exists "$root\\Software\\Trisym" && fail "the uninstaller left $root\\Software\\Trisym"
    return 0
}

all_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
program_files='C:\Program Files\Trisym'

# windows_folder NAME: the folder %NAME% names, as a Windows path. On a
# loaded machine a wine started just as the prefix's last one winds down
# may fail at once and print nothing: it is asked again.
windows_folder() {
    local value="" attempt
    for attempt in 1 2 3; do
        if value=$(wine cmd /c echo "%$1%" 2>>"$work/cmd.log" | tr -d '\r') && [[ $value == C:\\* ]]; then
            printf '%s\n' "$value"
            return 0
        fi
        wait_for_prefix "cmd"
    done
    fail "no %$1% after $attempt tries: '$value' ($(tail -3 "$work/cmd.log"))"
}
local_app_data=$(windows_folder LOCALAPPDATA)
app_data=$(windows_folder APPDATA)
user_menu="$(winepath -u "$app_data")/Microsoft/Windows/Start Menu/Programs"

# For all users (Wine's user is an administrator), into the default folder.
install_silently "the silent install"
check_installed HKLM "$program_files" "$all_menu"
[ -z "$(trisym_entries HKCU)" ] || fail "the install for all users wrote an entry into HKCU"
# The command-line converter works where it was installed.
[ "$(timeout 60 wine "$program_files\\trisym-convert.exe" -i 5 </dev/null 2>"$work/convert.log")" = 1I1 ] ||
    fail "the installed trisym-convert.exe does not convert 5: $(tail -5 "$work/convert.log")"

# The same version again: in place, no second entry.
install_silently "the silent install over the same version" /AllUsers
check_installed HKLM "$program_files" "$all_menu"

# Over a copy that looks newer and has what CPack's installer left: its
# key Software\Trisym\Trisym, its values, its Start-menu link
# Uninstall.lnk. The install replaces it in place all the same.
entry="HKLM\\$uninstall_key\\Trisym"
for change in DisplayVersion=99.0.0.0 DisplayName=Trisym DoNotAddToPath=1; do
    wine reg add "$entry" /v "${change%%=*}" /t REG_SZ /d "${change#*=}" /f >/dev/null 2>&1 ||
        fail "cannot set ${change%%=*}"
done
wine reg add 'HKLM\Software\Trisym\Trisym' /ve /d "$program_files" /f >/dev/null 2>&1 || fail "cannot add Software\\Trisym\\Trisym"
cp "$all_menu/Trisym/Uninstall Trisym.lnk" "$all_menu/Trisym/Uninstall.lnk"
wait_for_prefix "reg"
install_silently "the silent install over a newer-looking copy"
check_installed HKLM "$program_files" "$all_menu"
[ -z "$(entry_value HKLM DoNotAddToPath)" ] || fail "the install kept the old entry's DoNotAddToPath"
key_exists 'HKLM\Software\Trisym' && fail "the install kept HKLM\\Software\\Trisym of CPack's installer"

# For the current user beside that: their own programs folder, Start menu
# and entry in HKCU, the copy for all users untouched; and uninstalling
# theirs takes that copy alone.
install_silently "the silent install for the current user" /CurrentUser
check_installed HKCU "$local_app_data\\Programs\\Trisym" "$user_menu"
check_installed HKLM "$program_files" "$all_menu"
uninstall_quietly HKCU "$user_menu"
check_installed HKLM "$program_files" "$all_menu"
uninstall_quietly HKLM "$all_menu"

# For the current user alone, as a user without administrator rights
# would, into a folder of their choice (one without spaces: Wine would
# quote the argument, and /D= must stand unquoted): nothing goes where
# all users' programs are.
install_silently "the silent install for the current user into another folder" /CurrentUser '/D=C:\Tools\Trisym'
check_installed HKCU 'C:\Tools\Trisym' "$user_menu"
[ -z "$(trisym_entries HKLM)" ] || fail "the install for the current user wrote an entry into HKLM"
[ -e "$drive_c/Program Files/Trisym" ] && fail "the install for the current user wrote into Program Files"
[ -e "$all_menu/Trisym" ] && fail "the install for the current user wrote into the Start menu of all users"
uninstall_quietly HKCU "$user_menu"

echo "1 passed, 0 failed"
