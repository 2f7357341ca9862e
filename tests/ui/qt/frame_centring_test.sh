#!/usr/bin/env bash
# Under a real window manager (openbox), which frames a window only after
# it is shown: the main window and the explanation window end up with their
# frames, not their client areas, centred on the screen. The explanation
# window, modal, is offered no minimising by the window manager, and
# minimising the main window while it is open hides both; restored, both
# come back.
# Usage: frame_centring_test.sh PATH_TO_TRISYM   (exits 77 without openbox)
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"

program=$1
command -v openbox >/dev/null || skip "openbox is not installed"
if [ -z "${TRISYM_FRAME_INSIDE:-}" ]; then
    export TRISYM_FRAME_INSIDE=1
    exec xvfb-run -a -n 200 -s "-screen 0 1024x768x24" "$0" "$@"
fi

screenshot_on_failure "${TMPDIR:-/tmp}/trisym-frame-failure.png"

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_process openbox --config-file /dev/null >/dev/null 2>&1
wait_until 20 window_manager_runs || true

# Prints the frame's extents "left,right,top,bottom" once the window has them.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ' || true)
    [ -n "$extents" ] && echo "$extents"
}

# Room left, right, above and below the frame; equal to the odd pixel.
expect_frame_centred() {
    local window=$1 name=$2 extents x y width height left right top bottom
    wait_until 20 frame_extents "$window" >/dev/null || fail "$name has no frame"
    extents=$(frame_extents "$window")
    IFS=, read -r left right top bottom <<<"$extents"
    sleep 0.5  # a late move settles
    local info
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
    x=$((X - left)); y=$((Y - top)); width=$((WIDTH + left + right)); height=$((HEIGHT + top + bottom))
    local dx=$(( x - (1024 - x - width) )) dy=$(( y - (768 - y - height) ))
    echo "$name: frame extents $extents; frame at $x, $y, $width x $height; off centre by $dx, $dy"
    if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
        fail "$name is off centre by $dx, $dy"
    fi
}

start_process "$program"
window=$(wait_for_trisym_window)
expect_frame_centred "$window" "the main window"

# "Что означает эта запись" at (320, 72) in the client area, 169 x 25.
focus_window "$window"
xdotool mousemove --window "$window" 404 106 click 1
explanation=$(wait_for_window_named Пояснение "the explanation window")
expect_frame_centred "$explanation" "the explanation window"

# What the window asks of any window manager (its Motif hints: flags,
# functions, decorations): a title bar with a close button and no minimise
# button, and no minimising.
hints=$(xprop -id "$explanation" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/^_MOTIF_WM_HINTS([^)]*) = //p')
IFS=', ' read -r flags functions decorations _ <<<"$hints"
[ -n "$decorations" ] || fail "the explanation window has no Motif hints: '$hints'"
(( (flags & 3) == 3 )) || fail "the explanation window's hints leave its functions and decorations to the window manager: $hints"
(( (functions & 0x20) && (decorations & 0x08) )) || fail "the explanation window has no close function or no title bar: $hints"
(( !(functions & 0x08) && !(decorations & 0x20) )) || fail "the explanation window can be minimised: $hints"
# Viewable: mapped on screen (a minimised window is unmapped).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
both_hidden() { hidden "$window" && hidden "$explanation"; }
both_viewable() { viewable "$window" && viewable "$explanation"; }
xdotool windowminimize "$window"
wait_until 10 both_hidden || fail "minimising the main window left the explanation window on screen"
xdotool windowactivate "$window" 2>/dev/null || xdotool windowmap "$window"
wait_until 10 both_viewable || fail "restoring the main window did not bring both back"
echo "2 passed, 0 failed"
