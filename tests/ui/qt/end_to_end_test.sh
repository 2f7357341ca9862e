#!/usr/bin/env bash
# The real program on a real X server: type into it, press Enter, read the
# X clipboard from another process, close it with its "Закрыть" button.
# Usage: end_to_end_test.sh PATH_TO_TRISYM
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"

program=$1
if [ -z "${TRISYM_E2E_INSIDE:-}" ]; then
    export TRISYM_E2E_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

screenshot_on_failure "${TMPDIR:-/tmp}/trisym-e2e-failure.png"
export program_classname='^trisym$'  # read by expect_box

start_process "$program"
pid=$!

window=$(wait_for_trisym_window)
focus_window "$window"

xdotool type --delay 20 '1000'
xdotool key Return
expect_exact_clipboard '1011I1I1'

xdotool key ctrl+a
xdotool type --delay 20 -- '-5'
xdotool key Return
expect_clipboard 'I1I'

# Message boxes carry their captions as the desktop shows them, with
# nothing appended, and Enter closes them.
xdotool key ctrl+a
xdotool type --delay 20 '12x'
xdotool key Return
expect_box 'ОШИБКА'
xdotool type --delay 20 '1000000001'
xdotool key Return
expect_box 'НЕ МОГУ !'
expect_clipboard 'I1I'

# The ternary mode, from the menu bar's second command (it starts at about
# 100 pixels from the left for any of the faces the window may get).
xdotool mousemove --window "$window" 150 10 click 1
sleep 0.3
xdotool type --delay 20 '1I1'
xdotool key Return
expect_clipboard '5'

# The invalid-character box has an empty caption, with nothing put in its
# place.
xdotool key ctrl+a
xdotool type --delay 20 '12'
xdotool key Return
expect_box ''
xdotool type --delay 20 "$(printf 'I%.0s' $(seq 23))"
xdotool key Return
expect_box 'НЕ МОГУ !'
expect_clipboard '5'

# Back to the decimal mode; the explanation window opens and closes with
# its own "Закрыть" at (743, 248), 97 x 25.
xdotool mousemove --window "$window" 40 10 click 1
sleep 0.3
xdotool mousemove --window "$window" 388 106 click 1
explanation=$(wait_for_window_named Пояснение "the explanation window")
xdotool mousemove --window "$explanation" 790 260 click 1
wait_for_window_gone Пояснение "the explanation window"

# "Закрыть" sits at (624, 72) in the client area, 97 x 25, below the menu
# bar; its middle row stays inside it for any menu bar 20 to 30 pixels high.
xdotool mousemove --window "$window" 672 106 click 1
expect_clean_end 20 "$pid" "the program" "'Закрыть'"
echo "1 passed, 0 failed"
