#!/usr/bin/env bash
# The real trisym.exe started minimised under Wine (`start /min`, as from
# a link set to run minimised) and restored as the taskbar restores it:
# the keys then reach ENum, so 5 and Enter convert and copy 1I1, with no
# click first.
# Usage: minimised_start_test.sh PATH_TO_TRISYM_EXE WINDOW_TEXTS_EXE
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/../../support/wine_prefix.sh"

program=$(realpath "$1")
window_texts=$(realpath "$2")
if [ -z "${TRISYM_MINIMISED_INSIDE:-}" ]; then
    export TRISYM_MINIMISED_INSIDE=1
    exec xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 1024x768x24" "$0" "$@"
fi
screenshot_on_failure "${TMPDIR:-/tmp}/trisym-win32-minimised-failure.png"

work=  # new_wine_prefix makes it
new_wine_prefix
boot_wine_prefix || fail "the Wine prefix could not be made: $(tail -5 "$work/wineboot.log")"

start_process wine start /min /unix "$program" >/dev/null 2>&1
minimised() { wine "$window_texts" | tr -d '\r' | grep -qx $'window\tTrisym'; }
# Listed while minimised (window_texts shows visible windows).
wait_until 60 minimised || fail "no window Trisym after start /min"
restored() { wine "$window_texts" --restore Trisym >/dev/null 2>&1; }
wait_until 20 restored || fail "the window Trisym could not be restored (not minimised?)"
window=$(wait_for_trisym_window)
focus_window "$window"
xdotool type --delay 100 5
xdotool key Return
expect_clipboard 1I1
echo "1 passed, 0 failed"
