#!/usr/bin/env bash
# The installer and the uninstaller page by page, as a person goes through
# them with the Enter key, under Wine on an X server of its own, in a
# prefix whose system language is Russian (ru) or English (en): every text
# of every page is in that language (window_texts.exe reads them; an
# installer folder's name aside), the pages come in their order (welcome,
# for whom, folder, Start-menu folder, finish) with no question before
# them, the finish page's "Run Trisym" is ticked and Finish starts the
# program, whose window then closes with Alt+F4; the Start-menu link of
# the uninstaller is named in the language too, and the uninstaller, in it
# as well, leaves nothing behind. In the Russian prefix the installer runs
# over an installed copy that looks newer, and replaces it in place.
# Each page's picture goes to the folder TRISYM_INSTALLER_PICTURES when
# that is set.
# Usage: installer_pages_test.sh BUILD_DIR VERSION WINDOW_TEXTS_EXE ru|en
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/../../support/wine_prefix.sh"

build=$1
version=$2
window_texts=$(realpath "$3")
language=$4

# What identifies each page in the language: its title (the Modern UI's
# and MultiUser's own texts), the installer's captions, the choice for all
# users, the finish page's check box and the uninstaller's link.
case $language in
    ru)
        locale=ru_RU
        setup="Установка Trisym $version"
        uninstall="Удаление Trisym $version"
        welcome_title="Вас приветствует мастер установки Trisym $version"
        mode_title="Режим установки"
        all_users_box="Установить для всех пользователей"
        folder_title="Выбор папки установки"
        menu_title='Папка в меню "Пуск"'
        finish_title="Завершение работы мастера установки Trisym $version"
        run_box="&Запустить Trisym $version"
        confirm_title="Удаление Trisym $version"
        removed_title="Удаление завершено"
        uninstall_link="Удалить Trisym"
        ;;
    en)
        locale=en_US
        setup="Trisym $version Setup"
        uninstall="Trisym $version Uninstall"
        welcome_title="Welcome to Trisym $version Setup"
        mode_title="Choose Users"
        all_users_box="Install for anyone using this computer"
        folder_title="Choose Install Location"
        menu_title="Choose Start Menu Folder"
        finish_title="Completing Trisym $version Setup"
        run_box="&Run Trisym $version"
        confirm_title="Uninstall Trisym $version"
        removed_title="Uninstallation Complete"
        uninstall_link="Uninstall Trisym"
        ;;
    *) fail "no language '$language' (ru or en)" ;;
esac

# The system's language: the locale, made here (the machine need not have
# it), in the environment Wine takes it from, from the start (this shell
# reads it then); and a display of its own, where a random first number
# keeps tests that start at the same moment off each other's display.
if [ -z "${TRISYM_PAGES_TEST_LOCALE:-}" ]; then
    locales=$(mktemp -d)
    localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" >"$locales/localedef.log" 2>&1 ||
        fail "localedef cannot make $locale.UTF-8: $(tail -3 "$locales/localedef.log"; rm -rf "$locales")"
    exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE TRISYM_PAGES_TEST_LOCALE="$locales" LOCPATH="$locales" \
        LANG="$locale.UTF-8" xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 1024x768x24" "$0" "$@"
fi
at_exit rm -rf "$TRISYM_PAGES_TEST_LOCALE"
# Before the prefix's own TMPDIR takes over.
screenshot_on_failure "${TMPDIR:-/tmp}/trisym-installer-pages-$language-failure.png"

work=  # new_wine_prefix makes it
new_wine_prefix
prefix=$WINEPREFIX
pictures=${TRISYM_INSTALLER_PICTURES:-$work/pictures}
mkdir -p "$pictures"

(cd "$build" && cpack -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G NSIS failed: $(tail -5 "$work/cpack.log")"
installer=$work/package/trisym-$version-win64.exe
[ -f "$installer" ] || fail "cpack made no $installer"

boot_wine_prefix || fail "the Wine prefix could not be made: $(tail -5 "$work/wineboot.log")"
locale_name=$(wine reg query 'HKCU\Control Panel\International' /v LocaleName 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *LocaleName *REG_SZ *//p')
[ "$locale_name" = "${locale/_/-}" ] || fail "the prefix's locale is '$locale_name', not ${locale/_/-}"

entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trisym'
program_files='C:\Program Files\Trisym'
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Trisym"

if [ "$language" = ru ]; then
    timeout 90 wine "$installer" /S >"$work/install.log" 2>&1 || fail "the silent install failed: $(tail -5 "$work/install.log")"
    wine reg add "$entry" /v DisplayVersion /d 99.0.0.0 /f >/dev/null 2>&1 || fail "cannot make the copy look newer"
fi

# The texts of the window captioned exactly CAPTION (trailing blanks
# aside): its own line and its controls', as window_texts.exe prints them.
window_lines() {
    wine "$window_texts" 2>/dev/null | tr -d '\r' | awk -F '\t' -v caption="$1" '
        $1 == "window" { name = $2; sub(/ +$/, "", name); inside = (name == caption) }
        inside'
}

# The mapped X window of that caption.
x_window() {
    local ids
    mapfile -t ids < <(xdotool search --onlyvisible --name "^$1" 2>/dev/null || true)
    named_among "$1" "${ids[@]}" || named_among "$1 " "${ids[@]}"
}

# Every text the page shows (but an edit box's, a folder's name) is in the
# language: Russian ones have no Latin letter beyond the name Trisym, and
# some Cyrillic; English ones no Cyrillic and no word of the tool that made
# the installer.
check_language() {
    local what=$1 lines=$2 kind class text rest found=""
    while IFS=$'\t' read -r kind class _ text; do
        if [ "$kind" = window ]; then
            text=$class
        elif [ "$class" = Edit ]; then
            continue
        fi
        rest=${text//Trisym/}
        case $language in
            ru)
                if LC_ALL=C grep -q '[A-Za-z]' <<<"$rest"; then
                    fail "$what shows a text not in Russian: '$text'"
                fi
                if LC_ALL=C grep -q $'[\xd0\xd1]' <<<"$rest"; then found=1; fi
                ;;
            en)
                if LC_ALL=C grep -q $'[\xd0\xd1]' <<<"$rest"; then
                    fail "$what shows a text not in English: '$text'"
                fi
                if grep -qiE 'nullsoft|nsis' <<<"$text"; then fail "$what names the installer's maker: '$text'"; fi
                if LC_ALL=C grep -q '[A-Za-z]' <<<"$rest"; then found=1; fi
                ;;
        esac
    done <<<"$lines"
    [ -n "$found" ] || fail "$what shows no text in its language: $lines"
    return 0
}

# wait_for_page CAPTION TITLE WHAT: waits for the window CAPTION to show
# the page whose texts include TITLE, checks their language, keeps them in
# `page` and takes the window's picture.
shot=0
wait_for_page() {
    local caption=$1 title=$2 what=$3
    page_shown() {
        page=$(window_lines "$caption")
        grep -qF -- $'\t'"$title" <<<"$page"
    }
    wait_until 40 page_shown || fail "no $what page; the window '$caption' shows: $page"
    check_language "the $what page" "$page"
    shot=$((shot + 1))
    import -window "$(x_window "$caption")" "$pictures/$language-$shot-${what// /-}.png" 2>/dev/null || true
}

# The page shows this control line (CLASS, STATE, TEXT).
expect_control() {
    grep -qxF "control"$'\t'"$1"$'\t'"$2"$'\t'"$3" <<<"$page" ||
        fail "the page has no $1 '$3' ($2); it shows: $page"
}

no_x_window() { ! x_window "$1" >/dev/null; }

press_enter() {
    focus_window "$(x_window "$1")"
    xdotool key Return
}

start_process wine "$installer" >"$work/gui-install.log" 2>&1
installer_pid=$!

wait_for_page "$setup" "$welcome_title" welcome
press_enter "$setup"
wait_for_page "$setup" "$mode_title" "install mode"
# For all users (Wine's user is an administrator), or for the user alone.
expect_control Button checked "$all_users_box"
[ "$(grep -c $'^control\tButton\tunchecked\t' <<<"$page")" -eq 1 ] || fail "the install mode page has not two choices: $page"
press_enter "$setup"
wait_for_page "$setup" "$folder_title" folder
expect_control Edit - "$program_files"
press_enter "$setup"
wait_for_page "$setup" "$menu_title" "Start menu"
expect_control Edit - Trisym
press_enter "$setup"
wait_for_page "$setup" "$finish_title" finish
expect_control Button checked "$run_box"
press_enter "$setup"

# Finish: the installer ends and the program starts.
expect_clean_end 30 "$installer_pid" "the installer" "Finish"
program=$(wait_for_window_named Trisym "the program's window after Finish" 60)
focus_window "$program"
xdotool key alt+F4
wait_for_window_gone Trisym "the program's window (Alt+F4)"
timeout 60 wineserver -w || fail "the prefix's programs still run 60 s after Finish"

# The installed copy, in place of the one before: one entry, this version.
[ "$(wine reg query "$entry" /v DisplayVersion 2>/dev/null | tr -d '\r' | sed -n 's/^ *DisplayVersion *REG_SZ *//p')" = "$version" ] ||
    fail "the installed-programs entry does not name version $version"
links=$(cd "$menu" 2>/dev/null && find . -type f -printf '%P\n' | sort) || fail "no Start-menu folder Trisym"
[ "$links" = "$(printf '%s\n' "Trisym.lnk" "$uninstall_link.lnk" | sort)" ] ||
    fail "the Start-menu folder Trisym holds: $(tr '\n' ' ' <<<"$links")"

# The uninstaller: it hands over to a copy of itself and ends at once.
start_process wine "$program_files\\Uninstall.exe" >"$work/gui-uninstall.log" 2>&1
wait_for_page "$uninstall" "$confirm_title" "uninstall"
expect_control Edit - "$program_files"
press_enter "$uninstall"
wait_for_page "$uninstall" "$removed_title" "uninstalled"
press_enter "$uninstall"
wait_until 20 no_x_window "$uninstall" || fail "the uninstaller's window did not close"
timeout 60 wineserver -w || fail "the uninstaller still runs 60 s after it closed"
[ -e "$(winepath -u "$program_files")" ] && fail "the uninstaller left $program_files"
[ -e "$menu" ] && fail "the uninstaller left the Start-menu folder Trisym"
wine reg query "$entry" >/dev/null 2>&1 && fail "the uninstaller left the installed-programs entry"
wine reg query 'HKLM\Software\Trisym' >/dev/null 2>&1 && fail "the uninstaller left HKLM\\Software\\Trisym"

echo "1 passed, 0 failed"
