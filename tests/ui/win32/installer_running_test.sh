#!/usr/bin/env bash
# The installer over a copy in use, under Wine on an X server of its own,
# in a prefix whose system language is Russian (ru) or English (en). An
# older-looking copy is installed for all users and its trisym.exe runs:
# the silent installer stops with a failure, and the one a person goes
# through asks, in the language, to close Trisym, with a box whose text
# names its buttons as they read («Повтор», «Отмена»: Retry, Cancel);
# Cancel, like the silent stop, leaves the copy exactly as it was, file by
# file (their bytes), link by link and value by value of its entry. With
# Trisym closed, Retry goes on to a complete install of this version. A
# file of the copy held open by another program (which the installer
# cannot write) ends a silent install the same way, the copy as it was.
# Usage: installer_running_test.sh BUILD_DIR VERSION WINDOW_TEXTS_EXE FILE_HOLDER_EXE ru|en
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/../../support/wine_prefix.sh"

build=$1
version=$2
window_texts=$(realpath "$3")
file_holder=$(realpath "$4")
language=$5

case $language in
    ru)
        locale=ru_RU
        setup="Установка Trisym $version"
        running_text="Trisym сейчас работает"
        retry=Повтор cancel=Отмена
        aborted_title="Установка прервана"
        finish_title="Завершение работы мастера установки Trisym $version"
        ;;
    en)
        locale=en_US
        setup="Trisym $version Setup"
        running_text="Trisym is running"
        retry=Retry cancel=Cancel
        aborted_title="Installation Aborted"
        finish_title="Completing Trisym $version Setup"
        ;;
    *) fail "no language '$language' (ru or en)" ;;
esac

# The system's language from the start, and a display of its own (as in
# installer_pages_test.sh).
if [ -z "${TRISYM_RUNNING_TEST_LOCALE:-}" ]; then
    locales=$(mktemp -d)
    localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" >"$locales/localedef.log" 2>&1 ||
        fail "localedef cannot make $locale.UTF-8: $(tail -3 "$locales/localedef.log"; rm -rf "$locales")"
    exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE TRISYM_RUNNING_TEST_LOCALE="$locales" LOCPATH="$locales" \
        LANG="$locale.UTF-8" xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 1024x768x24" "$0" "$@"
fi
at_exit rm -rf "$TRISYM_RUNNING_TEST_LOCALE"
screenshot_on_failure "${TMPDIR:-/tmp}/trisym-installer-running-$language-failure.png"
export program_classname='^trisym\.exe$'

work=  # new_wine_prefix makes it
new_wine_prefix
prefix=$WINEPREFIX

(cd "$build" && cpack -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack -G NSIS failed: $(tail -5 "$work/cpack.log")"
installer=$work/package/trisym-$version-win64.exe
staged=$work/package/_CPack_Packages/win64/NSIS/trisym-$version-win64
[ -f "$installer" ] || fail "cpack made no $installer"

boot_wine_prefix || fail "the Wine prefix could not be made: $(tail -5 "$work/wineboot.log")"

entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trisym'
program_files='C:\Program Files\Trisym'
installed=$prefix/drive_c/Program\ Files/Trisym
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Trisym"

wait_for_prefix() { timeout 60 wineserver -w || fail "$1 still running after 60 s"; }

# Everything of the copy: each file of its folder and of its Start-menu
# folder with its bytes' digest, and each value of its entry.
snapshot() {
    local folder
    for folder in "$installed" "$menu"; do
        echo "folder $folder"
        if [ -d "$folder" ]; then
            (cd "$folder" && find . -type f -printf '%P\n' | LC_ALL=C sort | while read -r file; do
                printf '%s %s\n' "$(sha256sum <"$file" | cut -d' ' -f1)" "$file"
            done)
        fi
    done
    echo "entry"
    { wine reg query "$entry" 2>/dev/null || true; } | tr -d '\r' | { grep '^    ' || true; } | LC_ALL=C sort
}

expect_as_before() {
    local now
    now=$(snapshot)
    [ "$now" = "$before" ] || fail "$1 changed the installed copy: $(diff <(echo "$before") <(echo "$now") | grep '^[<>]' | tr '\n' ' ')"
}

# An older-looking copy: installed, then its help page and its entry's
# version changed, so that a complete install is told from it.
timeout 90 wine "$installer" /S >"$work/install.log" 2>&1 || fail "the first install failed: $(tail -5 "$work/install.log")"
wait_for_prefix "the first install"
make_older() {
    echo "<!-- an older copy -->" >>"$installed/help/index.html"
    wine reg add "$entry" /v DisplayVersion /d 0.9.0.0 /f >/dev/null 2>&1 || fail "cannot make the copy look older"
    wait_for_prefix "reg"
}
make_older
before=$(snapshot)
grep -q 'Trisym.lnk' <<<"$before" || fail "the first install made no Start-menu link: $before"
grep -q 'DisplayVersion.*0\.9\.0\.0' <<<"$before" || fail "the entry does not look older: $before"

start_process wine "$program_files\\trisym.exe" >/dev/null 2>&1
program_pid=$!
program=$(wait_for_trisym_window)

# Silently: it stops, with a failure.
status=0
timeout 90 wine "$installer" /S >"$work/install.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the silent install over a running Trisym claims success"
[ "$status" -ne 124 ] || fail "the silent install over a running Trisym hung"
expect_as_before "the silent install over a running Trisym"

# The texts of the windows captioned CAPTION (trailing blanks aside: the
# installer's window and its box), as window_texts.exe prints them.
window_lines() {
    wine "$window_texts" 2>/dev/null | tr -d '\r' | awk -F '\t' -v caption="$1" '
        $1 == "window" { name = $2; sub(/ +$/, "", name); inside = (name == caption) }
        inside'
}
# The mapped X windows captioned CAPTION (or with a blank after it, as
# the installer's own window is once its pages change), oldest first: the
# installer's window, then its box when one is shown.
x_windows() {
    local ids id name
    mapfile -t ids < <(xdotool search --onlyvisible --name "^$1" 2>/dev/null | sort -n || true)
    for id in "${ids[@]}"; do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        if [ "$name" = "$1" ] || [ "$name" = "$1 " ]; then
            echo "$id"
        fi
    done
}
installer_window() { x_windows "$setup" | head -1 | grep .; }
box_window() { [ "$(x_windows "$setup" | wc -l)" -ge 2 ] && x_windows "$setup" | tail -1; }
press() {
    focus_window "$1"
    xdotool key "$2"
}
# press_until WINDOW KEY CONDITION...: presses the key again (the focus may
# not have reached the window yet) until the condition holds, five times
# at most.
press_until() {
    local window=$1 key=$2
    shift 2
    for _ in 1 2 3 4 5; do
        press "$window" "$key"
        if wait_until 4 "$@"; then
            return 0
        fi
    done
    return 1
}

# click_button LABEL SHOWING: clicks the button LABEL of the window that
# shows SHOWING, whatever has the focus.
click_button() { wine "$window_texts" --click "$1" "$2" >/dev/null 2>&1; }

# Through the pages with Enter up to the box (the installer's own window
# is captioned with a blank at the end, the box without).
box_shown() {
    box=$(window_lines "$setup" | awk -v text="$running_text" '
        $1 == "window" { if (found) exit; block = "" }
        { block = block $0 "\n"; if (index($0, text)) found = 1 }
        END { if (found) printf "%s", block }')
    [ -n "$box" ] && box_window >/dev/null
}
run_to_the_box() {
    start_process wine "$installer" >"$work/gui-install.log" 2>&1
    installer_pid=$!
    local page
    for page in welcome "install mode" folder "Start menu"; do
        wait_until 40 installer_window >/dev/null || fail "no installer window for the $page page"
        sleep 2
        press "$(installer_window)" Return
    done
    wait_until 40 box_shown || fail "no box asking to close Trisym; the installer shows: $(window_lines "$setup")"
    box_id=$(box_window)
}

# The box's text names each of its buttons as the button reads.
expect_buttons_named() {
    local what=$1 lines=$2 text buttons=() label
    text=$(awk -F '\t' '$1 == "control" && $2 == "Static" && $4 != "" { print $4 }' <<<"$lines")
    mapfile -t buttons < <(awk -F '\t' '$1 == "control" && $2 == "Button" { print $4 }' <<<"$lines")
    [ "${#buttons[@]}" -eq 2 ] || fail "$what has not two buttons: $lines"
    for label in "${buttons[@]}"; do
        label=${label//&/}
        if [ "$language" = ru ]; then
            grep -qF "«$label»" <<<"$text" || fail "$what does not name its button «$label»: $text"
        else
            grep -qF "$label" <<<"$text" || fail "$what does not name its button $label: $text"
        fi
    done
}

run_to_the_box
expect_buttons_named "the box asking to close Trisym" "$box"
[ "$(awk -F '\t' '$2 == "Button" { gsub("&", "", $4); print $4 }' <<<"$box")" = "$retry"$'\n'"$cancel" ] ||
    fail "the box's buttons are not $retry, $cancel: $box"
import -window "$box_id" "$work/box.png" 2>/dev/null || true
box_gone() { ! grep -qF "$running_text" <<<"$(window_lines "$setup")"; }
click_button "$cancel" "$running_text" || fail "the box has no button $cancel"
wait_until 20 box_gone || fail "$cancel did not close the box"
# The install stopped: its window closes with its Cancel button.
sleep 2
aborted() { window_lines "$setup" | grep -qF "$aborted_title"; }
wait_until 20 aborted || fail "the installer does not say it stopped: $(window_lines "$setup")"
click_button "$cancel" "$aborted_title" || fail "the stopped installer has no button $cancel: $(window_lines "$setup")"
wait_until 30 is_ended "$installer_pid" || fail "the stopped installer did not end after its $cancel"
kill -0 "$program_pid" 2>/dev/null || fail "Trisym ended during the stopped install"
expect_as_before "the install cancelled over a running Trisym"

# Trisym closed while the box waits, then Retry: a complete install.
run_to_the_box
# Closed as the system asks a program to close (WM_CLOSE to its window).
wine taskkill /IM trisym.exe >"$work/taskkill.log" 2>&1 || fail "taskkill failed: $(cat "$work/taskkill.log")"
wait_for_window_gone Trisym "Trisym's window (taskkill)"
wait_until 20 is_ended "$program_pid" || fail "Trisym did not end when asked to close"
# Retry (the box's default button); Wine lets go of a program's file a
# moment after the program ends, when the box is asked again.
sleep 2
finish_shown() { window_lines "$setup" | grep -qF "$finish_title"; }
click_button "$retry" "$running_text" || fail "the box has no button $retry"
wait_until 60 finish_shown || fail "no finish page after Retry: $(window_lines "$setup")"
# Finish starts the program, which is closed again.
press_until "$(installer_window)" Return is_ended "$installer_pid" || fail "Finish did not end the installer"
expect_clean_end 30 "$installer_pid" "the installer" "Finish"
program=$(wait_for_window_named Trisym "the program's window after Finish" 60)
focus_window "$program"
xdotool key alt+F4
wait_for_window_gone Trisym "the program's window after Finish (Alt+F4)"
wait_for_prefix "the installer after Retry"
while read -r file; do
    cmp -s "$installed/$file" "$staged/$file" || fail "after Retry the installed $file is not the new one"
done < <(cd "$staged" && find . -type f -printf '%P\n')
[ -f "$menu/Trisym.lnk" ] || fail "after Retry there is no Start-menu link"
wine reg query "$entry" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep -q "REG_SZ *$version\$" ||
    fail "after Retry the entry does not name version $version"

# A file of the copy held open: the copy stays as it was.
make_older
before=$(snapshot)
holder_log=$work/holder.log
start_process wine "$file_holder" "$program_files\\help\\index.html" >"$holder_log" 2>&1
holder_pid=$!
holding() { grep -q held "$holder_log"; }
wait_until 30 holding || fail "the file holder could not hold the help page: $(cat "$holder_log")"
status=0
timeout 90 wine "$installer" /S >"$work/install.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the silent install over a file held open claims success"
[ "$status" -ne 124 ] || fail "the silent install over a file held open hung"
kill "$holder_pid" 2>/dev/null || true
wait_for_prefix "the silent install over a file held open"
expect_as_before "the silent install over a file held open"

echo "1 passed, 0 failed"
