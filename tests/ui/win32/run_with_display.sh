#!/usr/bin/env bash
# Runs a Windows program under Wine on an X server of its own (Xvfb), in a
# Wine prefix of its own that goes when it ends; exits with its status.
# TRISYM_SCREEN gives the screen (default 1024x768x24), TRISYM_EXPECT_DPI
# the prefix's DPI (its LogPixels; default 96, Wine's own).
# Usage: run_with_display.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "$0")/../../support/wine_prefix.sh"
if [ -z "${TRISYM_DISPLAY_INSIDE:-}" ]; then
    export TRISYM_DISPLAY_INSIDE=1
    exec xvfb-run -a -s "-screen 0 ${TRISYM_SCREEN:-1024x768x24}" "$0" "$@"
fi
work=  # new_wine_prefix makes it
new_wine_prefix
boot_wine_prefix || fail "the Wine prefix could not be made: $(tail -5 "$work/wineboot.log")"
dpi=${TRISYM_EXPECT_DPI:-96}
if [ "$dpi" != 96 ]; then
    set_wine_dpi "$dpi" || fail "the prefix's DPI could not be set: $(tail -5 "$work/wineboot.log")"
fi
status=0
run_wine_program "$@" || status=$?
exit "$status"
