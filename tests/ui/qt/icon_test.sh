#!/usr/bin/env bash
# The icon at every size a desktop asks for: installed into the hicolor
# tree at 16, 32, 48, 64 and 128 pixels, each of its own size (32 the
# 16-colour original), and all of them offered by the running window.
# Usage: icon_test.sh BUILD_DIR
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"

build=$1
if [ -z "${TRISYM_ICON_INSIDE:-}" ]; then
    export TRISYM_ICON_INSIDE=1
    exec xvfb-run -a -n 190 -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=  # new_work_dir makes it
new_work_dir

cmake --install "$build" --prefix "$work" >/dev/null
for size in 16 32 48 64 128; do
    icon=$work/share/icons/hicolor/${size}x${size}/apps/trisym.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "$(file "$icon")"
done
file "$work/share/icons/hicolor/32x32/apps/trisym.png" | grep -q '4-bit colormap' || fail "the 32 x 32 icon is not the 16-colour one"

start_process "$work/bin/trisym"
window=$(wait_for_trisym_window)
# The icons may be set a moment after the window has its name.
offered_icons() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }
offers_every_size() {
    [ "$(offered_icons)" = "Icon (32 x 32) Icon (16 x 16) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " ]
}
wait_until 20 offers_every_size || fail "the window offers: $(offered_icons)"
echo "1 passed, 0 failed"
