#!/usr/bin/env bash
# Under a real window manager (openbox), which frames a window only after
# it is shown: the main window and the explanation window end up with their
# frames, not their client areas, centred on the screen.
# Usage: frame_centring_test.sh PATH_TO_TRISYM   (exits 77 without openbox)
set -euo pipefail
source "$(dirname "$0")/../../support/x11_window.sh"

program=$1
command -v openbox >/dev/null || { echo "openbox is not installed"; exit 77; }
if [ -z "${TRISYM_FRAME_INSIDE:-}" ]; then
    export TRISYM_FRAME_INSIDE=1
    exec xvfb-run -a -n 200 -s "-screen 0 1024x768x24" "$0" "$@"
fi

fail() {
    echo "FAIL: $*" >&2
    import -window root "${TMPDIR:-/tmp}/trisym-frame-failure.png" 2>/dev/null || true
    exit 1
}

openbox --config-file /dev/null >/dev/null 2>&1 &
wm=$!
trap 'kill ${pid:-0} $wm 2>/dev/null || true' EXIT
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# Room left, right, above and below the frame; equal to the odd pixel.
expect_frame_centred() {
    local window=$1 name=$2 extents x y width height left right top bottom
    for _ in $(seq 200); do
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ' || true)
        [ -n "$extents" ] && break
        sleep 0.1
    done
    [ -n "$extents" ] || fail "$name has no frame"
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
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "$name is off centre by $dx, $dy"
}

"$program" &
pid=$!
window=$(wait_for_trisym_window)
expect_frame_centred "$window" "the main window"

# "Что означает эта запись" at (320, 72) in the client area, 169 x 25.
focus_window "$window"
xdotool mousemove --window "$window" 404 106 click 1
explanation=$(wait_for_window_named Пояснение "the explanation window")
expect_frame_centred "$explanation" "the explanation window"
echo "1 passed, 0 failed"
