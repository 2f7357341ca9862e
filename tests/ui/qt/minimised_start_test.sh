#!/usr/bin/env bash
# The program started minimised under a real window manager (openbox, told
# to map its windows iconic, as a launcher set to start programs minimised
# does), then restored: the focus is in ENum, so 5 and Enter convert and
# copy 1I1 with no click first.
# Usage: minimised_start_test.sh PATH_TO_TRISYM   (exits 77 without openbox)
set -euo pipefail
# shellcheck source=tests/support/x11_window.sh
source "$(dirname "$0")/../../support/x11_window.sh"

program=$1
command -v openbox >/dev/null || skip "openbox is not installed"
if [ -z "${TRISYM_MINIMISED_INSIDE:-}" ]; then
    export TRISYM_MINIMISED_INSIDE=1
    exec xvfb-run -a -n $((100 + RANDOM % 5000)) -s "-screen 0 1024x768x24" "$0" "$@"
fi
screenshot_on_failure "${TMPDIR:-/tmp}/trisym-minimised-failure.png"

work=  # new_work_dir makes it
new_work_dir
cat >"$work/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="*"><iconic>yes</iconic></application>
  </applications>
</openbox_config>
XML
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_process openbox --config-file "$work/rc.xml" >/dev/null 2>&1
wait_until 20 window_manager_runs || fail "openbox did not start"

start_process "$program" >/dev/null 2>&1
# Its window exists, iconic (WM_STATE), not mapped.
iconic_window() {
    local id
    for id in $(xdotool search --name '^Trisym$' 2>/dev/null); do
        if xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
wait_until 60 iconic_window >/dev/null || fail "the window did not start iconic"
window=$(iconic_window)
xdotool windowactivate "$window" 2>/dev/null || true
viewable() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_until 20 viewable || fail "the window was not restored"
sleep 0.5
xdotool type --delay 100 5
xdotool key Return
expect_clipboard 1I1
echo "1 passed, 0 failed"
