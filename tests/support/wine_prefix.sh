# shellcheck shell=bash
# Shell helpers for tests that run Windows programs under Wine, on top of
# test_harness.sh. Source it.

# shellcheck source=tests/support/test_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/test_harness.sh"

# Gives the test a Wine prefix of its own in a fresh scratch folder `work`
# (Wine's temporary files go there too; no Mono or Gecko prompts, no menu
# entries written into the host's desktop). When the test ends, however it
# ends, the processes it started end first, then the prefix's wineserver,
# which ends every process left in the prefix and nothing else, and then
# the folder goes.
work=  # new_wine_prefix makes it
new_wine_prefix() {
    work=  # new_work_dir makes it
    new_work_dir
    mkdir "$work/tmp" "$work/prefix"
    export TMPDIR=$work/tmp WINEPREFIX=$work/prefix WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    at_exit end_wine_prefix
}

# Makes the prefix and gives it the faces a Windows system has under the
# names the forms ask for ("Tahoma", "MS Sans Serif" and the rest of
# Wine's own). Debian's Wine leaves them out of a new prefix's Fonts
# folder and then draws every face with fontconfig's nearest (DejaVu), so
# a window would never be seen in the faces it was laid out for, nor with
# the Western bitmap faces a Windows system picks for the default
# character set.
#
# A first boot of a new prefix sometimes fails on a loaded machine ("could
# not load kernel32.dll" while several prefixes boot at once): that one
# failure is tried once more on an emptied prefix; any other fails at once.
boot_wine_prefix() {
    if ! wineboot -i >"$work/wineboot.log" 2>&1; then
        grep -q 'could not load kernel32.dll' "$work/wineboot.log" || return 1
        end_wine_prefix
        rm -rf "$WINEPREFIX" && mkdir "$WINEPREFIX"
        wineboot -i >>"$work/wineboot.log" 2>&1 || return 1
    fi
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts/" 2>>"$work/wineboot.log" || return 1
    # Wine reads the folder when it starts; the next program sees them.
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
}

end_wine_prefix() {
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
}

# Runs a Windows program in the prefix in the foreground and returns its
# status. On a loaded machine Wine itself sometimes fails to start a
# process: then the prefix's desktop process (explorer) never comes up and
# the program's first window fails with "Invalid window handle", or the
# program never starts ("could not load kernel32.dll"). Only when Wine
# says so (its own diagnostics, which this run lets through), the prefix's
# processes are ended and the program runs again, at most three times in
# all; a failure of the program's own is never run again. Needs pipefail,
# as every test here sets.
run_wine_program() {
    local attempt status
    local log=$work/wine-diagnostics.log
    for attempt in 1 2 3; do
        # The program's standard error goes on to ours as it comes, and
        # into the log.
        status=0
        { WINEDEBUG=-all,err+winediag wine "$@" 2>&1 1>&3 3>&- | tee "$log" >&2; } 3>&1 || status=$?
        if [ "$status" = 0 ] ||
            ! grep -q -e 'no driver could be loaded' -e 'could not load kernel32.dll' "$log"; then
            return "$status"
        fi
        echo "run_wine_program: Wine could not start the program or its desktop (attempt $attempt of 3)" >&2
        end_wine_prefix
    done
    return "$status"
}

# Gives the prefix a screen of DPI (the first argument) dots per inch (its LogPixels, where the
# display settings of Windows keep it); programs started afterwards see it.
set_wine_dpi() {
    local dpi=$1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$work/wineboot.log" 2>&1 ||
        return 1
    wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$work/wineboot.log" 2>&1 ||
        return 1
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
}
