#!/usr/bin/env bash
# The real trisym.exe under Wine on a real X server: help with no browser
# for the page shows the standard exception display; convert both ways,
# read the X clipboard from another process, close each message box with
# Enter, open and close the explanation window, count the help page
# requests that reach a stand-in browser, end with "Закрыть".
# Usage: end_to_end_test.sh PATH_TO_TRISYM_EXE
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/../../support/wine_prefix.sh"

program=$(realpath "$1")
if [ -z "${TRISYM_E2E_INSIDE:-}" ]; then
    export TRISYM_E2E_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

# Before the prefix's own TMPDIR takes over.
screenshot_on_failure "${TMPDIR:-/tmp}/trisym-win32-e2e-failure.png"
export program_classname='^trisym\.exe$'

work=  # new_wine_prefix makes it
new_wine_prefix
boot_wine_prefix || fail "the Wine prefix could not be made: $(tail -5 "$work/wineboot.log")"

start_process wine "$program" >/dev/null 2>&1
pid=$!

window=$(wait_for_trisym_window)
focus_window "$window"

# The focused field's text with `marker` typed at its end, read by copying
# it: a cleared field gives the marker alone.
expect_field() {
    local expected=$1 marker=$2
    xdotool key End
    xdotool type --delay 20 -- "$marker"
    xdotool key ctrl+a ctrl+c
    expect_clipboard "$expected$marker"
}

help_requests() { wc -l <"$work/browser.log"; }
help_requests_reach() { [ "$(help_requests)" -ge "$1" ]; }
expect_help_requests() {
    local expected=$1 settle=${2:-0}
    wait_until 20 help_requests_reach "$expected" || true
    sleep "$settle"
    [ "$(help_requests)" -eq "$expected" ] || fail "$(help_requests) help page requests, expected $expected"
    # Each one for the page shipped beside the executable (the browser gets
    # it as a URL: a space in the path comes as %20).
    python3 -c 'import sys, urllib.parse
for line in open(sys.argv[1]): print(urllib.parse.unquote(line.rstrip("\n")))' "$work/browser.log" >"$work/requests.log"
    if grep -v -x -F "file://$(dirname "$program")/help/index.html" "$work/requests.log" >"$work/other.log"; then
        fail "the browser was asked for '$(head -1 "$work/other.log")'"
    fi
}

# Places in the X window, which Wine makes of the client area with the menu
# bar on top (about 20 pixels; a click 20 pixels below a button panel's
# middle row stays inside the panel for a menu bar of 8 to 32 pixels). The
# menu items are about 100 pixels wide each.
menu_decimal() { xdotool mousemove --window "$window" 55 9 click 1; sleep 0.3; }
menu_ternary() { xdotool mousemove --window "$window" 170 9 click 1; sleep 0.3; }
click_client() { xdotool mousemove --window "$window" "$1" $(($2 + 20)) click 1; }

# Help before any program is registered for .html (a new prefix has
# none): F1, F1 again and the "Help = F1" button each bring up the standard
# exception display once (what it says is failure_display_test.cpp's part).
for request in F1 F1 button; do
    if [ "$request" = button ]; then
        click_client 556 84
    else
        xdotool key F1
    fi
    expect_exception_display "$window"
done

# The stand-in browser notes each page it is asked to open. Wine's shell
# hands .html files to winebrowser, which starts the first of its Browsers;
# the association itself comes with mshtml, which the prefix goes without.
cat >"$work/browser" <<STANDIN
#!/bin/sh
echo "\$*" >>"$work/browser.log"
STANDIN
chmod +x "$work/browser"
: >"$work/browser.log"
cat >"$work/setup.reg" <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\Software\\Classes\\.html]
@="htmlfile"

[HKEY_LOCAL_MACHINE\\Software\\Classes\\htmlfile\\shell\\open\\command]
@="\\"C:\\\\windows\\\\system32\\\\winebrowser.exe\\" \\"%1\\""

[HKEY_CURRENT_USER\\Software\\Wine\\WineBrowser]
"Browsers"="$work/browser"
REG
wine regedit /S "$(winepath -w "$work/setup.reg")" >/dev/null 2>&1 || fail "cannot set up the stand-in browser"
focus_window "$window"

# Decimal to ternary.
xdotool type --delay 20 '1000'
xdotool key Return
expect_exact_clipboard '1011I1I1'
xdotool key ctrl+a
xdotool type --delay 20 -- '-5'
xdotool key Return
expect_clipboard 'I1I'

xdotool key ctrl+a
xdotool type --delay 20 '12x'
xdotool key Return
# F1 while a box is open opens no help page (counted below).
expect_box 'ОШИБКА' F1
expect_field '' '7'
xdotool key ctrl+a
xdotool type --delay 20 '1000000001'
xdotool key Return
expect_box 'НЕ МОГУ !'
expect_clipboard '7'
expect_field '1000000001' '7'

# Ternary to decimal, chosen from the menu.
menu_ternary
xdotool type --delay 20 '1I1'
xdotool key Return
expect_clipboard '5'
# A paste from another program keeps its first line, a lone CR ending it.
printf '1011I1I1\rjunk' | xclip -selection clipboard -i
xdotool key ctrl+a ctrl+v Return
expect_clipboard '1000'
# Tab reaches the integer field behind; Enter there does nothing in this mode.
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 20 '3'
xdotool key Return
sleep 1
expect_clipboard '1000'
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 20 '12'
xdotool key Return
expect_box ''
expect_field '' '1'
xdotool key ctrl+a
xdotool type --delay 20 '11111111111111111111111'
xdotool key Return
expect_box 'НЕ МОГУ !'
expect_field '11111111111111111111111' '0'

# Help: F1 in either mode and the "Help = F1" button, one request each;
# Shift+F1 and Ctrl+F1 are not the shortcut.
xdotool key F1
expect_help_requests 1
menu_decimal
xdotool key F1
expect_help_requests 2
xdotool key shift+F1
xdotool key ctrl+F1
expect_help_requests 2 2
click_client 556 84
expect_help_requests 3

# The explanation window, opened twice: one window each time, F1 does
# nothing while it is open, its "Закрыть" closes it the first time and the
# system's close command (Alt+F4) the second; the focus is back in the
# integer field.
explanation_windows() { xdotool search --onlyvisible --name '^Пояснение$' 2>/dev/null || true; }
for opening in 1 2; do
    click_client 404 84
    explanation=$(wait_for_window_named Пояснение "the explanation window (opening $opening)")
    [ "$(explanation_windows | wc -l)" -eq 1 ] || fail "more than one explanation window"
    focus_window "$explanation"
    if [ "$opening" -eq 1 ]; then
        xdotool key F1
        expect_help_requests 3 2
    fi
    if [ "$opening" -eq 1 ]; then
        xdotool mousemove --window "$explanation" 791 260 click 1
    else
        xdotool key alt+F4
    fi
    wait_for_window_gone Пояснение "the explanation window (opening $opening)"
    focus_window "$window"
done
xdotool key ctrl+a
xdotool type --delay 20 '5'
xdotool key Return
expect_clipboard '1I1'

# The program ends, with status 0, after `what` (waiting up to half a minute).
expect_program_ends() { expect_clean_end 30 "$pid" "the program" "$1"; }

# "Закрыть" at (624, 72), 97 x 25, ends the program with status 0.
click_client 672 84
expect_program_ends "'Закрыть'"

# Started again, the system's close command (Alt+F4) ends it the same way.
start_process wine "$program" >/dev/null 2>&1
pid=$!
window=$(wait_for_trisym_window)
focus_window "$window"
xdotool key alt+F4
expect_program_ends Alt+F4
echo "1 passed, 0 failed"
