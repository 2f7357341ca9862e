#!/usr/bin/env bash
# Runs a Windows program under Wine on an X server of its own (Xvfb), in a
# Wine prefix of its own that goes when it ends; exits with its status.
# Usage: run_with_display.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
if [ -z "${TRISYM_DISPLAY_INSIDE:-}" ]; then
    export TRISYM_DISPLAY_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
wineboot -i >/dev/null 2>&1
status=0
wine "$@" || status=$?
exit "$status"
