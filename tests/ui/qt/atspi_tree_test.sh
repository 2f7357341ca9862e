#!/usr/bin/env bash
# The accessibility tree of the real program read through AT-SPI from
# another process, as a screen reader reads it, in both modes: what lies
# behind is not showing, the result lines are notifications
# (atspi_tree_check.py).
# Usage: atspi_tree_test.sh PATH_TO_TRISYM   (exits 77 without AT-SPI)
set -euo pipefail
# shellcheck source=tests/support/accessibility_session.sh
source "$(dirname "$0")/../../support/accessibility_session.sh"

program=$1
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
if [ -z "${TRISYM_ATSPI_INSIDE:-}" ]; then
    export TRISYM_ATSPI_INSIDE=1
    exec xvfb-run -a -n 280 -s "-screen 0 1280x1024x24" "$0" "$@"
fi

check=$(dirname "$0")/atspi_tree_check.py
work=  # start_accessibility_session makes it
start_accessibility_session
start_window_manager
start_process "$program" >"$work/trisym.out" 2>&1
window=$(wait_for_trisym_window)

tree_is() { /usr/bin/python3 "$check" "$1" >"$work/faults" 2>&1; }
expect_tree() {
    wait_until 30 tree_is "$1" || fail "in the $1 mode: $(paste -sd '|' "$work/faults")"
}

expect_tree decimal
# The menu bar's second command, from the keyboard.
focus_window "$window"
xdotool key --delay 150 alt Right Return
expect_tree ternary
xdotool key --delay 150 alt Return
expect_tree decimal
echo "1 passed, 0 failed"
