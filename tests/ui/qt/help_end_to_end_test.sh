#!/usr/bin/env bash
# Help on a real X server, from a copy of the real program in a folder of
# its own, with a PATH of that folder alone: F1 and "Help = F1" with a page
# but nothing to open it with (no xdg-open, no browser), then with a
# stand-in xdg-open, then with the page gone. Where the page cannot be
# opened, each request brings up the standard exception display once (its
# text and icon are help_failure_test.cpp's part) and the window goes on
# converting; where it can, each request reaches xdg-open once, for
# exactly the page; a missing page never reaches it.
# Usage: help_end_to_end_test.sh PATH_TO_TRISYM
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"

program=$1
if [ -z "${TRISYM_E2E_INSIDE:-}" ]; then
    export TRISYM_E2E_INSIDE=1
    exec xvfb-run -a -n 210 -s "-screen 0 1024x768x24" "$0" "$@"
fi

screenshot_on_failure "${TMPDIR:-/tmp}/trisym-help-e2e-failure.png"
export program_classname='^trisym$'

# The program finds its page from its own folder: <folder>/share/trisym/help.
work=  # new_work_dir makes it
new_work_dir
folder=$(realpath "$work")
mkdir "$folder/bin"
cp "$program" "$folder/bin/trisym"
page=$folder/share/trisym/help/index.html
mkdir -p "$(dirname "$page")"
echo '<html><body>Trisym</body></html>' >"$page"
: >"$folder/opened.log"

start_process env -u DEFAULT_BROWSER -u BROWSER PATH="$folder/bin" "$folder/bin/trisym"
pid=$!
window=$(wait_for_trisym_window)
focus_window "$window"

# "Help = F1" sits at (512, 72) in the client area, 89 x 25, below the menu
# bar (see end_to_end_test.sh).
request_help() {
    if [ "$1" = button ]; then
        xdotool mousemove --window "$window" 556 106 click 1
    else
        xdotool key F1
    fi
}

expect_display_on_each_request() {
    local request
    for request in F1 F1 button; do
        request_help "$request"
        expect_exception_display "$window"
    done
}

opened() { wc -l <"$folder/opened.log"; }
opened_reach() { [ "$(opened)" -ge "$1" ]; }
expect_opened() {
    wait_until 20 opened_reach "$1" || true
    sleep 1
    [ "$(opened)" -eq "$1" ] || fail "$(opened) pages opened, expected $1"
    no_box_beside "$window" Trisym || fail "an exception display came up"
    # A space in the path would come as %20.
    python3 -c 'import sys, urllib.parse
for line in open(sys.argv[1]): print(urllib.parse.unquote(line.rstrip("\n")))' "$folder/opened.log" >"$folder/pages.log"
    if grep -v -x -F "file://$page" "$folder/pages.log" >"$folder/other.log"; then
        fail "xdg-open was asked for '$(head -1 "$folder/other.log")'"
    fi
}

# Nothing to open the page with.
expect_display_on_each_request
xdotool type --delay 20 '5'
xdotool key Return
expect_clipboard '1I1'

# A stand-in xdg-open that notes each page it is asked to open.
cat >"$folder/bin/xdg-open" <<STANDIN
#!/bin/sh
echo "\$*" >>"$folder/opened.log"
STANDIN
chmod +x "$folder/bin/xdg-open"
request_help F1
expect_opened 1
request_help button
expect_opened 2

# The page gone: the display again, and nothing reaches xdg-open.
rm "$page"
expect_display_on_each_request
expect_opened 2
xdotool key ctrl+a
xdotool type --delay 20 -- '-5'
xdotool key Return
expect_clipboard 'I1I'

# "Закрыть" ends the program with status 0.
xdotool mousemove --window "$window" 672 106 click 1
expect_clean_end 20 "$pid" "the program" "'Закрыть'"
echo "1 passed, 0 failed"
