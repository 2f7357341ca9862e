#!/usr/bin/env bash
# The real program on a real X server: type into it, press Enter, read the
# X clipboard from another process, close it with its "Закрыть" button.
# Usage: end_to_end_test.sh PATH_TO_TRISYM
set -euo pipefail
source "$(dirname "$0")/../../support/x11_window.sh"

program=$1
if [ -z "${TRISYM_E2E_INSIDE:-}" ]; then
    export TRISYM_E2E_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

fail() {
    echo "FAIL: $*" >&2
    import -window root "${TMPDIR:-/tmp}/trisym-e2e-failure.png" 2>/dev/null || true
    exit 1
}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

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
expect_box() {
    local caption=$1 box=""
    for _ in $(seq 200); do
        box=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "no box captioned '$caption'"
    [ "$(xdotool getwindowname "$box")" = "$caption" ] || fail "box caption '$(xdotool getwindowname "$box")'"
    focus_window "$box"
    xdotool key Return
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the box '$caption' did not close"
}
xdotool key ctrl+a
xdotool type --delay 20 '12x'
xdotool key Return
expect_box 'ОШИБКА'
focus_window "$window"
xdotool type --delay 20 '1000000001'
xdotool key Return
expect_box 'НЕ МОГУ !'
expect_clipboard 'I1I'

# The program's windows, one id a line (every window of the program has
# its class, whatever its name).
program_windows() { xdotool search --onlyvisible --class '^trisym$' 2>/dev/null | sort || true; }

# A window that was not there before appears: it is printed.
wait_for_new_window() {
    local before=$1 now new
    for _ in $(seq 200); do
        now=$(program_windows)
        new=$(comm -13 <(echo "$before") <(echo "$now") | head -1)
        if [ -n "$new" ]; then
            echo "$new"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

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
before=$(program_windows)
xdotool key Return
box=$(wait_for_new_window "$before") || fail "no box for invalid characters"
[ -z "$(xdotool getwindowname "$box")" ] || fail "the invalid-character box is captioned '$(xdotool getwindowname "$box")'"
focus_window "$box"
xdotool key Return
for _ in $(seq 200); do
    program_windows | grep -qx "$box" || break
    sleep 0.1
done
! program_windows | grep -qx "$box" || fail "the invalid-character box did not close"
focus_window "$window"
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
for _ in $(seq 200); do
    xdotool search --onlyvisible --name '^Пояснение$' >/dev/null 2>&1 || break
    sleep 0.1
done
! xdotool search --onlyvisible --name '^Пояснение$' >/dev/null 2>&1 || fail "the explanation window did not close"

# "Закрыть" sits at (624, 72) in the client area, 97 x 25, below the menu
# bar; its middle row stays inside it for any menu bar 20 to 30 pixels high.
xdotool mousemove --window "$window" 672 106 click 1
for _ in $(seq 200); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
    fail "the program did not end after 'Закрыть'"
fi
wait $pid || fail "the program ended with status $?"
trap - EXIT
echo "1 passed, 0 failed"
